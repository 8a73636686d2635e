// Lone Tiles' rules over the game state: placements with their scores and refusals, the draw,
// the shuffle, the cursor and the saved game.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "lib/keyboard.h"
#include "lone_tiles_records.h"
#include "playr-c/lone_tiles/lone_tiles_rules.h"

namespace {

using namespace lib;
using namespace playrc;
using playrc_test::Record05;

LoneTiles Game(const std::vector<int>& shaded = {50}) {
  LoneTiles g;
  EXPECT_TRUE(ParseLoneTiles(Record05("CATSDOGEARTHXYZ", 5, shaded), g));
  return g;
}

struct Letters {
  int square;
  char letter;
};

struct PlacementCase {
  const char* what;
  std::vector<Letters> old;     // letters of earlier turns
  std::vector<Letters> placed;  // letters of this turn
  Refusal05 refusal;
  int total;
  std::string word;
};

TEST(CheckPlacement05, Table) {
  const PlacementCase cases[] = {
      {"first word ending on the start square", {}, {{39, 'C'}, {40, 'A'}, {41, 'T'}}, Refusal05::kNone, 7, "CAT"},
      {"first word beginning right of the start", {}, {{42, 'C'}, {43, 'A'}, {44, 'T'}}, Refusal05::kStartFirst, 0, ""},
      {"one letter on the start next to a shaded square", {}, {{41, 'A'}}, Refusal05::kSmallFirst, 0, ""},
      {"two in a row, one in another", {}, {{40, 'A'}, {41, 'B'}, {51, 'C'}}, Refusal05::kNoLine, 0, ""},
      {"columns 2 and 4 without neighbours", {}, {{38, 'A'}, {40, 'B'}}, Refusal05::kNoTouch, 0, ""},
      {"a gap in the word", {{29, 'X'}}, {{38, 'A'}, {39, 'B'}, {41, 'C'}, {42, 'D'}}, Refusal05::kIsSpace, 0, ""},
      {"a gap in a column", {{2, 'X'}}, {{11, 'A'}, {20, 'B'}, {38, 'C'}, {47, 'D'}}, Refusal05::kIsSpace, 0, ""},
      {"across a shaded square", {{33, 'X'}}, {{42, 'A'}, {44, 'B'}}, Refusal05::kNone, 8, "A0B"},
      {"an S after AT", {{19, 'A'}, {20, 'T'}}, {{21, 'S'}}, Refusal05::kNone, 6, "ATS"},
      {"between letters above and below", {{13, 'U'}, {31, 'D'}}, {{21, 'A'}, {22, 'B'}, {23, 'C'}}, Refusal05::kNone, 14, "ABC"},
      {"touching only a shaded square", {{2, 'X'}}, {{51, 'A'}, {52, 'B'}}, Refusal05::kNoTouch, 0, ""},
      {"touching only its own letters", {{2, 'X'}}, {{60, 'A'}, {61, 'B'}}, Refusal05::kNoTouch, 0, ""},
      {"column 1, last row", {{64, 'X'}}, {{73, 'A'}, {74, 'B'}}, Refusal05::kNone, 8, "AB"},
      {"nothing placed", {}, {}, Refusal05::kNoLetter, 0, ""},
  };
  for (const PlacementCase& c : cases) {
    LoneTiles g = Game({43, 50});
    for (const Letters& l : c.old) {
      g.Put(g.grid, l.square, l.letter);
      g.Put(g.turnStart, l.square, l.letter);
    }
    if (!c.old.empty()) g.words[0] = "EARLIER";
    for (const Letters& l : c.placed) g.Put(g.grid, l.square, l.letter);
    const Placement05 p = CheckPlacement05(g);
    EXPECT_EQ(p.refusal, c.refusal) << c.what;
    if (c.refusal != Refusal05::kNone) continue;
    EXPECT_EQ(p.total, c.total) << c.what;
    EXPECT_EQ(p.word, c.word) << c.what;
  }
}

TEST(CheckPlacement05, OneLetterAloneOnTheStartTouchesNothing) {
  LoneTiles g = Game({});
  g.Put(g.grid, 41, 'A');
  EXPECT_EQ(CheckPlacement05(g).refusal, Refusal05::kNoTouch);
}

TEST(EndTurn05, BonusesAndTheRefill) {
  LoneTiles g = Game();
  ASSERT_EQ(g.draw, "CATSDOGCATSDOG");
  // All seven placed: 25 points, the next seven drawn.
  std::fill(g.draw.begin() + 7, g.draw.end(), ' ');
  RefillDraw05(g, false);
  EXPECT_EQ(g.score, 25);
  EXPECT_EQ(g.draw, "EARTHXYEARTHXY");
  // Five of seven placed: the two left move to the front in their order.
  g.draw = "EARTHXY  R  X ";
  RefillDraw05(g, false);
  EXPECT_EQ(g.score, 25);
  EXPECT_EQ(g.draw.substr(0, 3), "RXZ");
  EXPECT_EQ(g.draw.substr(3, 4), "    ");  // the sequence is used up
  // The last letters placed: 25, then the empty draw ends the game with 50 more.
  std::fill(g.draw.begin() + 7, g.draw.end(), ' ');
  RefillDraw05(g, false);
  EXPECT_EQ(g.score, 50);
  EXPECT_TRUE(EndChecks05(g));
  EXPECT_EQ(g.score, 100);
}

TEST(EndTurn05, ScratchTakesTheTurnsLettersBackAndGivesNoBonus) {
  LoneTiles g = Game();
  g.cursor = 41;
  ASSERT_TRUE(PlaceLetter05(g, 'C'));
  ScratchDraw05(g);
  EXPECT_EQ(g.At(g.grid, 41), ' ');  // not left on the board
  EXPECT_EQ(g.score, 0);
  EXPECT_EQ(g.draw, "EARTHXYEARTHXY");
}

TEST(ShuffleDraw05, ShufflesTheLettersAndKeepsBlanksAtTheEnd) {
  for (const char* draw : {"ABCDEFG", " AB C  ", "   Q   ", "       "}) {
    for (std::uint32_t seed : {0u, 1u, 4320000u}) {
      std::string d = std::string(draw) + draw;
      ShuffleDraw05(d, seed);
      std::string letters(draw);
      std::erase(letters, ' ');
      std::string got = d.substr(0, 7);
      const std::size_t end = got.find_last_not_of(' ');
      EXPECT_EQ(got.find(' '), end == std::string::npos ? 0 : (got.find(' ') == std::string::npos ? std::string::npos : end + 1));
      std::erase(got, ' ');
      std::sort(letters.begin(), letters.end());
      std::sort(got.begin(), got.end());
      EXPECT_EQ(got, letters) << draw;
      EXPECT_EQ(d.substr(0, 7), d.substr(7)) << draw;
    }
  }
}

TEST(PlaceLetter05, DrawSlotsAndTakingBack) {
  LoneTiles g = Game();
  g.draw = "SEEDSAXSEEDSAX";
  g.cursor = 41;
  ASSERT_TRUE(PlaceLetter05(g, 'E'));
  EXPECT_EQ(g.draw.substr(7), "S EDSAX");
  g.cursor = 42;
  ASSERT_TRUE(PlaceLetter05(g, 'E'));
  g.cursor = 43;
  EXPECT_FALSE(PlaceLetter05(g, 'E'));  // no E left
  g.cursor = 41;
  ASSERT_TRUE(PlaceLetter05(g, 'S'));    // the E on the square goes back first
  EXPECT_EQ(g.draw.substr(7), " E DSAX");
  EXPECT_EQ(g.At(g.grid, 41), 'S');
  ASSERT_TRUE(TakeBackLetter05(g));
  EXPECT_EQ(g.draw.substr(7), "SE DSAX");
  EXPECT_EQ(BrokenLoneTilesInvariant(g), "");
  g.Put(g.turnStart, 30, 'Q');
  g.Put(g.grid, 30, 'Q');
  g.cursor = 30;
  EXPECT_FALSE(PlaceLetter05(g, 'A'));  // a letter of an earlier turn stays
  EXPECT_FALSE(TakeBackLetter05(g));
  EraseTurn05(g);
  EXPECT_EQ(g.draw.substr(7), g.draw.substr(0, 7));
  EXPECT_EQ(g.state, TurnState05::kTurnStart);
}

TEST(MoveCursor05, TableAndBoundedSlides) {
  const LoneTiles g = Game({});
  struct Case {
    int from, key, to;
  };
  const Case cases[] = {
      {5, kKeyUp, 77},     {77, kKeyDown, 5},   {1, kKeyLeft, 81},     {81, kKeyRight, 1},
      {40, kKeyHome, 37},  {40, kKeyEnd, 45},   {5, kKeyCtrlLeft, 73}, {77, kKeyCtrlRight, 1},
      {40, kKeyCtrlUp, 4}, {40, kKeyCtrlDown, 76}, {40, kKeyCtrlHome, 1}, {40, kKeyCtrlEnd, 81},
      {40, kKeyBackspace, 39}, {40, 'x', 40},
  };
  for (const Case& c : cases) {
    int cursor = c.from;
    const std::optional<int> follows = MoveCursor05(g, c.key, cursor);
    EXPECT_EQ(cursor, c.to) << c.from << " " << c.key;
    // Every movement key goes on as itself but Ctrl-End, which goes on as Left; 'x' moves nothing.
    const std::optional<int> expected =
        c.key == 'x' ? std::nullopt : std::optional<int>(c.key == kKeyCtrlEnd ? kKeyLeft : c.key);
    EXPECT_EQ(follows, expected) << c.key;
  }

  // Column 1 shaded from top to bottom, and the last square: Home, Ctrl-Up and the rest go
  // right, End and Ctrl-End left; Up in a shaded column goes right after one circle.
  std::vector<int> shaded;
  for (int r = 0; r < 9; ++r) shaded.push_back(9 * r + 1);
  shaded.push_back(81);
  LoneTiles s = Game(shaded);
  for (int key : {kKeyHome, kKeyCtrlUp, kKeyCtrlDown, kKeyCtrlHome, kKeyCtrlLeft, kKeyCtrlRight, kKeyUp}) {
    int cursor = key == kKeyUp ? 10 : 37;
    MoveCursor05(s, key, cursor);
    SlideCursor05(s, key, cursor);
    EXPECT_TRUE(TakesLetter05(s, cursor)) << key;
    EXPECT_EQ((cursor - 1) % 9 + 1, 2) << key;
  }
  int cursor = 40;
  const std::optional<int> follows = MoveCursor05(s, kKeyCtrlEnd, cursor);
  ASSERT_EQ(follows, kKeyLeft);
  SlideCursor05(s, *follows, cursor);
  EXPECT_EQ(cursor, 80);
}

// A jump onto a shaded square as the engine makes it: the move, then the slide with the key
// that follows. Ctrl-Left and Ctrl-Right jump again, to the first square of the next row, one
// circle of the rows at most; Home goes on right and End left, as before.
TEST(SlideCursor05, JumpsOntoAShadedSquare) {
  std::vector<int> firstColumn;
  for (int r = 0; r < 9; ++r) firstColumn.push_back(9 * r + 1);
  struct Case {
    const char* what;
    std::vector<int> shaded;
    int from, key, to;
  };
  const Case cases[] = {
      {"Ctrl-Left onto row 7: row 6", {55, 73}, 68, kKeyCtrlLeft, 46},
      {"Ctrl-Left onto rows 7 and 6: row 5", {46, 55}, 68, kKeyCtrlLeft, 37},
      {"Ctrl-Left from the top row onto row 9: row 8", {55, 73}, 5, kKeyCtrlLeft, 64},
      {"Ctrl-Right onto row 7: row 8", {55, 73}, 50, kKeyCtrlRight, 64},
      {"Ctrl-Right onto row 9: round to row 1", {55, 73}, 68, kKeyCtrlRight, 1},
      {"Ctrl-Left, every row shaded at its start: right after one circle", firstColumn, 40, kKeyCtrlLeft, 29},
      {"Ctrl-Right, every row shaded at its start: right after one circle", firstColumn, 40, kKeyCtrlRight, 47},
      {"Home onto a shaded first square: right", {55}, 59, kKeyHome, 56},
      {"End onto a shaded last square: left", {63}, 59, kKeyEnd, 62},
  };
  for (const Case& c : cases) {
    const LoneTiles g = Game(c.shaded);
    int cursor = c.from;
    const std::optional<int> follows = MoveCursor05(g, c.key, cursor);
    ASSERT_TRUE(follows) << c.what;
    SlideCursor05(g, SlideKey05(*follows), cursor);
    EXPECT_EQ(cursor, c.to) << c.what;
  }
}

TEST(LoneTilesRecord, GridSizeAndRefusals) {
  EXPECT_EQ(GridSize05(15), 9);
  EXPECT_EQ(GridSize05(16), 10);
  EXPECT_EQ(GridSize05(18), 10);
  EXPECT_EQ(GridSize05(19), 11);
  EXPECT_EQ(GridSize05(21), 11);
  EXPECT_EQ(GridSize05(22), 12);
  EXPECT_EQ(GridSize05(24), 12);
  LoneTiles g;
  EXPECT_FALSE(ParseLoneTiles(Record05("CAT", 0), g));           // no turns
  EXPECT_FALSE(ParseLoneTiles(Record05("CAT", 3, {}, 0, 0), g));  // no start square
  EXPECT_FALSE(ParseLoneTiles(Record05("", 3), g));              // no letters
  ASSERT_TRUE(ParseLoneTiles(Record05("CATSDOGEARTH", 3, {7}), g));
  EXPECT_EQ(g.computerScore, 77);
  EXPECT_EQ(g.startSquare, 41);
  EXPECT_EQ(g.Value(41), 3);
  EXPECT_EQ(g.At(g.grid, 7), '0');
  EXPECT_EQ(g.At(g.solution, 37), 'C');
  EXPECT_EQ(g.draw, "CATSDOGCATSDOG");
  EXPECT_EQ(g.status[7], kStatusDrawn05);
  EXPECT_EQ(g.status[8], kStatusWaiting05);
}

TEST(LoneTilesRecord, SaveBytesAndTheDrawComesBack) {
  LoneTiles g;
  const std::string record = Record05("CATSDOGEARTHXYZ", 5, {7});
  ASSERT_TRUE(ParseLoneTiles(record, g));
  g.Put(g.grid, 40, 'A');
  g.Put(g.grid, 41, 'T');
  g.turnStart = g.grid;
  g.words[0] = "AT";
  g.score = 300;
  g.draw = "CSDOGEACSDOGEA";  // the turn used the letters in the middle of the draw
  g.status[8] = kStatusDrawn05;
  g.status[9] = kStatusDrawn05;
  g.Put(g.grid, 42, 'S');  // placed but not validated: not saved
  const std::string save = PackLoneTilesSave(g);
  ASSERT_EQ(save.size(), 674u);
  EXPECT_EQ(static_cast<unsigned char>(save[0]), 300 & 0xFF);
  EXPECT_EQ(static_cast<unsigned char>(save[1]), 300 >> 8);
  EXPECT_EQ(save.substr(2, 16), "777777777666666 ");
  EXPECT_EQ(save.substr(98, 7), "CSDOGEA");
  EXPECT_EQ(save.substr(105, 137), std::string(137, ' '));
  EXPECT_EQ(save.substr(242 + 6, 1), "0");
  EXPECT_EQ(save.substr(242 + 39, 3), "AT ");
  EXPECT_EQ(save.substr(386, 24), "AT                      ");

  LoneTiles back;
  ASSERT_TRUE(ParseLoneTiles(record, back));
  ASSERT_TRUE(ApplyLoneTilesSave(save, back));
  EXPECT_EQ(back.draw, "CSDOGEACSDOGEA");  // what the player held, not the last seven drawn
  EXPECT_EQ(back.score, 300);
  EXPECT_EQ(back.At(back.grid, 42), ' ');
  EXPECT_EQ(PackLoneTilesSave(back), save);

  // The draw a save holds or a restore makes never lends a letter the grid has used up: nine
  // letters drawn (CATSDOGEA), A and T laid. Without a draw (blanks, or NUL), the latest seven
  // drawn that are not on the grid: the first A and the T are; a draw letter that the grid
  // has used up reads as blank, and a draw of nothing else is made anew.
  const struct {
    const char* what;
    std::string draw;  // the saved draw field
    const char* restored;
  } draws[] = {
      {"no draw", std::string(7, '\0'), "CSDOGEACSDOGEA"},
      {"blanks", "       ", "CSDOGEACSDOGEA"},
      {"the T again", "CSDOGET", "CSDOGE CSDOGE "},
      {"a second A", "AADOGEA", "A DOGE A DOGE "},
      {"letters not drawn", "XYZQXYZ", "CSDOGEACSDOGEA"},
      {"only the T", "T      ", "CSDOGEACSDOGEA"},
  };
  for (const auto& d : draws) {
    std::string older = save;
    older.replace(98, 7, d.draw);
    older[242 + 50] = '\0';  // NUL in the grid reads as blank
    ASSERT_TRUE(ApplyLoneTilesSave(older, back)) << d.what;
    EXPECT_EQ(back.draw, d.restored) << d.what;
    EXPECT_EQ(back.At(back.grid, 51), ' ') << d.what;
  }
}

// A save is a game only when every turn it calls played left its word on its grid, along a row
// or down a column, at a place no other turn takes, and a letter for each turn; else it is
// damaged and the game starts anew.
TEST(LoneTilesRecord, ASaveIsTakenOnlyWhenItsGridHoldsTheTurnsItClaims) {
  const struct {
    const char* what;
    std::vector<Letters> grid;
    std::vector<std::string> words;
    bool taken;
  } cases[] = {
      {"no turn played", {}, {}, true},
      {"a word across", {{39, 'C'}, {40, 'A'}, {41, 'T'}}, {"CAT"}, true},
      {"a word down", {{23, 'C'}, {32, 'A'}, {41, 'T'}}, {"CAT"}, true},
      {"a word lengthened by a later turn", {{39, 'C'}, {40, 'A'}, {41, 'T'}, {42, 'S'}}, {"CAT", "CATS"}, true},
      {"a word across a shaded square", {{49, 'A'}, {51, 'T'}}, {"A0T"}, true},
      {"a word not on the grid", {{39, 'C'}, {40, 'A'}, {41, 'T'}}, {"DOG"}, false},
      {"a word read backwards", {{39, 'C'}, {40, 'A'}, {41, 'T'}}, {"TAC"}, false},
      {"a word of one letter", {{39, 'C'}, {40, 'A'}, {41, 'T'}}, {"CAT", "A"}, false},
      {"a word from the end of a row to the next", {{9, 'A'}, {10, 'T'}}, {"AT"}, false},
      {"more turns than letters", {{40, 'A'}, {41, 'T'}}, {"AT", "AT", "AT"}, false},
      {"a word in every field, none on the grid", {}, {"WORD", "WORD", "WORD", "WORD", "WORD"}, false},
      {"two turns on the one place of their word", {{39, 'C'}, {40, 'A'}, {41, 'T'}}, {"CAT", "CAT"}, false},
      {"a word played twice, across and down",
       {{39, 'C'}, {40, 'A'}, {41, 'T'}, {23, 'C'}, {32, 'A'}},
       {"CAT", "CAT"},
       true},
      {"a word twice where a longer word holds it once",
       {{39, 'C'}, {40, 'A'}, {41, 'T'}, {42, 'S'}},
       {"CAT", "CATS", "CAT"},
       false},
  };
  // Square 50 shaded; every letter drawn, a second C and A among them for the word played twice.
  const std::string record = Record05("CATSDOGEARTHXYZCA", 5, {50});
  for (const auto& c : cases) {
    LoneTiles g;
    ASSERT_TRUE(ParseLoneTiles(record, g));
    std::fill(g.status.begin() + 1, g.status.end(), kStatusDrawn05);
    for (const Letters& l : c.grid) g.Put(g.grid, l.square, l.letter);
    g.turnStart = g.grid;
    std::copy(c.words.begin(), c.words.end(), g.words.begin());
    g.draw = std::string(2 * kDrawSize05, ' ');  // saved as the draw a restore would make
    const std::string save = PackLoneTilesSave(g);
    LoneTiles back;
    ASSERT_TRUE(ParseLoneTiles(record, back));
    EXPECT_EQ(ApplyLoneTilesSave(save, back), c.taken) << c.what;
    EXPECT_EQ(PackLoneTilesSave(back) == save, c.taken) << c.what;
  }
}

// A save of the position made on a fresh game of `record`: letters laid on the grid, the words
// of the turns played, the first `drawn` letters of the sequence drawn (all for -1), the draw
// what those leave; whether a fresh game takes it, and packs it again the same when it does.
struct Position {
  std::vector<Letters> grid;
  std::vector<std::string> words;
  int drawn = -1;
};

// The position itself, on `rows` when given.
LoneTiles Played(const std::string& record, const std::vector<std::string>& rows, const Position& p) {
  LoneTiles g;
  EXPECT_TRUE(ParseLoneTiles(record, g));
  if (!rows.empty()) g.grid = rows;
  for (const Letters& l : p.grid) g.Put(g.grid, l.square, l.letter);
  g.turnStart = g.grid;
  std::copy(p.words.begin(), p.words.end(), g.words.begin());
  for (int k = 1; k <= g.LetterCount(); ++k) {
    g.status[static_cast<std::size_t>(k)] = p.drawn < 0 || k <= p.drawn ? kStatusDrawn05 : kStatusWaiting05;
  }
  g.draw = std::string(2 * kDrawSize05, ' ');  // saved as the draw a restore would make
  return g;
}

bool Taken(const std::string& record, const std::vector<std::string>& rows, const Position& p) {
  const std::string save = PackLoneTilesSave(Played(record, rows, p));
  LoneTiles back;
  EXPECT_TRUE(ParseLoneTiles(record, back));
  const bool taken = ApplyLoneTilesSave(save, back);
  EXPECT_EQ(PackLoneTilesSave(back) == save, taken);
  return taken;
}

// In turn order each turn laid a letter that no earlier turn's word covers, so its word stands
// at a place holding a letter square no earlier turn's place holds; and no letter is laid more
// often than the sequence has drawn it.
TEST(LoneTilesRecord, EachTurnLaysALetterOfItsOwnFromTheLettersDrawn) {
  const std::vector<Letters> cats = {{39, 'C'}, {40, 'A'}, {41, 'T'}, {42, 'S'}};
  // AT across twice: squares 11-12 inside CAT (10-12), found first, and 66-67; CO down 10, 19.
  const std::vector<Letters> twoAts = {{10, 'C'}, {11, 'A'}, {12, 'T'}, {19, 'O'}, {66, 'A'}, {67, 'T'}};
  const struct {
    const char* what;
    Position position;
    bool taken;
  } cases[] = {
      {"a word lengthened by the next turn", {cats, {"CAT", "CATS"}}, true},
      {"a word inside one an earlier turn left", {cats, {"CATS", "CAT"}}, false},
      {"a word at two places, the one tried first wanted later", {twoAts, {"AT", "CO", "CAT"}}, true},
      {"the same, and the word once more: no place left for it", {twoAts, {"AT", "CO", "CAT", "AT"}}, false},
      // CATO drawn: the O is left for the draw.
      {"every letter laid drawn", {{{39, 'C'}, {40, 'A'}, {41, 'T'}}, {"CAT"}, 4}, true},
      {"a letter laid that was not drawn", {{{39, 'C'}, {40, 'S'}, {41, 'T'}}, {"CST"}, 4}, false},
      {"a letter laid twice, drawn once", {{{39, 'T'}, {40, 'A'}, {41, 'T'}}, {"TAT"}, 4}, false},
  };
  const std::string record = Record05("CATOCATSDOGEARTH", 5);
  for (const auto& c : cases) EXPECT_EQ(Taken(record, {}, c.position), c.taken) << c.what;
}

// The places are searched for within a step budget: over grids of one letter, where a word
// stands almost anywhere, the search decides within it or stops at it, never past it. Past the
// budget it finds nothing wrong and the save is kept.
TEST(LoneTilesRecord, ThePlaceSearchStopsAtItsStepBudgetOverGridsOfOneLetter) {
  // 24 turns: a 12 x 12 grid, every square worth 2, the start on square 1.
  std::string record(kRecordSize05, ' ');
  record.replace(kLettersAt05, kLettersWidth05, std::string(89, 'A') + std::string(7, 'B'));
  for (int s = 0; s < 144; ++s) record[static_cast<std::size_t>(kValuesAt05 + s)] = s == 0 ? 13 : 2;
  record.replace(kGridAt05, 144, std::string(144, kStoredFree05));
  for (int t = 0; t < kWordFields05; ++t) record.replace(static_cast<std::size_t>(kWordsAt05 + 12 * t), 4, "WORD");

  const auto grid = [](int rows, const std::string& row, const std::string& last = "") {
    std::vector<std::string> g(12, std::string(12, ' '));
    std::fill_n(g.begin(), rows, row);
    if (!last.empty()) g.back() = last;
    return g;
  };
  const auto turns = [](std::vector<std::pair<int, std::string>> runs) {
    std::vector<std::string> words;
    for (const auto& [count, word] : runs) words.insert(words.end(), static_cast<std::size_t>(count), word);
    return words;
  };
  const struct {
    const char* what;
    std::vector<std::string> rows;
    std::vector<std::string> words;
    bool taken;
    bool decided;  // within the budget
  } cases[] = {
      {"seven rows of A, AA in every turn: places found", grid(7, std::string(12, 'A')), turns({{24, "AA"}}), true,
       true},
      {"two rows of A, AA in every turn: the first turn lays two of the 24", grid(2, std::string(12, 'A')),
       turns({{24, "AA"}}), false, true},
      // Whichever line comes last, the lines across it have taken all its squares; too many
      // orders to try them all.
      {"six turns on a row of B, then every row and column of a 9 x 9 block of A: beyond the budget",
       grid(9, "AAAAAAAAA   ", "BBBBBBB     "), turns({{6, "BB"}, {18, "AAAAAAAAA"}}), true, false},
  };
  for (const auto& c : cases) {
    const Position position{{}, c.words};
    EXPECT_EQ(Taken(record, c.rows, position), c.taken) << c.what;
    const LoneTiles g = Played(record, c.rows, position);
    int steps = -1;
    EXPECT_EQ(LoneTilesPositionFault(g, g.grid, g.words, g.status, &steps).empty(), c.taken) << c.what;
    EXPECT_GT(steps, 0) << c.what;
    if (c.decided) {
      EXPECT_LT(steps, kPlaceSearchSteps05) << c.what;
    } else {
      EXPECT_EQ(steps, kPlaceSearchSteps05) << c.what;
    }
  }
}

// A finished game whose draw came out empty packs the player's final position with the draw
// a restore would make, the latest letters drawn that are not on the grid, so the save reads
// back as a game and packs the same; also when the letters drawn last are blanks inside the
// sequence. When every letter drawn is on the grid there is no such draw: the save holds a
// finished game, which no restore takes.
TEST(LoneTilesRecord, AFinishedGamePacksASaveThatReadsBackWhileALetterIsLeft) {
  struct Case {
    const char* what;
    std::string letters;
    std::vector<Letters> laid;
    std::string word;
    std::string draw;  // the draw the save holds
  };
  const Case cases[] = {
      {"the sequence used up", "CATSDOG", {}, "", "CATSDOG"},
      {"blanks drawn last", "CATSDOG       X", {}, "", "CATSDOG"},
      {"some letters laid", "CATSDOG", {{40, 'C'}, {41, 'A'}, {42, 'T'}}, "CAT", "SDOG   "},
      {"every letter laid", "CATS", {{40, 'C'}, {41, 'A'}, {42, 'T'}, {43, 'S'}}, "CATS", "       "},
  };
  for (const Case& c : cases) {
    const std::string record = Record05(c.letters, 5);
    LoneTiles g;
    ASSERT_TRUE(ParseLoneTiles(record, g)) << c.what;
    for (const Letters& l : c.laid) g.Put(g.grid, l.square, l.letter);
    g.turnStart = g.grid;
    g.words[0] = c.word;
    ScratchDraw05(g);  // the draw comes out empty: the game is over
    ASSERT_TRUE(EndChecks05(g)) << c.what;
    EndGame05(g);
    const std::string save = PackLoneTilesSave(g);
    EXPECT_EQ(save.substr(98, 7), c.draw) << c.what;
    LoneTiles back;
    ASSERT_TRUE(ParseLoneTiles(record, back)) << c.what;
    const bool left = c.draw != "       ";
    EXPECT_EQ(ApplyLoneTilesSave(save, back), left) << c.what;
    EXPECT_EQ(PackLoneTilesSave(back) == save, left) << c.what;
  }
}

}  // namespace
