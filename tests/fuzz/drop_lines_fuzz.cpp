// types: 07
#include <string>

#include "fuzz/engine_fuzz.h"
#include "playr-e/common/text_rows.h"
#include "playr-e/drop_lines/drop_lines_play.h"
#include "playr-e/program_e.h"

namespace {

// A save gives back what the player saw: the words and counts; the cursor line, or the line
// after it where it held a typed word (such a word comes back as a passed line); the grid of
// every passed line, and the whole grid where the cursor line is the same. Play never leaves a
// word below the cursor line; only a forged save's words stand there, and the next start reads
// the empty lines above them as dropped.
std::string SameGame07(const shell::Engine& played, const shell::Engine& readBack) {
  const playre::DropLines& was = playre::DropLinesGame(played);
  const playre::DropLines& is = playre::DropLinesGame(readBack);
  const int line = was.CurrentLine();
  for (int below = line + 1; below <= playre::kLines07; ++below) {
    if (!playre::Trimmed(was.playerWords[static_cast<std::size_t>(below)]).empty()) return {};
  }
  if (played.PackSave().substr(121) != readBack.PackSave().substr(121)) return "the words or counts";
  const bool typed = !playre::Trimmed(was.playerWords[static_cast<std::size_t>(line)]).empty();
  if (is.CurrentLine() != line && !(typed && is.CurrentLine() == line + 1)) return "the cursor line";
  const int lastSame = is.CurrentLine() == line ? playre::kLines07 : line - 1;
  for (int i = 1; i <= lastSame; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    if (was.workRows[k] != is.workRows[k]) return "the grid of line " + std::to_string(i);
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
