// PLAYR-F in the samples test.
#include "built_programs.h"
#include "playr-f/program_f.h"

namespace {
const samples_test::AddBuiltProgram kAdd('F', &playrf::ProgramF);
}  // namespace
