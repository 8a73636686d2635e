// PLAYR-B in the samples test.
#include "built_programs.h"
#include "playr-b/program_b.h"

namespace {
const samples_test::AddBuiltProgram kAdd('B', &playrb::ProgramB);
}  // namespace
