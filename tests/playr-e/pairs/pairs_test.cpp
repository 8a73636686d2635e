// Like Pairs and Opposite Pairs: the layout, the pool bookkeeping and the save without pixels;
// the engine run on the headless machine for entries, the save bytes and the solved test.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "lib/gfx/gfx_state.h"
#include "lib/keyboard.h"
#include "playr-e/pairs/pairs_play.h"
#include "playr-e/pairs/pairs_record.h"
#include "playr-e/program_e.h"
#include "shell/context/run_fonts.h"
#include "shell/fonts/draw_text.h"
#include "support/engine_harness.h"
#include "support/play_dir.h"
#include "support/screen_probe.h"

namespace playre_test {
namespace {

using playra_test::CountColour;
using playra_test::PlayDir;
using playra_test::TailFor;
using playre::Pairs;

std::string Line(const std::string& a, const std::string& b, char middle) {
  std::string first(14 - a.size(), ' ');
  std::string second = b;
  second.resize(14, ' ');
  return first + a + ' ' + middle + ' ' + second;
}

// Left: CAT T DOG (scrambled TAC / GOD); the right half is empty.
std::string CatDog() {
  std::string record = Line("CAT", "DOG", 'T') + std::string(31 * 19, ' ');
  record += Line("TAC", "GOD", ' ') + std::string(31 * 19, ' ');
  return record;
}

TEST(PairsLayout, RowsColumnsAndPools) {
  Pairs g;
  ASSERT_TRUE(playre::ParsePuzzle20(CatDog(), g));
  EXPECT_EQ(g.rowCount, 1);
  EXPECT_EQ(g.rowWidth, 19);
  EXPECT_EQ(g.leftMiddle, 6);
  EXPECT_EQ(g.gap, 12);
  EXPECT_EQ(g.rightMiddle, 17);
  EXPECT_EQ(g.solution[0], " CAT T DOG         ");
  EXPECT_EQ(g.poolLetters[0], "TAC");
  EXPECT_EQ(g.poolLetters[1], "GOD");
  EXPECT_EQ(g.poolLetters[2], "");
  EXPECT_EQ(g.poolColumn[0], 2);
  EXPECT_EQ(g.poolColumn[1], 8);
  // A scrambled word that is not its word's letters cannot be played; nor a blank first row.
  std::string bad = CatDog();
  bad[620 + 11] = 'X';
  EXPECT_FALSE(playre::ParsePuzzle20(bad, g));
  EXPECT_FALSE(playre::ParsePuzzle20(std::string(1240, ' '), g));
  // Nor one whose scrambled word stands a square off its word: Ins would push a letter past the
  // word's end onto a square no save keeps.
  for (const int shift : {1, -1}) {
    std::string off = CatDog();
    off.replace(620 + 17, 3, "   ");
    off.replace(static_cast<std::size_t>(620 + 17 + shift), 3, "GOD");
    EXPECT_FALSE(playre::ParsePuzzle20(off, g)) << shift;
  }
}

// A middle letter is the last letter of its pair's first word or the first letter of its second
// word, so that the pair's letters can type it; any other middle would have to be filled to solve
// the puzzle, yet no key could put it there: such a record is refused. A blank middle has nothing
// to fill.
TEST(PairsLayout, AMiddleLetterEndsTheFirstWordOrStartsTheSecond) {
  struct Case {
    const char* name;
    std::size_t line;  // 0-based: 0 to 9 the left half, 10 to 19 the right half
    char middle;
    bool playable;
  };
  const Case cases[] = {
      {"the first word's last letter", 0, 'T', true},
      {"the second word's first letter", 0, 'D', true},
      {"a blank", 0, ' ', true},
      {"another letter of the pair", 0, 'G', false},
      {"a letter of neither word", 0, 'X', false},
      {"a small letter", 0, 't', false},
      {"a digit", 0, '7', false},
      {"punctuation", 0, '?', false},
      {"a NUL", 0, '\0', false},
      {"a byte above 127", 0, '\x8e', false},
      {"in the right half, a small letter", 10, 'o', false},
      {"in the right half, the first word's last letter", 10, 'D', true},
      {"in the right half, the second word's first letter", 10, 'T', true},
      {"in the right half, another letter of the pair", 10, 'O', false},
      {"in the second row, punctuation", 1, '-', false},
      {"in the second row, the first word's last letter", 1, 'E', true},
      {"in the second row, another letter of the pair", 1, 'N', false},
      {"below the last row: not shown, not judged", 3, '-', true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows 1 and 2: CAT T DOG | GOD D TAG, then ARE A ANT | nothing.
    std::vector<std::string> sol(20, std::string(31, ' ')), scr(20, std::string(31, ' '));
    sol[0] = Line("CAT", "DOG", 'T');
    scr[0] = Line("TAC", "GOD", ' ');
    sol[10] = Line("GOD", "TAG", 'D');
    scr[10] = Line("DOG", "GAT", ' ');
    sol[1] = Line("ARE", "ANT", 'A');
    scr[1] = Line("ERA", "TNA", ' ');
    sol[c.line][15] = c.middle;
    std::string record;
    for (const std::string& line : sol) record += line;
    for (const std::string& line : scr) record += line;
    Pairs g;
    EXPECT_EQ(playre::ParsePuzzle20(record, g), c.playable);
    testsupport::EngineHarness h(playre::ProgramE(), playre::kPairsRow, "21", record);
    EXPECT_EQ(h.Parsed(), c.playable);
  }
}

TEST(PairsPools, ReturningALetterFindsItsSlotOrJustEmptiesTheSquare) {
  Pairs g;
  ASSERT_TRUE(playre::ParsePuzzle20(CatDog(), g));
  g.player[0][1] = 'C';
  g.poolState[0] = "TA ";
  EXPECT_EQ(playre::ReturnLetterToPool(g, 1, 2), 3);
  EXPECT_EQ(g.poolState[0], "TAC");
  EXPECT_EQ(g.player[0][1], ' ');
  // A letter no in-use slot holds (a damaged save): the square is emptied, the search ends.
  g.player[0][2] = 'A';
  EXPECT_EQ(playre::ReturnLetterToPool(g, 1, 3), 0);
  EXPECT_EQ(g.poolState[0], "TAC");
  EXPECT_EQ(g.player[0][2], ' ');
  EXPECT_EQ(playre::ReturnLetterToPool(g, 1, 3), 0) << "an empty square: nothing";
}

TEST(PairsSave, PartsHoldTheWholePairLinesAndRoundTrip) {
  Pairs g;
  ASSERT_TRUE(playre::ParsePuzzle20(CatDog(), g));
  const playre::SaveParts20 parts = playre::SavePartsOf(g);
  EXPECT_EQ(parts.first, 9) << "H is 7, the left pair line 9 wide";
  EXPECT_EQ(parts.second, 7);
  g.player[0] = " CAT T DOG         ";
  g.poolState = {"   ", "   ", "", ""};
  const std::string save = playre::PackSave20(g);
  ASSERT_EQ(save.size(), 1240u);
  EXPECT_EQ(save.substr(0, 16), "CAT T DOG       ") << "the G of DOG is kept";
  EXPECT_EQ(save.substr(620, 30), std::string(30, ' '));

  Pairs h;
  ASSERT_TRUE(playre::ParsePuzzle20(CatDog(), h));
  playre::ApplySave20(save, h);
  EXPECT_EQ(h.player, g.player);
  EXPECT_EQ(h.poolState, g.poolState);
  EXPECT_EQ(playre::PackSave20(h), save);
}

// A record whose ten rows all hold words of the given lengths (0: no word), so every row is as
// wide as its half allows. Row r's letters run through the alphabet; a word is scrambled by
// reversing it; the middle letter is the second word's first letter (or the first word's last).
std::string WidestRows(int lf, int ls, int rf, int rs) {
  auto word = [](int length, int seed) {
    std::string w;
    for (int i = 0; i < length; ++i) w += static_cast<char>('A' + (seed + 3 * i) % 26);
    return w;
  };
  std::string solution, scrambled;
  for (int half = 0; half < 2; ++half) {
    for (int r = 0; r < 10; ++r) {
      const std::string a = word(half == 0 ? lf : rf, 11 * r + half);
      const std::string b = word(half == 0 ? ls : rs, 11 * r + half + 7);
      const char middle = !b.empty() ? b.front() : !a.empty() ? a.back() : ' ';
      solution += Line(a, b, middle);
      scrambled += Line(std::string(a.rbegin(), a.rend()), std::string(b.rbegin(), b.rend()), ' ');
    }
  }
  return solution + scrambled;
}

// Where the two parts of a saved row start and how wide they are: the gap column + 3 while ten
// rows fit, the first column of the right pair line where only the two pair lines do.
TEST(PairsSave, PartsOfEachRowLayout) {
  struct Case {
    const char* name;
    int lf, ls, rf, rs;
    int first, second, secondColumn;
  };
  const Case cases[] = {
      {"an empty right half", 3, 3, 0, 0, 9, 7, 15},
      {"an empty left half", 0, 0, 14, 14, 18, 32, 9},
      {"a narrow left pair line", 1, 1, 14, 14, 19, 32, 11},
      {"an empty right half beside the widest left line", 14, 14, 0, 0, 31, 18, 37},
      {"pair lines of the same width, the widest that fit", 14, 13, 13, 14, 31, 31, 36},
      {"the left line two wider", 14, 14, 13, 13, 31, 31, 37},
      {"the right line widest beside the widest left line that fits", 14, 11, 14, 14, 30, 32, 34},
      {"pair lines only: the left line two narrower", 13, 13, 14, 14, 29, 31, 36},
      {"pair lines only: the left line one narrower", 13, 14, 14, 14, 30, 31, 37},
      {"pair lines only: both the widest", 14, 14, 14, 14, 31, 31, 38},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pairs g;
    ASSERT_TRUE(playre::ParsePuzzle20(WidestRows(c.lf, c.ls, c.rf, c.rs), g));
    const playre::SaveParts20 parts = playre::SavePartsOf(g);
    EXPECT_EQ(parts.first, c.first);
    EXPECT_EQ(parts.second, c.second);
    EXPECT_EQ(parts.secondColumn, c.secondColumn);
    EXPECT_LE(10 * (parts.first + parts.second), 620);
  }
}

// Every width of pair line either half can have, both ways of making it from two words, all
// ten rows as wide as that: a full board saved and read back is the same board with the same
// pools, and packs to the same bytes again.
TEST(PairsSave, TheWidestRowsOfEveryLayoutRoundTrip) {
  struct Split {
    int first, second;
  };
  std::vector<Split> splits = {{0, 0}};
  for (int width = 1; width <= 28; ++width) {
    const int longer = std::min(width, 14), shorter = width - longer;
    splits.push_back({longer, shorter});
    if (shorter != longer) splits.push_back({shorter, longer});
  }
  int cases = 0;
  for (const Split& left : splits) {
    for (const Split& right : splits) {
      if (left.first + left.second + right.first + right.second == 0) continue;
      SCOPED_TRACE(testing::Message() << "words " << left.first << " " << left.second << " | "
                                      << right.first << " " << right.second);
      const std::string record = WidestRows(left.first, left.second, right.first, right.second);
      Pairs g;
      ASSERT_TRUE(playre::ParsePuzzle20(record, g));
      ASSERT_EQ(g.rowCount, 10);
      g.player = g.solution;
      for (std::string& state : g.poolState) state.assign(state.size(), ' ');
      const std::string save = playre::PackSave20(g);
      ASSERT_EQ(save.size(), 1240u);

      Pairs h;
      ASSERT_TRUE(playre::ParsePuzzle20(record, h));
      playre::ApplySave20(save, h);
      EXPECT_EQ(h.player, g.player);
      EXPECT_EQ(h.poolState, g.poolState);
      EXPECT_EQ(playre::PackSave20(h), save);
      ++cases;
    }
  }
  EXPECT_GT(cases, 2000);
}

TEST(PairsSave, PoolsAreRebuiltFromThePlacedLetters) {
  Pairs g;
  ASSERT_TRUE(playre::ParsePuzzle20(CatDog(), g));
  std::string save(1240, ' ');
  save.replace(0, 9, std::string("CCT T\0OX", 8) + "G");
  save.replace(620, 15, "TAC");  // every letter claimed free
  playre::ApplySave20(save, g);
  // The second C has no slot of its own and is cleared; X is no letter of its pool; the NUL
  // reads as blank.
  EXPECT_EQ(g.player[0], " C T T O G         ");
  EXPECT_EQ(g.poolState[0], " A ");
  EXPECT_EQ(g.poolState[1], "  D");
}

const std::string kName = "203CATDG";

class PairsEngine : public ::testing::Test {
 protected:
  void SetUp() override { dir.WritePuzzle(kName, CatDog()); }
  platform::ProgramEnd Run(std::string_view script, const char* type = "20") {
    return dir.Run(script, TailFor(type), playre::ProgramE());
  }
  std::string Save() { return PlayDir::ReadFile(dir.play() / (kName + ".SAV")).value_or(""); }
  PlayDir dir;
};

TEST_F(PairsEngine, LettersComeFromTheWordsPoolAndAreSaved) {
  // q is refused (a key closes the box); t a ... fill CAT wrongly as TAC; the cursor slides on
  // to the middle square.
  EXPECT_EQ(Run("q Esc t a c d F2").status, 3);
  const std::string save = Save();
  ASSERT_EQ(save.size(), 1240u);
  EXPECT_EQ(save.substr(0, 16), "TAC D           ");
  EXPECT_EQ(save.substr(620, 30), std::string(15, ' ') + "GOD" + std::string(12, ' '));
}

TEST_F(PairsEngine, AFullRightBoardIsSolvedAndAWrongOneShowsErrors) {
  EXPECT_EQ(Run("t a c c Right d o g").status, 3);
  EXPECT_TRUE(dir.Exists(kName + ".PUZ"));
  dir.WritePuzzle("213CATDG", CatDog());
  EXPECT_EQ(Run("c a t t Right d o g", "21").status, 3);
  EXPECT_FALSE(dir.Exists("213CATDG.PUZ"));
  EXPECT_GT(CountColour(0, 725, 1023, 767, 2), 0);
}

TEST_F(PairsEngine, GiveWordPairAndCompleteSolve) {
  EXPECT_EQ(Run("F7").status, 3);
  EXPECT_FALSE(dir.Exists(kName + ".PUZ"));
  dir.WritePuzzle(kName, CatDog());
  EXPECT_EQ(Run("c F6 y").status, 3);
  EXPECT_FALSE(dir.Exists(kName + ".PUZ"));
}

TEST_F(PairsEngine, InsertDeleteAndGiveCurrentLetterKeepThePools) {
  EXPECT_EQ(Run("a t Home Ins F2").status, 3);
  EXPECT_EQ(Save().substr(0, 4), " AT ") << "A T pushed right";
  EXPECT_EQ(Save().substr(620, 3), "  C");
  std::filesystem::remove(dir.play() / (kName + ".SAV"));
  EXPECT_EQ(Run("a t Home Del F2").status, 3);
  EXPECT_EQ(Save().substr(0, 4), "T   ");
  EXPECT_EQ(Save().substr(620, 3), " AC");
  std::filesystem::remove(dir.play() / (kName + ".SAV"));
  EXPECT_EQ(Run("a F8 F8 F2").status, 3);
  // The A misplaced in the C square goes back to give the A square its letter.
  EXPECT_EQ(Save().substr(0, 3), " AT");
  EXPECT_EQ(Save().substr(620, 3), "  C");
}

// One row of the widest pair lines (the rows are saved as the two pair lines only): the right
// pair given, saved and restarted comes back whole, the last letter of its second word too.
TEST_F(PairsEngine, TheWidestRightPairComesBackWholeAfterARestart) {
  std::string record = Line("INTERNATIONAL", "LIBERATIONIST", 'L') + std::string(31 * 9, ' ');
  record += Line("CHARACTERISTIC", "CONSTELLATIONS", 'C') + std::string(31 * 9, ' ');
  record += Line("LANOITANRETNI", "TSINOITAREBIL", ' ') + std::string(31 * 9, ' ');
  record += Line("CITSIRETCARAHC", "SNOITALLETSNOC", ' ') + std::string(31 * 9, ' ');
  dir.WritePuzzle(kName, record);  // in place of the fixture's puzzle
  const std::string leftLine(29, ' ');
  const std::string rightLine = "CHARACTERISTIC C CONSTELLATIONS";
  const std::string usedPools(30, ' ');  // both right pools wholly in use
  const std::string leftPools = "LANOITANRETNI  TSINOITAREBIL  ";

  EXPECT_EQ(Run("End F7 F2").status, 3);
  std::string save = Save();
  ASSERT_EQ(save.size(), 1240u);
  EXPECT_EQ(save.substr(0, 60), leftLine + rightLine);
  EXPECT_EQ(save.substr(620, 60), leftPools + usedPools);

  // The restart reads the save back; saving again writes the same board and pools.
  EXPECT_EQ(Run("End F7 F2 F5 F2").status, 3);
  save = Save();
  ASSERT_EQ(save.size(), 1240u);
  EXPECT_EQ(save.substr(0, 60), leftLine + rightLine);
  EXPECT_EQ(save.substr(620, 60), leftPools + usedPools) << "no letter of the right pair free";
}

// The drawing state one of the run's fonts leaves registered.
lib::GfxDrawing FontState(shell::FrameContext& ctx, bool fontA) {
  const lib::GfxDrawingGuard keep;
  if (fontA) {
    shell::SelectFontA(ctx);
  } else {
    shell::SelectFontB(ctx);
  }
  lib::GfxDrawing state = lib::GfxKeepDrawing();
  return state;
}

bool IsRegistered(const lib::GfxDrawing& font) {
  const lib::GfxState& s = lib::GfxGetState();
  return s.font == font.font && s.fontRows == font.fontRows && s.advance == font.advance;
}

// Which pixels of the Complete box's first line ("Are you sure ?") are red.
std::vector<bool> QuestionLine() {
  std::vector<bool> red;
  for (int y = 100; y <= 150; ++y) {
    for (int x = 256; x <= 768; ++x) red.push_back(playra_test::Pixel(x, y) == lib::colour::kRed);
  }
  return red;
}

// The same line drawn again on the cleared box in one of the fonts.
std::vector<bool> QuestionLineIn(shell::FrameContext& ctx, bool fontA) {
  const lib::GfxDrawingGuard keep;
  lib::GfxSetColor(lib::colour::kWhite);
  lib::GfxFillBox(256, 100, 768, 150, lib::rop::kSet);
  if (fontA) {
    shell::SelectFontA(ctx);
  } else {
    shell::SelectFontB(ctx);
  }
  shell::DrawCenteredText("Are you sure ?", 108, 512, 10, lib::colour::kRed);
  return QuestionLine();
}

TEST(PairsFonts, TheCompleteBoxIsDrawnInFontA) {
  // No key for the box: the run ends while it is on the screen.
  testsupport::EngineHarness h(playre::ProgramE(), playre::kPairsRow, "20", CatDog());
  ASSERT_TRUE(h.Parsed());
  EXPECT_THROW(h.Key(lib::kKeyF6), platform::ProgramEnd);
  const std::vector<bool> shown = QuestionLine();
  ASSERT_GT(std::count(shown.begin(), shown.end(), true), 0);
  EXPECT_EQ(shown, QuestionLineIn(h.ctx(), true));
  EXPECT_NE(shown, QuestionLineIn(h.ctx(), false)) << "the two fonts draw the line apart";
}

// Word letters are drawn in FontB and middle letters in FontA; after every pass FontB is
// registered again (help entries are drawn in the font registered when help opens), wherever
// the cursor is and whatever dialog the pass showed.
TEST(PairsFonts, FontBIsRegisteredAfterEveryPass) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    const char* script;  // the keys dialogs read
  };
  const int kF1 = lib::kKeyF1, kF6 = lib::kKeyF6, kF8 = lib::kKeyF8;
  const int kF9 = lib::kKeyF9, kSpace = lib::kKeySpace, kRight = lib::kKeyRight;
  const Case cases[] = {
      {"Complete answered no", {kF6}, "n"},
      {"Complete answered no on a middle square", {'t', 'a', 'c', kF6}, "n"},
      {"a letter refused", {'q'}, "n"},
      {"a letter refused on a middle square", {'t', 'a', 'c', 'x'}, "n"},
      {"a word letter", {'t'}, ""},
      {"a middle letter", {'t', 'a', 'c', 't'}, ""},
      {"Give Current Letter on a middle square", {'t', 'a', 'c', kF8}, ""},
      {"Space on a middle square", {'t', 'a', 'c', 't', kSpace}, ""},
      {"errors shown by F9", {'t', 'a', 'c', 't', kF9}, ""},
      {"errors shown on a full wrong board", {'t', 'a', 'c', 'c', kRight, 'd', 'o', 'g'}, ""},
      {"Ins on a middle square", {'t', 'a', 'c', 't', lib::kKeyIns}, ""},
      {"help on a middle square", {'t', 'a', 'c', kF1}, "Esc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::EngineHarness h(playre::ProgramE(), playre::kPairsRow, "20", CatDog(), "",
                                 c.script);
    ASSERT_TRUE(h.Parsed());
    const lib::GfxDrawing fontB = FontState(h.ctx(), false);
    for (int key : c.keys) EXPECT_EQ(h.Key(key), shell::FrameAction::kContinue);
    EXPECT_TRUE(IsRegistered(fontB));
  }
}

}  // namespace
}  // namespace playre_test
