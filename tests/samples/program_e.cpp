// PLAYR-E in the samples test.
#include "built_programs.h"
#include "playr-e/program_e.h"

namespace {
const samples_test::AddBuiltProgram kAdd('E', &playre::ProgramE);
}  // namespace
