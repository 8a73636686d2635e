// Fit-In Letters: the list lines and letter places, the letter bookkeeping of every command as
// tables without pixels, the .SAV, and the keys through the engine.
#include <gtest/gtest.h>

#include <array>

#include "lib/gfx/colours.h"
#include "lib/keyboard.h"
#include "playr-d/fit_in_letters/letters_draw.h"
#include "playr-d/fit_in_letters/letters_play.h"
#include "playr-d/fit_in_letters/letters_rules.h"
#include "playr-d/playr_d_test.h"
#include "shell/frame/command_codes.h"
#include "support/screen_probe.h"

namespace {

using namespace playrd;
using playrd_test::Sample;

// Remembers what would be drawn.
class RecordingPainter final : public LetterPainter {
 public:
  void EraseBox(int cell) override { log += "E" + std::to_string(cell) + " "; }
  void WriteBox(int cell, char letter, int dy) override {
    log += "W" + std::to_string(cell) + letter + (dy ? "v" : "") + " ";
  }
  void RedrawLetter(int index, int colour) override {
    log += "L" + std::to_string(index) + ":" + std::to_string(colour) + " ";
  }
  void Pause(int ticks) override { paused += ticks; }
  std::string log;
  int paused = 0;
};

TEST(LetterLines19, TheWorkedExample) {
  int k = 0;
  EXPECT_EQ(LetterLines19("AAABCE", k), (std::vector<std::string>{"AAA", "B C", "E"}));
  EXPECT_EQ(k, 3);
  EXPECT_EQ(LetterLines19("ABCDEFGHIJKLMNOPQRSTUVWXYZ", k).size(), 26u);
  EXPECT_EQ(k, 1);
}

TEST(LetterLayout19, PlacesOfTheWorkedExample) {
  FitInLetters p;
  p.grid = {.rows = 15, .cols = 15};
  p.letters = "AAABCE";
  p.lines = LetterLines19(p.letters, p.widest);
  p.widest = 4;  // the grid example's k
  const LettersScreen s = LayOutLetters19(p);
  EXPECT_EQ(s.grid.X(1, 1), 549);
  EXPECT_EQ(s.grid.Edge(), 396);
  EXPECT_EQ(s.grid.Y(1), 202);
  p.widest = 3;
  const LettersScreen w = LayOutLetters19(p);
  const int g = (1023 - 22 * (15 + 3)) / 4;
  EXPECT_EQ(w.letterY[0], 243);
  EXPECT_EQ(w.letterY[3], 383);
  EXPECT_EQ(w.letterY[5], 523);
  EXPECT_EQ(w.letterX, (std::vector<int>{g + 11, g + 33, g + 55, g + 11, g + 55, g + 33}));
}

// 192FROST: ICEAGE / #H##L# / #I##O# / #L##V# / FLAKES / I####K / R####I with C, G, F, L, E,
// S open (cells 2, 5, 25, 26, 29, 30); sorted list C E F G L S.
class FrostLetters : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ParseFitInLetters(Sample("192FROST.PUZ"), p)); }
  std::string Statuses() const {
    std::string s;
    for (int v : p.status) s += v == kLetterUsed ? 'u' : 'a';
    return s;
  }
  FitInLetters p;
  RecordingPainter paint;
};

TEST_F(FrostLetters, Parsed) {
  EXPECT_EQ(p.letters, "CEFGLS");
  EXPECT_EQ(p.grid.rows, 7);
  EXPECT_EQ(p.grid.cols, 6);
  EXPECT_TRUE(p.IsOpen(2));
  EXPECT_FALSE(p.IsOpen(1));
  EXPECT_EQ(p.title, "A COLD AGE");
}

TEST_F(FrostLetters, TakingAndGivingBack) {
  EXPECT_TRUE(PlaceTypedLetter19(p, 2, 'E', paint));  // wrong, but available
  EXPECT_EQ(Statuses(), "auaaaa");
  EXPECT_TRUE(PlaceTypedLetter19(p, 2, 'C', paint));  // E goes back
  EXPECT_EQ(Statuses(), "uaaaaa");
  EXPECT_EQ(paint.log, "L1:8 E2 W2E L0:8 L1:15 E2 W2C ");
  EXPECT_FALSE(PlaceTypedLetter19(p, 5, 'C', paint));  // no copy left: nothing changes
  EXPECT_EQ(p.Player(5), ' ');
  RemoveLetter19(p, 2, paint);
  EXPECT_EQ(Statuses(), "aaaaaa");
  RemoveLetter19(p, 2, paint);  // an empty box: nothing
  EXPECT_EQ(Statuses(), "aaaaaa");
}

