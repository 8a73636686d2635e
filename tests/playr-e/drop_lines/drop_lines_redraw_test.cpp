// Drop Lines redraws only the lines a key has changed: after every pass the screen must show
// exactly the board drawn whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drop_lines_board_pixels.h"
#include "drop_lines_records.h"
#include "lib/keyboard.h"
#include "playr-e/drop_lines/drop_lines_play.h"
#include "playr-e/program_e.h"
#include "support/engine_harness.h"

namespace playre_test {
namespace {

using namespace lib;

// Line 1 CATSDOGBIRD over E M U; the computer plays DOG, then MUSE. After CATS on line 1 the
// S is gone, so the computer's MUSE no longer fits line 2.
std::string Puzzle() {
  std::string row2 = "EMU";
  row2.resize(11, '\xB0');
  return MakeRecord07({"CATSDOGBIRD", row2}, {"DOG", "MUSE"});
}

TEST(DropLinesRedraw, EveryPassLeavesTheBoardAsDrawnWhole) {
  const struct {
    const char* route;
    std::vector<int> keys;
    const char* dialogs;  // what the message boxes and the Complete question read
    bool ends = false;    // the route finishes the game
  } cases[] = {
      {"typing and editing a word",
       {'d', 'o', 'g', kKeyLeft, kKeyLeft, kKeyDel, kKeyIns, kKeyBackspace, kKeyHome, kKeySpace},
       ""},
      {"a word accepted, then the next", {'d', 'o', 'g', kKeyReturn, 'm', 'u', 's', 'e', kKeyTab}, ""},
      {"a word refused for each check",
       {'d', 'o', kKeyReturn, 'd', ' ', 'o', 'g', kKeyReturn, kKeyHome, 'd', 'd', 'd', kKeyReturn,
        kKeyHome, kKeyDel, kKeyDel, kKeyDel, kKeyDel, kKeyReturn},
       "Enter Enter Enter Enter"},
      {"moving up undoes a drop",
       {'d', 'o', 'g', kKeyReturn, 'm', 'u', 's', 'e', kKeyUp, kKeyCtrlRight, kKeyShiftTab,
        kKeyDown},
       ""},
      {"dropped lines and back", {kKeyF9, kKeyF9, kKeyUp, kKeyF9, kKeyLeft}, ""},
      {"the computer's word, and one that no longer fits",
       {kKeyF8, kKeyUp, 'c', 'a', 't', 's', kKeyReturn, kKeyF8}, "Enter"},
      {"the computer's words down to line 3", {'c', 'a', 't', 's', kKeyReturn, kKeyF9, kKeyF7}, ""},
      {"the computer's word on line 1 from line 1", {'b', 'i', 'r', 'd', kKeyF7}, ""},
      {"Complete from line 3", {'d', 'o', 'g', kKeyReturn, kKeyF9, kKeyF6}, "y F3", true},
      {"Complete from line 1", {'d', 'o', 'g', kKeyF6}, "y F3", true},
  };
  for (const auto& c : cases) {
    testsupport::EngineHarness h(playre::ProgramE(), playre::kDropLinesRow, "07", Puzzle(), "",
                                 c.dialogs);
    ASSERT_TRUE(h.Parsed());
    for (std::size_t k = 0; k < c.keys.size(); ++k) {
      const shell::FrameAction action = h.Key(c.keys[k]);
      const std::vector<int> afterKey = BoardPixels();
      h.Redraw();
      const std::vector<int> whole = BoardPixels();
      ASSERT_TRUE(afterKey == whole) << c.route << ", key " << k << ": "
                                     << BoardDifference(afterKey, whole);
      if (action != shell::FrameAction::kContinue) break;
    }
    EXPECT_EQ(h.engine().Evaluate() == shell::SolvedState::kSolved, c.ends) << c.route;
  }
}

}  // namespace
}  // namespace playre_test
