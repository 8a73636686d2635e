// The Letter Hunt engine driven pass by pass in process: marking and the word check, the
// two passes of Give Next Word, complete mode and where it must stop, Ask for a Letter, the
// unused letters, the font the dialogs give back and the end view, looked at in the engine's
// state and the pixels.
#include <gtest/gtest.h>

#include "hunt_records.h"
#include "lib/gfx/colours.h"
#include "lib/gfx/gfx_state.h"
#include "lib/keyboard.h"
#include "playr-f/letter_hunt/hunt_play.h"
#include "playr-f/program_f.h"
#include "shell/fonts/fonts.h"
#include "support/engine_harness.h"
#include "support/screen_probe.h"

namespace playrf_test {
namespace {

using namespace playrf;
namespace colour = lib::colour;
using playra_test::CountColour;

const shell::EngineRow& RowOf(const std::string& type) {
  return type == "27" ? kScrambledHuntRow : kLetterHuntRow;
}

class Hunt {
 public:
  explicit Hunt(const HuntDraft& draft, std::string_view script = "", const std::string& save = "")
      : h_(ProgramF(), RowOf(draft.type), draft.type, MakeHuntRecord(draft), save, script) {}

  // One pass; false when the puzzle ended (the solved state then waits for a key that the
  // script does not hold).
  bool Key(int key) {
    try {
      return h_.Key(key) == shell::FrameAction::kContinue;
    } catch (const platform::ProgramEnd&) {
      ended_ = true;
      return false;
    }
  }
  // Passes without a key read while one is pending (Give's second pass, complete mode).
  int RunPending(int limit = 500) {
    int passes = 0;
    while (!ended_ && h_.pass().pendingKey != 0 && passes < limit) {
      Key(0);
      ++passes;
    }
    return passes;
  }
  void Keys(std::initializer_list<int> keys) {
    for (int k : keys) Key(k);
  }

  const LetterHunt& game() { return *HuntStateOf(h_.engine()); }
  shell::Pass& pass() { return h_.pass(); }
  bool ended() const { return ended_; }

  // Pixels of the colour on the letter of row r, column c.
  int LetterPixels(int r, int c, int colour) {
    const HuntLayout& l = game().layout;
    return CountColour(l.LetterX(c), l.LetterY(r), l.LetterX(c) + 15, l.LetterY(r) + 23, colour);
  }
  int ListPixels(int word, int colour) {
    const LetterHunt& g = game();
    const int x = g.listX[word - 1], y = g.layout.listY[word - 1];
    return CountColour(x, y, x + 10 * static_cast<int>(g.progress.shown[word - 1].size()), y + 14, colour);
  }

