// types: 07
#include <string>

#include "fuzz/engine_fuzz.h"
#include "playr-e/common/text_rows.h"
#include "playr-e/drop_lines/drop_lines_play.h"
#include "playr-e/drop_lines/drop_lines_rules.h"
#include "playr-e/program_e.h"

namespace {

// A save gives back what the player saw: the words and counts, the cursor line and the whole
// grid. A word typed on the cursor line that passes the checks of leaving a line comes back as
// a passed line: then the read-back is the game as it stands once that word is entered. So
// does a word a give could have placed, its field the computer's word field as F8 and F7 write
// it, where passing it changes no square of the grid: the save of a line given by F8 or F7
// and of the same line moved back up to, or of the same field typed there, are one save byte
// for byte. Play never leaves a word below the cursor line; only a forged save's words stand
// there, and the next start reads the empty lines above them as dropped.
std::string SameGame07(const shell::Engine& played, const shell::Engine& readBack) {
  const playre::DropLines& was = playre::DropLinesGame(played);
  const playre::DropLines& is = playre::DropLinesGame(readBack);
  const int line = was.CurrentLine();
  for (int below = line + 1; below <= playre::kLines07; ++below) {
    if (!playre::Trimmed(was.playerWords[static_cast<std::size_t>(below)]).empty()) return {};
  }
  playre::DropLines expected = was;
  if (is.CurrentLine() != line) {
    const std::size_t k = static_cast<std::size_t>(line);
    const std::string word = playre::Trimmed(was.playerWords[k]);
    playre::PassLine07(expected, line, word);
    const bool entered = playre::CheckWord07(was, line, word) == playre::WordFault::kNone;
    const bool untold = playre::CouldBeGiven07(was, line) && expected.workRows == was.workRows;
    if (is.CurrentLine() != line + 1 || !(entered || untold)) return "the cursor line";
    expected.position = is.position;
  }
  const std::string want = playre::PackSave07(expected), got = readBack.PackSave();
  if (got.substr(121) != want.substr(121)) return "the words or counts";
  for (int i = 1; i <= playre::kLines07; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    if (expected.workRows[k] != is.workRows[k]) return "the grid of line " + std::to_string(i);
  }
  return {};
}

}  // namespace

// Booted light: the pixels of Complete's board after every line it gives are the pixels of F7
// and F6 in the play, and the checks after the play take most of an input's time on the screen.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::FuzzEngine(playre::ProgramE(), playre::kDropLinesRow, "07", data, size, nullptr,
                          &SameGame07, fuzz::Boot::kLight);
}
