// PLAYR-A in the samples test.
#include "built_programs.h"
#include "playr-a/program_a.h"

namespace {
const samples_test::AddBuiltProgram kAdd('A', &playra::ProgramA);
}  // namespace