 private:
  testsupport::EngineHarness h_;
  bool ended_ = false;
};

constexpr int R = lib::kKeyReturn;

TEST(HuntEngine, MarkingAWordTurnsItRedAndItsListEntryBlack) {
  Hunt hunt(SmallHunt());
  EXPECT_EQ(hunt.ListPixels(1, colour::kBlack), 0);
  EXPECT_GT(hunt.LetterPixels(1, 2, colour::kLightGreen), 0);
  hunt.Keys({R, lib::kKeyRight, lib::kKeyRight});
  EXPECT_EQ(hunt.game().marking, Marking::kMarking);
  EXPECT_EQ(hunt.game().marks.Count(), 3);
  hunt.Key(R);
  EXPECT_EQ(hunt.game().marking, Marking::kNone);
  EXPECT_EQ(hunt.game().progress.status[0], kStatusFound);
  EXPECT_EQ(hunt.game().progress.working[0], "CAT   ");
  EXPECT_EQ(hunt.game().cursor, 3) << "the cursor stays on the last marked cell";
  for (int c = 1; c <= 3; ++c) {
    EXPECT_GT(hunt.LetterPixels(1, c, colour::kLightRed), 0);
    EXPECT_EQ(hunt.LetterPixels(1, c, colour::kLightGreen), 0);
  }
  EXPECT_GT(hunt.ListPixels(1, colour::kBlack), 0);
  EXPECT_EQ(hunt.ListPixels(1, colour::kWhite), 0);
}

TEST(HuntEngine, TheSameWordMarkedBackwardsIsFoundAndAWrongMarkingVanishes) {
  for (const std::string type : {"14", "25", "26", "27", "28"}) {
    HuntDraft draft = SmallHunt(type);
    if (type == "27") draft.shown = {"TCA", "WCO", "GDO", "SHIF", "NOIL"};
    Hunt hunt(draft);
    hunt.Keys({lib::kKeyRight, lib::kKeyRight, R, lib::kKeyLeft, lib::kKeyLeft, R});
    EXPECT_EQ(hunt.game().progress.status[0], kStatusFound) << type;

    // Ctrl-Right jumps: the two cells do not touch.
    hunt.Keys({lib::kKeyDown, R, lib::kKeyCtrlRight, R});
    EXPECT_EQ(hunt.game().marking, Marking::kNone);
    EXPECT_EQ(hunt.game().marks.Count(), 0);
    EXPECT_EQ(hunt.game().progress.working[1], "      ") << type;
  }
}

TEST(HuntEngine, SpaceUnmarksAndTheFreedSlotTakesTheNextCell) {
  Hunt hunt(SmallHunt());
  hunt.Keys({lib::kKeyDown, lib::kKeyDown, lib::kKeyDown, R, lib::kKeyRight, lib::kKeyRight, lib::kKeyRight});
  hunt.Key(lib::kKeyDown);  // marks (5,4) too: L I O N H
  hunt.Key(lib::kKeySpace);
  EXPECT_FALSE(hunt.game().marks.Holds(28));
  hunt.Key(lib::kKeyUp);
  hunt.Key(R);
  EXPECT_EQ(hunt.game().progress.status[4], kStatusFound) << "LION";
}

TEST(HuntEngine, TheTwentyFirstCellIsToldAndTheTwentyAreChecked) {
  HuntDraft draft = SmallHunt();
  draft.grid = {"ABCDEFGHIJKLMNOPQRSTU"};
  draft.answer = {};
  draft.words = {"ABCDEFGHIJKLMNOPQRST"};
  draft.starts = {{1, 1}};
  Hunt hunt(draft, "x");  // the key that closes the message box
  hunt.Key(R);
  for (int k = 0; k < 20; ++k) hunt.Key(lib::kKeyRight);
  EXPECT_EQ(hunt.game().progress.status[0], kStatusFound);
  EXPECT_TRUE(hunt.ended()) << "the only word: solved";
}

TEST(HuntEngine, GiveNextWordTakesTwoPassesAndIsRefusedWhileMarking) {
  Hunt hunt(SmallHunt());
  hunt.Keys({R, lib::kKeyRight});
  hunt.Key(lib::kKeyF7);
  EXPECT_EQ(hunt.pass().pendingKey, 0) << "nothing while marking";
  hunt.Key(R);  // the marking CA is no word

  hunt.Key(lib::kKeyF7);
  EXPECT_EQ(hunt.game().marking, Marking::kMarking);
  EXPECT_EQ(hunt.game().marks.slots[0], 1);
  EXPECT_EQ(hunt.game().marks.slots[2], 3);
  EXPECT_EQ(hunt.pass().pendingKey, R);
  EXPECT_EQ(hunt.game().progress.status[0], kStatusOpen);
  EXPECT_EQ(hunt.RunPending(), 1);
  EXPECT_EQ(hunt.game().progress.status[0], kStatusFound);
  EXPECT_EQ(hunt.game().marking, Marking::kNone);

  hunt.Key(lib::kKeyAltG);  // the next word not found: COW
  hunt.RunPending();
  EXPECT_EQ(hunt.game().progress.status[1], kStatusFound);
  EXPECT_EQ(hunt.game().cursor, 13);
}

TEST(HuntEngine, CompleteGivesTheWordsLeftAndEndsWithFillersGrey) {
  Hunt hunt(SmallHunt(), "y");
  hunt.Keys({R, lib::kKeyRight, lib::kKeyRight, R});  // CAT by hand
  hunt.Key(lib::kKeyF6);
  EXPECT_TRUE(hunt.game().completeMode);
  EXPECT_LT(hunt.RunPending(), 20);
  EXPECT_TRUE(hunt.ended());
  EXPECT_EQ(hunt.game().progress.working[3], "LION  ");
  EXPECT_GT(hunt.LetterPixels(1, 4, colour::kDarkGrey), 0) << "a filler letter turned grey";
  EXPECT_EQ(hunt.LetterPixels(1, 4, colour::kLightGreen), 0);
}

TEST(HuntEngine, BentLetterHuntLeavesFillerLettersAsTheyAre) {
  Hunt hunt(SmallHunt("26"), "y");
  hunt.Key(lib::kKeyF9);  // fillers hidden
  hunt.Key(lib::kKeyF6);
  hunt.RunPending();
  EXPECT_TRUE(hunt.ended());
  EXPECT_EQ(hunt.LetterPixels(1, 4, colour::kDarkGrey), 0);
  EXPECT_EQ(hunt.LetterPixels(1, 4, colour::kLightGreen), 0);
}

TEST(HuntEngine, CompleteDuringAMarkingDropsItFirst) {
  Hunt hunt(SmallHunt(), "y");
  hunt.Keys({lib::kKeyDown, R, lib::kKeyRight});
  hunt.Key(lib::kKeyF6);
  EXPECT_LT(hunt.RunPending(), 20);
  EXPECT_TRUE(hunt.ended());
  EXPECT_EQ(hunt.game().progress.working[1], "O   O ") << "no stray mark was credited";
}

// Complete gives every word from its start cell; a word it could not mark and have credited
// would stop it for good, so such a puzzle never comes to play: the engine refuses it at load.
TEST(HuntEngine, AWordCompleteCouldNotGiveIsRefusedAtLoad) {
  const struct {
    std::vector<std::string> words;
    std::vector<std::pair<int, int>> starts;
  } cases[] = {
      {{"CAT", "DOG", "COW"}, {{1, 1}, {7, 7}, {1, 1}}},  // start cell off the grid
      {{"CAT", "DOG", "COW"}, {{1, 1}, {1, 1}, {1, 1}}},  // no path from the start cell
      {{"CAT", "XOW", "COW"}, {{1, 1}, {1, 1}, {1, 1}}},  // a path, but another word's letters
      {{"CAT", "123", "COW"}, {{1, 1}, {1, 1}, {1, 1}}},  // no letter A to Z
  };
  for (const auto& c : cases) {
    HuntDraft draft = SmallHunt();
    draft.words = c.words;
    draft.starts = c.starts;
    const testsupport::EngineHarness refused(ProgramF(), kLetterHuntRow, "14", MakeHuntRecord(draft));
    EXPECT_FALSE(refused.Parsed()) << c.words[1];
  }
}

TEST(HuntEngine, CompleteFinishesAListOfEqualAndReversedWords) {
  HuntDraft draft = SmallHunt();
  draft.words = {"CAT", "CAT", "TAC"};
  draft.starts = {{1, 1}, {1, 1}, {1, 3}};
  Hunt hunt(draft, "y");
  hunt.Key(lib::kKeyF6);
  EXPECT_LT(hunt.RunPending(), 20);
  EXPECT_TRUE(hunt.ended());
}

TEST(HuntEngine, ASaveWithEveryWordFoundEndsByCompleteAlone) {
  std::string save(kRecordSize14, ' ');
  for (int w = 0; w < 5; ++w) save.replace(4740 + 2 * w, 2, " 6");
  const std::vector<std::string> marked = {"CAT D ", "O   O ", "W   G ", "LION  ", "FISH  "};
  for (std::size_t r = 0; r < marked.size(); ++r) save.replace(2970 + 59 * r, 6, marked[r]);
  const struct {
    int key;
    const char* script;
    bool ends;
  } cases[] = {
      {lib::kKeyF7, "", false},  // nothing left to give
      {lib::kKeyF6, "y", true},  // complete mode finds nothing left: solved
  };
  for (const auto& c : cases) {
    Hunt hunt(SmallHunt(), c.script, save);
    hunt.Key(c.key);
    EXPECT_EQ(hunt.ended(), c.ends) << c.key;
  }
}

// The engine plays in FontB at half its cell width; its boxes and the shell's dialogs hand
// that back, so the letters drawn after them keep their size and pitch.
TEST(HuntEngine, EveryDialogGivesBackFontBAtHalfTheCellWidth) {
  HuntDraft row = SmallHunt();
  row.grid = {"ABCDEFGHIJKLMNOPQRSTU"};
  row.answer = {};
  row.words = {"ABCDEFGHIJKLMNOPQRST", "DEF"};
  row.starts = {{1, 1}, {1, 4}};
  std::vector<int> twentyOne = {lib::kKeyRight, R};  // B to U marked, then A is one too many
  twentyOne.insert(twentyOne.end(), 20, lib::kKeyRight);
  const struct {
    const char* what;
    HuntDraft draft;
    const char* script;
    std::vector<int> keys;
  } cases[] = {
      {"Ask for a Letter", SmallHunt(), "o", {lib::kKeyF8}},
      {"Ask answered with no letter", SmallHunt(), "5", {lib::kKeyF8}},
      {"Complete answered no", SmallHunt(), "n", {lib::kKeyF6}},
      {"the command menu left with Esc", SmallHunt(), "Esc", {lib::kKeyF10}},
      {"too many letters marked", row, "x", twentyOne},
  };
  for (const auto& c : cases) {
    Hunt hunt(c.draft, c.script);
    for (int k : c.keys) hunt.Key(k);
    ASSERT_FALSE(hunt.ended()) << c.what;
    const lib::GfxState& s = lib::GfxGetState();
    EXPECT_EQ(s.fontRows, shell::kFontBRows) << c.what;
    EXPECT_EQ(s.advance, hunt.game().layout.cellWidth / 2) << c.what;
  }
}

TEST(HuntEngine, CompleteAnsweredNoChangesNothing) {
  Hunt hunt(SmallHunt(), "n");
  hunt.Key(lib::kKeyF6);
  EXPECT_FALSE(hunt.game().completeMode);
  EXPECT_EQ(hunt.pass().pendingKey, 0);
}

TEST(HuntEngine, AskedLetterShowsBlackUntilReturnAndHiddenFillersStayHidden) {
  Hunt hunt(SmallHunt(), "o");
  hunt.Keys({lib::kKeyDown, R, lib::kKeyDown, R});  // OW: no word
  hunt.Keys({lib::kKeyCtrlHome, R, lib::kKeyDown, lib::kKeyDown, R});  // COW
  hunt.Key(lib::kKeyF9);                            // fillers hidden
  hunt.Key(lib::kKeyF8);                            // "o": every O
  EXPECT_EQ(hunt.game().asked, 'O');
  EXPECT_GT(hunt.LetterPixels(2, 1, colour::kBlack), 0) << "O of COW";
  EXPECT_GT(hunt.LetterPixels(4, 3, colour::kBlack), 0) << "O of LION";
  EXPECT_GT(hunt.LetterPixels(2, 5, colour::kBlack), 0) << "O of DOG";
  EXPECT_EQ(hunt.LetterPixels(1, 6, colour::kBlack), 0) << "a hidden filler O";
  hunt.Key(R);
  EXPECT_EQ(hunt.game().asked, 0);
  EXPECT_GT(hunt.LetterPixels(2, 1, colour::kLightRed), 0) << "found: red again";
  EXPECT_GT(hunt.LetterPixels(4, 3, colour::kLightGreen), 0);
  EXPECT_EQ(hunt.LetterPixels(1, 6, colour::kLightGreen), 0) << "still hidden";
  hunt.Key(R);  // ends the one-cell marking that Return began
}

TEST(HuntEngine, EraseUnusedLettersTogglesOnlyFillersAndNotWhileMarking) {
  Hunt hunt(SmallHunt());
  hunt.Key(lib::kKeyF9);
  EXPECT_EQ(hunt.LetterPixels(1, 4, colour::kLightGreen), 0);
  EXPECT_GT(hunt.LetterPixels(1, 1, colour::kLightGreen), 0) << "a word's letter";
  hunt.Key(lib::kKeyAltE);
  EXPECT_GT(hunt.LetterPixels(1, 4, colour::kLightGreen), 0);
  hunt.Key(R);
  hunt.Key(lib::kKeyF9);
  EXPECT_EQ(hunt.game().unusedColour, colour::kLightGreen) << "ignored while marking";
}

TEST(HuntEngine, Type27ShowsTheRealWordWhereItsAnagramWas) {
  HuntDraft draft = SmallHunt("27");
  draft.shown = {"TCA", "WCO", "GDO", "SHIF", "NOIL"};
  Hunt hunt(draft);
  hunt.Keys({R, lib::kKeyRight, lib::kKeyRight, R});
  EXPECT_EQ(hunt.game().progress.shown[0], "CAT");
  EXPECT_GT(hunt.ListPixels(1, colour::kBlack), 0);
  EXPECT_EQ(hunt.ListPixels(1, colour::kWhite), 0) << "the anagram is cleared";
}

TEST(HuntEngine, BlindListStaysInvisibleUntilAWordIsFound) {
  Hunt hunt(SmallHunt("28"));
  for (int w = 1; w <= 5; ++w) EXPECT_EQ(hunt.ListPixels(w, colour::kWhite), 0);
  hunt.Keys({R, lib::kKeyRight, lib::kKeyRight, R});
  EXPECT_GT(hunt.ListPixels(1, colour::kBlack), 0);
  EXPECT_EQ(hunt.ListPixels(2, colour::kBlack), 0);
}

TEST(HuntEngine, WrapMarkingRunsFromTheLastColumnIntoTheFirst) {
  HuntDraft draft = SmallHunt("25");
  draft.words = {"OCA", "CAT"};
  draft.starts = {{1, 6}, {1, 1}};
  Hunt hunt(draft);
  hunt.Keys({lib::kKeyLeft, R, lib::kKeyRight, lib::kKeyRight, R});
  EXPECT_EQ(hunt.game().progress.status[0], kStatusFound);
  Hunt given(draft);
  given.Key(lib::kKeyF7);
  given.RunPending();
  EXPECT_EQ(given.game().progress.status[0], kStatusFound);
}

// A listed word may hold digits, blanks, small letters, punctuation and bytes above 127: it is
// found by its capitals alone. Such a list loads in every type and is finished by Give Next
// Word, by Complete and by marking each word by hand.
TEST(HuntEngine, WordsWithOtherCharactersAreFoundByTheirCapitals) {
  HuntDraft legal;
  legal.grid = {"CATCHXQZ", "ROUTEBKW", "THOFJULY", "MCOYPVGN", "CAFDSRIE"};
  legal.words = {"CATCH-22", "ROUTE 66", "4TH OF JULY", "McCOY", "CAF\x90"};
  legal.starts = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}};
  legal.answer = {"CATCH...", "ROUTE...", "THOFJULY", "MCOY....", "CAF....."};
  const int capitals[] = {5, 5, 8, 4, 3};  // the cells each word marks