TEST_F(FrostLetters, GiveCurrentLetterMovesAWronglyPlacedCopy) {
  PlaceTypedLetter19(p, 5, 'C', paint);  // C where G belongs
  PlaceTypedLetter19(p, 25, 'G', paint); // G where F belongs
  paint.log.clear();
  GiveCurrentLetter19(p, 2, paint);      // C is needed here: it moves from box 5
  EXPECT_EQ(p.Player(5), ' ');
  EXPECT_EQ(p.Player(2), 'C');
  EXPECT_EQ(paint.log, "E5 E2 W2C ");
  EXPECT_EQ(Statuses(), "uaauaa");
  GiveCurrentLetter19(p, 25, paint);  // F available: taken, the wrong G goes back
  EXPECT_EQ(Statuses(), "uauaaa");
}

TEST_F(FrostLetters, GiveNextLetterAndItsTargets) {
  int cell = 1;
  PlaceTypedLetter19(p, 2, 'E', paint);
  EXPECT_TRUE(GiveNextLetter19(p, cell, paint));  // C: its box holds the E, which goes back
  EXPECT_EQ(cell, 2);
  EXPECT_EQ(p.Player(2), 'C');
  EXPECT_NE(paint.log.find("W2Cv"), std::string::npos);  // drawn a pixel lower
  for (int c : {5, 25, 26, 29, 30}) GiveCurrentLetter19(p, c, paint);
  cell = 7;
  EXPECT_FALSE(GiveNextLetter19(p, cell, paint));  // every letter used: nothing to give
  EXPECT_EQ(cell, 7);
}

TEST_F(FrostLetters, CheckSolvedAndComplete) {
  EXPECT_EQ(CheckSolved19(p), shell::SolvedState::kOpen);
  PlaceTypedLetter19(p, 2, 'G', paint);
  PlaceTypedLetter19(p, 5, 'C', paint);
  const std::array<std::pair<int, char>, 4> rest{{{25, 'F'}, {26, 'L'}, {29, 'E'}, {30, 'S'}}};
  for (auto [c, l] : rest) PlaceTypedLetter19(p, c, l, paint);
  EXPECT_EQ(CheckSolved19(p), shell::SolvedState::kWrong);  // one row differs
  EXPECT_EQ(WrongBoxes19(p), (std::vector<int>{2, 5}));
  Complete19(p, paint);
  EXPECT_EQ(paint.paused, 2 * 3);
  EXPECT_EQ(CheckSolved19(p), shell::SolvedState::kSolved);
}

// Open boxes 2, 5, 25, 26, 29, 30 of the 7 x 6 grid.
TEST_F(FrostLetters, CursorKeysMapThenMoveAndHandOnTheKeyThatFollows) {
  struct Case {
    int key;
    int from;
    int to;
    int follows;
  };
  const Case cases[] = {
      {lib::kKeyReturn, 2, 5, lib::kKeyTab},        // the next empty box
      {lib::kKeyAltRight, 2, 5, lib::kKeyTab},
      {lib::kKeyAltDown, 30, 2, lib::kKeyTab},      // wraps
      {lib::kKeyAltLeft, 5, 2, lib::kKeyShiftTab},
      {lib::kKeyAltUp, 2, 30, lib::kKeyShiftTab},
      {lib::kKeyCtrlLeft, 5, 1, lib::kKeyRight},    // the row's first cell, then on to the right
      {lib::kKeyCtrlRight, 26, 30, lib::kKeyLeft},  // its last cell, then on to the left
      {lib::kKeyCtrlUp, 30, 6, lib::kKeyDown},      // row 1
      {lib::kKeyCtrlDown, 2, 38, lib::kKeyUp},      // the last row
      {lib::kKeyBackspace, 5, 4, lib::kKeyBackspace},
      {shell::CMD_CHECK, 5, 5, shell::CMD_CHECK},   // a wrong full grid holds the cursor
  };
  for (const Case& c : cases) {
    int cell = c.from;
    EXPECT_EQ(MoveCursor19(p, c.key, cell), c.follows) << c.key << " from " << c.from;
    EXPECT_EQ(cell, c.to) << c.key << " from " << c.from;
  }
  PlaceTypedLetter19(p, 5, 'G', paint);
  int cell = 2;
  MoveCursor19(p, lib::kKeyTab, cell);
  EXPECT_EQ(cell, 25);  // a box holding a letter is passed over
  const std::array<std::pair<int, char>, 5> rest{
      {{2, 'C'}, {25, 'F'}, {26, 'L'}, {29, 'E'}, {30, 'S'}}};
  for (auto [c, l] : rest) PlaceTypedLetter19(p, c, l, paint);
  MoveCursor19(p, lib::kKeyReturn, cell);
  EXPECT_EQ(cell, 25);  // a full grid: the cursor stays
}

