// Type selection (F4 / Alt-T): the puzzle types for which puzzles or saved games lie in the
// current directory, and the hand-over to the program that serves the chosen one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/fonts/fonts.h"
#include "shell/context/shell_config.h"

namespace shell {

// One row of the type list.
struct TypeEntry {
  std::string code;  // two digits
  std::string name;  // type name, trimmed
};

// The type codes that begin the names of the .PUZ and .SAV files of the current directory (two
// digits 01 to 99), each once, in the order found.
std::vector<std::string> TypeCodesOfPuzzleFiles();

// The types of the .PUZ and .SAV files of the current directory (a file's first two
// characters, two digits 01 to 99), sorted by name, then by code.
std::vector<TypeEntry> ListPuzzleTypes(const ShellConfig& config);

// Lets the player choose a type (one type is chosen without the list; none, or Esc, keeps the
// type). A type of the running program: typeCode := the chosen code and the call returns. A
// type without a program: the type code stays. A type of another program: that program is
// started with the chosen code and the launch token, and the call does not return; a missing
// program file ends the program with FailMissingSolvingModule. After a shown list, FontA is
// registered, the advance is 10 and the list stays on the screen.
void SelectPuzzleType(std::string& typeCode, const FontArray& font, const ShellConfig& config);

}  // namespace shell