  enum class Finish { kGive, kComplete, kHand };
  for (const std::string type : {"14", "25", "26", "27", "28"}) {
    HuntDraft draft = legal;
    draft.type = type;
    if (type == "27") draft.shown = {"HCTAC-22", "ETUOR 66", "4HT FO YLUJ", "YOcCM", "FAC\x90"};
    for (const Finish finish : {Finish::kGive, Finish::kComplete, Finish::kHand}) {
      SCOPED_TRACE(type + " finished by " +
                   (finish == Finish::kGive ? "Give" : finish == Finish::kComplete ? "Complete" : "hand"));
      Hunt hunt(draft, "y");
      ASSERT_EQ(hunt.game().puzzle.WordCount(), 5) << "the record loads";
      if (finish == Finish::kComplete) {
        hunt.Key(lib::kKeyF6);
        EXPECT_LT(hunt.RunPending(), 40);
      }
      for (int w = 1; w <= 5 && finish != Finish::kComplete; ++w) {
        if (finish == Finish::kGive) {
          hunt.Key(lib::kKeyF7);
          hunt.RunPending();
        } else {
          if (w > 1) hunt.Keys({lib::kKeyDown, lib::kKeyCtrlLeft});  // column 1 of the next row
          hunt.Key(R);
          for (int k = 1; k < capitals[w - 1]; ++k) hunt.Key(lib::kKeyRight);
          hunt.Key(R);
        }
        if (w < 5) {
          EXPECT_EQ(hunt.game().progress.status[w - 1], kStatusFound) << w;
        }
      }
      EXPECT_TRUE(hunt.ended()) << "solved";
    }
  }
}

}  // namespace
}  // namespace playrf_test