TEST_F(FrostLetters, SaveRoundTripAndDamagedStatuses) {
  PlaceTypedLetter19(p, 2, 'C', paint);
  PlaceTypedLetter19(p, 5, 'S', paint);
  const std::string save = PackLettersSave(p);
  EXPECT_EQ(save.substr(0, 6), "IC" "EAS" "E");
  EXPECT_EQ(save.substr(960, 14), " 615151515 6  ");
  std::string damaged = save;
  damaged.replace(960, 12, "99 6 6 6 615");  // statuses that disagree with the boxes
  damaged[40 + 1] = 'Q';                     // a given cell: ignored
  damaged[160 + 0] = 'C';                    // a second C: no copy left for it
  FitInLetters q;
  ASSERT_TRUE(ParseFitInLetters(Sample("192FROST.PUZ"), q));
  ApplyLettersSave(damaged, q);
  EXPECT_EQ(q.Player(25), ' ');
  EXPECT_EQ(q.Player(8), 'H');
  EXPECT_EQ(PackLettersSave(q), save);
}

TEST(FitInLettersRecord, RefusesWhatCannotBePlayed) {
  const std::string good = Sample("192FROST.PUZ");
  FitInLetters p;
  std::string noRow = good;
  noRow.replace(0, 960, std::string(960, ' '));
  EXPECT_FALSE(ParseFitInLetters(noRow, p));
  std::string noList = good;
  noList.replace(1920, 250, std::string(250, ' '));
  EXPECT_FALSE(ParseFitInLetters(noList, p));
  std::string extra = good;
  extra[1926] = 'Z';  // a letter no box needs
  EXPECT_FALSE(ParseFitInLetters(extra, p));
  std::string noOpen = good;
  noOpen.replace(960, 960, good.substr(0, 960));
  EXPECT_FALSE(ParseFitInLetters(noOpen, p));
}

TEST(FitInLettersSamples, EverySampleParsesAndCompleteSolvesIt) {
  const auto samples = playra_test::SamplePuzzlesOf("19");
  EXPECT_GE(samples.size(), 2u);
  for (const auto& s : samples) {
    EXPECT_EQ(s.record.size(), static_cast<std::size_t>(kRecordSize19)) << s.name;
    FitInLetters p;
    ASSERT_TRUE(ParseFitInLetters(s.record, p)) << s.name;
    RecordingPainter paint;
    Complete19(p, paint);
    EXPECT_EQ(CheckSolved19(p), shell::SolvedState::kSolved) << s.name;
  }
}

TEST(FitInLettersEngine, ATypedLetterMovesOnAndAMissingOneIsTold) {
  auto h = playrd_test::Harness(kFitInLettersRow, "19", Sample("192FROST.PUZ"), "", "x");
  ASSERT_TRUE(h.Parsed());
  h.Key('c');  // slides to cell 2, places C, moves on to the next empty box (5)
  h.Key('C');  // no C left: the message box takes the script's key; nothing changes
  EXPECT_EQ(h.engine().PackSave().substr(0, 6), "ICEA E");
  h.Key('g');  // into box 5; on to box 25
  EXPECT_EQ(h.engine().PackSave().substr(0, 6), "ICEAGE");
  EXPECT_EQ(h.engine().PackSave().substr(966, 2), " 6");
  h.Key(lib::kKeyDel);   // an empty box: nothing
  h.Key(lib::kKeyLeft);  // slides left over the given and blocked cells to box 5
  h.Key(lib::kKeyDel);   // the G goes back
  EXPECT_EQ(h.engine().PackSave().substr(0, 6), "ICEA E");
  EXPECT_EQ(h.engine().PackSave().substr(966, 2), "15");
}

// The last letter placed wrongly: every wrong letter turns red at once and the cursor stays
// (the next slide follows Show Errors); a letter given back shows nothing.
TEST(FitInLettersEngine, AFullButWrongGridShowsItsErrorsAndHoldsTheCursor) {
  auto h = playrd_test::Harness(kFitInLettersRow, "19", Sample("192FROST.PUZ"));
  ASSERT_TRUE(h.Parsed());
  FitInLetters p;
  ASSERT_TRUE(ParseFitInLetters(Sample("192FROST.PUZ"), p));
  const LettersScreen s = LayOutLetters19(p);
  const auto redIn = [&s](int row, int col) {
    const int x = s.grid.X(row, col);
    const int y = s.grid.Y(row);
    return playra_test::CountColour(x - 3, y - 1, x + 16, y + 23, lib::colour::kLightRed);
  };
  for (char l : {'g', 'c', 'f', 'l', 'e'}) h.Key(l);  // G and C swapped; on from box to box
  EXPECT_EQ(redIn(1, 2), 0);
  EXPECT_EQ(h.Key('s'), shell::FrameAction::kContinue);
  EXPECT_GT(redIn(1, 2), 20);
  EXPECT_GT(redIn(1, 5), 20);
  EXPECT_EQ(redIn(5, 1), 0);  // F is right
  EXPECT_EQ(h.pass().slideKey, shell::CMD_CHECK);
  h.Key(lib::kKeyDel);  // the cursor stayed on S: it goes back
  EXPECT_EQ(h.engine().PackSave().substr(160 + 5, 1), " ");
  EXPECT_EQ(h.pass().slideKey, lib::kKeyDel);
}

}  // namespace
