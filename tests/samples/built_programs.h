// The solving programs this test was built with: each program_<x>.cpp adds its own.
#pragma once

#include <vector>

#include "shell/context/frame_context.h"

namespace samples_test {

struct BuiltProgram {
  char letter;
  const shell::PlayerProgram& (*program)();
};

inline std::vector<BuiltProgram>& BuiltPrograms() {
  static std::vector<BuiltProgram> programs;
  return programs;
}

inline constexpr std::size_t kAllPrograms = 6;

// A program source's one static object: adds the program to the list.
struct AddBuiltProgram {
  AddBuiltProgram(char letter, const shell::PlayerProgram& (*program)()) {
    BuiltPrograms().push_back({letter, program});
  }
};

}  // namespace samples_test
