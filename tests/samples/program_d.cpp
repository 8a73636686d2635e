// PLAYR-D in the samples test.
#include "built_programs.h"
#include "playr-d/program_d.h"

namespace {
const samples_test::AddBuiltProgram kAdd('D', &playrd::ProgramD);
}  // namespace
