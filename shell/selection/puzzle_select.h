// Puzzle selection: the puzzles and saved games of the current type in the current directory,
// and the puzzle file name and PuzzleLabel of the one the player chooses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/fonts/fonts.h"
#include "shell/context/shell_config.h"

namespace shell {

// One listed puzzle: a .PUZ, or the .SAV that hides it.
struct PuzzleEntry {
  std::string baseName;   // 8 characters, blank-padded
  bool saved = false;     // listed as its .SAV
  std::string line;       // 22 characters: difficulty word, identifier, "(saved)" or blanks
};

// "  Easy" (digit below 6, or no digit), "Medium" (6, 7) or "  Hard" (8, 9).
std::string DifficultyWord(char digit);

// The entries of the list for the type, in list order: saved games first, then by difficulty
// digit and identifier. A .PUZ or .SAV is listed only when the next file by name and extension
// has another base name.
std::vector<PuzzleEntry> ListPuzzles(std::string_view typeCode);

// Lets the player choose a puzzle of the type. A choice: fileName := the 8-character base name,
// label := its PuzzleLabel; a single entry is chosen without the list. No file beginning with
// the type code: "No " + type name + " Puzzles Found", a key, fileName := "". No entry, or
// Esc: fileName := "" and the label keeps its value. The screen is cleared on return.
void SelectPuzzleFile(std::string_view typeCode, std::string& fileName, const FontArray& font,
                      const ShellConfig& config, std::string& label);

}  // namespace shell
