// types: 07
#include <string>
#include <vector>

#include "fuzz/engine_fuzz.h"
#include "lib/keyboard.h"
#include "platform/machine.h"
#include "playr-e/common/text_rows.h"
#include "playr-e/drop_lines/drop_lines_play.h"
#include "playr-e/drop_lines/drop_lines_rules.h"
#include "playr-e/program_e.h"

namespace {

// Whether a give leaves the save made on the cursor line: on a copy of the game as played, the
// line's word taken away, F8 there, or F9 and then F7 on the line below (which gives every line
// down to this one), run through the engine's own key loop. `given` is then the game the give
// left. A give that cannot place its word waits in its box for a key, and the script has none.
bool GivesTheSave(const playre::DropLines& was, int line, const std::string& save,
                  playre::DropLines& given) {
  std::string record;
  for (const playre::Lines07* rows : {&was.puzzleRows, &was.computerWords}) {
    for (int i = 1; i <= playre::kLines07; ++i) record += (*rows)[static_cast<std::size_t>(i)];
  }
  record.resize(playre::kRecordSize07, ' ');
  for (const std::vector<int>& keys : {std::vector<int>{lib::kKeyF8}, {lib::kKeyF9, lib::kKeyF7}}) {
    testsupport::LoadedEngine copy(playre::ProgramE(), playre::kDropLinesRow, "07", record);
    // The copy's engine is this check's own: its game is set to the one played.
    auto& game = const_cast<playre::DropLines&>(playre::DropLinesGame(copy.engine()));
    game = was;
    game.playerWords[static_cast<std::size_t>(line)] = std::string(playre::kSquares07, ' ');
    try {
      for (int key : keys) copy.Key(key);
    } catch (const platform::ProgramEnd&) {
      continue;
    }
    if (game.CurrentLine() == line + 1 && copy.engine().PackSave() == save) {
      given = game;
      return true;
    }
  }
  return false;
}

// A save gives back what the player saw: the words and counts, the cursor line and the whole
// grid. A word typed on the cursor line that passes the checks of leaving a line comes back as
// a passed line: then the read-back is the game as it stands once that word is entered. Any
// other word there comes back passed only where its save is byte for byte the save F8 or F7
// leaves when it gives the line (the player cannot tell them apart): then the read-back is the
// game that give left. Play never leaves a word below the cursor line; only a forged save's
// words stand there, and the next start reads the empty lines above them as dropped.
std::string SameGame07(const shell::Engine& played, const shell::Engine& readBack) {
  const playre::DropLines& was = playre::DropLinesGame(played);
  const playre::DropLines& is = playre::DropLinesGame(readBack);
  const int line = was.CurrentLine();
  for (int below = line + 1; below <= playre::kLines07; ++below) {
    if (!playre::Trimmed(was.playerWords[static_cast<std::size_t>(below)]).empty()) return {};
  }
  playre::DropLines expected = was;
  if (is.CurrentLine() != line) {
    if (is.CurrentLine() != line + 1) return "the cursor line";
    const std::string word = playre::Trimmed(was.playerWords[static_cast<std::size_t>(line)]);
    if (playre::CheckWord07(was, line, word) == playre::WordFault::kNone) {
      playre::PassLine07(expected, line, word);
    } else if (!GivesTheSave(was, line, played.PackSave(), expected)) {
      return "the cursor line";
    }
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
