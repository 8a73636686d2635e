// Ten Frames: the letter bookkeeping and the cursor as tables without pixels, and engine runs
// that check .SAV bytes, deletion and the layout for two group sizes, types 12 and 23.
#include <gtest/gtest.h>

#include "lib/keyboard.h"
#include "lib/strings.h"
#include "playr-b/play_b.h"
#include "playr-b/records_b.h"
#include "playr-b/ten_frames/ten_frames_layout.h"
#include "playr-b/ten_frames/ten_frames_play.h"
#include "playr-b/ten_frames/ten_frames_rules.h"
#include "support/engine_harness.h"
#include "support/sample_puzzles.h"
#include "support/screen_probe.h"

namespace playrb_test {
namespace {

using playra_test::CountColour;
using playra_test::Pixel;
using playrb::Board12;
using playrb::Cursor12;

Board12 Parsed(const std::vector<Frame12>& frames = NineLetterFrames()) {
  Board12 b;
  EXPECT_EQ(playrb::ParsePuzzle12(MakeRecord12(frames), b), playrb::RecordFault12::kNone);
  return b;
}

TEST(TenFramesRecord, GroupSizeOutsideNineToFifteenIsRefused) {
  for (const std::string strike : {"EIGHTLET", ""}) {
    std::vector<Frame12> frames = NineLetterFrames();
    frames[0] = {strike, strike, "A", "B"};
    Board12 b;
    EXPECT_EQ(playrb::ParsePuzzle12(MakeRecord12(frames), b), playrb::RecordFault12::kGroupSize)
        << strike;
  }
  std::vector<Frame12> frames = NineLetterFrames();
  frames[3].spare2 = "BERR";  // the spares use eight letters of nine
  Board12 b;
  EXPECT_EQ(playrb::ParsePuzzle12(MakeRecord12(frames), b), playrb::RecordFault12::kUnsolvable);
}

TEST(TenFramesRecord, SavePacksTrimmedAndLoadPadsAndCuts) {
  Board12 b = Parsed();
  b.entries[1] = "  SUNF   ";
  b.entries[2] = "FLOWS    ";
  b.entries[6] = " ROPS    ";
  const std::string save = playrb::PackSave12(b);
  ASSERT_EQ(save.size(), 460u);
  EXPECT_EQ(save.substr(0, 46), std::string(15, ' ') + Pad("SUNF", 15) + Pad("FLOWS ", 16));
  EXPECT_EQ(save.substr(46, 46), std::string(30, ' ') + Pad("  ROPS", 16).substr(1) + " ");

  std::string other = save;
  other.replace(15, 15, "ABCDEFGHIJKLMNO");  // a longer strike is cut to g
  other.replace(46 + 30, 16, Pad("RAIN", 16));  // spare 1 alone comes back as spare 2
  Board12 c = Parsed();
  playrb::ApplySave12(other, c);
  EXPECT_EQ(c.entries[1], "ABCDEFGHI");
  EXPECT_EQ(c.entries[5], std::string(9, ' '));
  EXPECT_EQ(c.entries[6], "RAIN     ");
  EXPECT_EQ(c.entries[2], std::string(9, ' '));
  EXPECT_EQ(c.entries[3], "FLOWS    ");
}

// A save brings in only letters a hand could leave in the spares: the group's, each once
// across both spares, at most g in a spare (an insert pushes a letter past the g - 1 cells a
// spare underlines; a letter cut off past g is not taken from the group either).
TEST(TenFramesRecord, ASavedSpareHoldsOnlyLettersItsGroupLends) {
  const struct {
    const char* field;  // frame 1's spare field (group SUNFLOWER, g = 9)
    const char* first;
    const char* second;
  } cases[] = {
      {"FLOWS RUNE", "FLOWS    ", "RUNE     "},
      {"QQQQ QQQQQ", "         ", "         "},
      {"FLOWS FLOWS", "FLOWS    ", "         "},
      {"SUN9 FLOWER", "SUN      ", "FLOWER   "},
      {"SS UU", "S        ", "U        "},
      {"SUNFLOWER", "         ", "SUNFLOWER"},
      {"SUNFLOWERS", "         ", "SUNFLOWER"},
      {"SUNFLOWER RUNE", "SUNFLOWER", "         "},
      {"R SUNFLOWERS", "R        ", "SUNFLOWE "},
  };
  for (const auto& c : cases) {
    Board12 b = Parsed();
    std::string save(460, ' ');
    save.replace(30, 16, Pad(c.field, 16));
    playrb::ApplySave12(save, b);
    EXPECT_EQ(b.entries[2], c.first) << c.field;
    EXPECT_EQ(b.entries[3], c.second) << c.field;
  }
  // A record whose spares are not the group's letters could hand out what no key types.
  std::vector<Frame12> frames = NineLetterFrames();
  frames[0].spare1 = "FLOWX";
  Board12 b;
  EXPECT_EQ(playrb::ParsePuzzle12(MakeRecord12(frames), b), playrb::RecordFault12::kNotFromGroup);
}

// The letters of an entry in their order, blanks left out.
std::string LettersOf(const std::string& entry) {
  std::string letters;
  for (char ch : entry) {
    if (ch != ' ') letters += ch;
  }
  return letters;
}

// A save keeps every letter typed into the spares, wherever the blanks stand, and the board it
// restores saves the same bytes again.
TEST(TenFramesRecord, EverySpareLetterComesBackThroughASave) {
  const struct {
    const char* first;  // frame 1's spares as typed (group REWOLFNUS)
    const char* second;
    const char* field;  // the saved spare field, trimmed
  } cases[] = {
      {"F LOWS   ", "RUNE     ", "FLOWS RUNE"},
      {"FLOWS    ", "RU N E   ", "FLOWS RUNE"},
      {"F LOWS   ", "R UNE    ", "FLOWS RUNE"},
      {"F L O W S", "R U N E  ", "FLOWS RUNE"},  // 17 characters as typed
      {"  W O L F", "R U N E S", "WOLF RUNES"},
      {"RU      N", "FLOWS    ", "RUN FLOWS"},  // a letter pushed to position g by Ins
      {"F LOWS   ", "         ", "FLOWS"},       // spare 1 alone comes back as spare 2
  };
  for (const auto& c : cases) {
    Board12 b = Parsed();
    b.entries[2] = c.first;
    b.entries[3] = c.second;
    const std::string save = playrb::PackSave12(b);
    EXPECT_EQ(save.substr(30, 16), Pad(c.field, 16)) << c.first << "|" << c.second;
    Board12 back = Parsed();
    playrb::ApplySave12(save, back);
    EXPECT_EQ(LettersOf(back.entries[2] + back.entries[3]), LettersOf(b.entries[2] + b.entries[3]))
        << c.first << "|" << c.second;
    // (A lone spare 1 saves again as spare 2, a blank before it.)
    EXPECT_EQ(lib::StrTrimAlias(playrb::PackSave12(back).substr(30, 16)), c.field)
        << c.first << "|" << c.second;
  }
}

TEST(TenFramesLetters, SparesShareTheGroupAndEveryPositionCounts) {
  Board12 b = Parsed();  // frame 1 group REWOLFNUS
  b.entries[2] = "FLOWS    ";
  b.entries[3] = "RU      N";  // N pushed to position g by Ins
  const playrb::Usage12 spare = playrb::MarkUsedLetters12(b, 3);
  EXPECT_EQ(spare.available, " E       ");
  EXPECT_EQ(spare.flags, "202222222");
  const playrb::Usage12 strike = playrb::MarkUsedLetters12(b, 1);
  EXPECT_EQ(strike.available, "REWOLFNUS");

  Cursor12 c{3, 3};
  playrb::LetterResult12 r = playrb::TypeLetter12(b, c, 'N');  // the one N is in use: refused
  EXPECT_FALSE(r.changed);
  EXPECT_EQ(r.key, 'N');
  r = playrb::TypeLetter12(b, c, 'E');
  EXPECT_TRUE(r.changed);
  EXPECT_EQ(b.entries[3], "RUE     N");
  EXPECT_EQ(r.key, lib::kKeyRight);
  r = playrb::TypeLetter12(b, c, 'E');  // the only E is used, but the cursor is on it: it moves on
  EXPECT_FALSE(r.changed);
  EXPECT_EQ(r.key, lib::kKeyRight);
}

TEST(TenFramesLetters, AskPlacesOrMovesTheRightLetter) {
  Board12 b = Parsed();
  Cursor12 c{1, 1};
  const int ask = lib::kKeyF8;
  const playrb::LetterResult12 placed = playrb::AskLetter12(b, c, ask);
  EXPECT_TRUE(placed.changed);
  EXPECT_EQ(placed.key, lib::kKeyRight);
  EXPECT_EQ(b.entries[1], "S        ");
  const playrb::LetterResult12 right = playrb::AskLetter12(b, c, ask);
  EXPECT_FALSE(right.changed) << "already right";
  EXPECT_EQ(right.key, ask) << "the cursor stays";
  b.entries[1] = "UNS      ";  // the S is used in the wrong place
  c.pos = 1;
  EXPECT_TRUE(playrb::AskLetter12(b, c, ask).changed);
  EXPECT_EQ(b.entries[1], "SN       ");
  // Spares: the letter is taken from where spare 2 holds it wrongly.
  b.entries[2] = "         ";
  b.entries[3] = "SRUNE    ";
  b.entries[1] = "         ";
  c = Cursor12{2, 5};  // FLOWS: position 5 wants the S
  EXPECT_TRUE(playrb::AskLetter12(b, c, ask).changed);
  EXPECT_EQ(b.entries[2], "    S    ");
  EXPECT_EQ(b.entries[3], " RUNE    ");
}

TEST(TenFramesCursor, MovesAndTheBlankBackOff) {
  // A move to another word or to the word's end spends the key (0) and backs off a blank; the
  // other keys go on as they came and leave the cursor on a blank.
  const struct {
    int slot, pos, key;
    const char* entryAfter;  // the entry of the slot the cursor lands in
    int toSlot, toPos;
    int follows;
  } cases[] = {
      {1, 1, lib::kKeyUp, "         ", 30, 1, 0},
      {5, 4, lib::kKeyUp, "ABCDEFGHI", 4, 4, 0},   // on a letter: the position stays
      {30, 4, lib::kKeyDown, "         ", 1, 1, 0},
      {1, 5, lib::kKeyReturn, "ABC      ", 2, 3, 0},   // backs off to the last letter
      {1, 1, lib::kKeyLeft, "         ", 1, 9, lib::kKeyLeft},
      {2, 8, lib::kKeyRight, "         ", 2, 1, lib::kKeyRight},    // a spare has g - 1 cells
      {2, 3, lib::kKeyRight, "         ", 2, 4, lib::kKeyRight},
      {2, 5, lib::kKeyHome, "         ", 2, 1, lib::kKeyHome},
      {2, 3, lib::kKeyEnd, "ABCD     ", 2, 4, 0},
      {7, 3, lib::kKeyCtrlHome, "         ", 1, 1, lib::kKeyCtrlHome},
      {7, 3, lib::kKeyCtrlEnd, "         ", 30, 1, 0},
      {7, 3, lib::kKeyCtrlEnd, "ABCDEFGHI", 30, 9, 0},  // position g, past a spare's cells
      {4, 3, lib::kKeyTab, "         ", 19, 1, lib::kKeyTab},
      {19, 3, lib::kKeyShiftTab, "         ", 4, 1, lib::kKeyShiftTab},
      {20, 3, lib::kKeyCtrlLeft, "         ", 5, 1, lib::kKeyCtrlLeft},
      {5, 3, lib::kKeyCtrlRight, "         ", 20, 1, lib::kKeyCtrlRight},
      {20, 3, lib::kKeyCtrlUp, "         ", 16, 1, lib::kKeyCtrlUp},
      {7, 3, lib::kKeyCtrlDown, "         ", 15, 1, lib::kKeyCtrlDown},
  };
  for (const auto& c : cases) {
    Board12 b = Parsed();
    b.entries[c.toSlot] = c.entryAfter;
    Cursor12 cursor{c.slot, c.pos};
    EXPECT_EQ(playrb::MoveCursor12(b, cursor, c.key), c.follows) << "key " << c.key;
    EXPECT_EQ(cursor.slot, c.toSlot) << "key " << c.key << " from " << c.slot;
    EXPECT_EQ(cursor.pos, c.toPos) << "key " << c.key << " from " << c.slot;
  }
  Board12 b = Parsed();
  b.entries[1] = "SUNFLOWER";
  Cursor12 c{1, 3};
  playrb::MoveCursor12(b, c, lib::kKeyBackspace);
  EXPECT_EQ(b.entries[1], "SNFLOWER ");
  EXPECT_EQ(c.pos, 2);
  playrb::MoveCursor12(b, c, lib::kKeySpace);
  EXPECT_EQ(b.entries[1], "S NFLOWER");
  playrb::MoveCursor12(b, c, lib::kKeyDel);
  EXPECT_EQ(b.entries[1], "SNFLOWER ");
}

// The solved test over a board of the answers with some entries changed: every strike right,
// spares count whatever their words, but only as two runs of letters that are their group's
// letters; the fuzzers' question (a whole board) agrees with it.
TEST(TenFramesRules, SolvedWhenStrikesAreRightAndSparesHoldTheirGroup) {
  const struct {
    const char* what;
    std::vector<std::pair<int, const char*>> entries;  // (slot, entry) over the answers
    shell::SolvedState state;
    bool whole;
  } cases[] = {
      {"the answers", {}, shell::SolvedState::kSolved, true},
      {"spares of 4 and 5 letters, other words", {{2, "WOLF     "}, {3, "RUNES    "}}, shell::SolvedState::kSolved, true},
      {"spares of 4 and 4 letters", {{2, "WOLF     "}, {3, "RUNE     "}}, shell::SolvedState::kOpen, false},
      {"outer blanks", {{2, " FLOWS   "}}, shell::SolvedState::kSolved, true},
      {"nine long, S never used", {{2, "FLO W    "}}, shell::SolvedState::kOpen, false},
      {"a blank inside spare 2", {{3, "RU NE    "}}, shell::SolvedState::kOpen, false},
      {"RUNE + FLOWR: R twice, no S", {{2, "FLOWR    "}}, shell::SolvedState::kOpen, false},
      {"ten letters", {{2, "FLOWSR   "}}, shell::SolvedState::kOpen, false},
      {"a whole strike, not the answer", {{1, "SUNFLOWRE"}}, shell::SolvedState::kWrong, true},
      {"a blank inside a strike", {{1, "SUNF OWER"}}, shell::SolvedState::kWrong, false},
      {"a strike a letter short", {{1, "SUNFLOWE "}}, shell::SolvedState::kOpen, false},
  };
  for (const auto& c : cases) {
    Board12 b = Parsed();
    for (int s = 1; s <= 30; ++s) b.entries[s] = b.answers[s];
    for (const auto& [slot, entry] : c.entries) b.entries[slot] = entry;
    EXPECT_EQ(playrb::Evaluate12(b), c.state) << c.what;
    EXPECT_EQ(playrb::UnfinishedBoard12(b).empty(), c.whole) << c.what;
  }
  // A wrong strike shows the letters that differ.
  Board12 b = Parsed();
  for (int s = 1; s <= 30; ++s) b.entries[s] = b.answers[s];
  b.entries[4] = "RAINDROSP";
  EXPECT_EQ(playrb::WrongStrikeLetters12(b), (std::vector<std::pair<int, int>>{{4, 8}, {4, 9}}));

  // The engine answers the fuzzers by the same rule.
  b.entries[4] = b.answers[4];
  std::string save = playrb::PackSave12(b);
  save.replace(30, 16, Pad("FLOWS RU NE", 16));
  testsupport::EngineHarness h(playrb::ProgramB(), playrb::kTenFramesRow, "12",
                               MakeRecord12(NineLetterFrames()), save);
  ASSERT_TRUE(h.Parsed());
  EXPECT_EQ(h.engine().Evaluate(), shell::SolvedState::kOpen);
  EXPECT_NE(h.engine().UnfinishedBoard(), "");
  shell::Pass pass;
  h.engine().Complete(h.ctx(), pass);
  EXPECT_EQ(h.engine().UnfinishedBoard(), "");
}

TEST(TenFramesLayout, GroupAndLabelTables) {
  for (int g = 9; g <= 15; ++g) EXPECT_EQ(playrb::GroupPlaces12(g).size(), static_cast<std::size_t>(g));
  EXPECT_EQ(playrb::GroupPlaces12(11)[6].dx, -85);   // 39 apart in the middle row
  EXPECT_EQ(playrb::GroupPlaces12(11)[7].dx, -46);
  EXPECT_EQ(playrb::LabelPlace12(15).advance, 8);
  EXPECT_EQ(playrb::LabelPlace12(13).d, 32);
  EXPECT_EQ(playrb::LetterCellWidth12(13), 22);
  EXPECT_EQ(playrb::LetterCellWidth12(14), 20);
  EXPECT_EQ(playrb::SlotY12(1), 52);
  EXPECT_EQ(playrb::SlotY12(17), 97);
  EXPECT_EQ(playrb::SlotY12(30), 691);
}

const std::string kName = "122FRAME";

// Frame 1's group letter i stands at (150 + dx, 52 + dy), 16 x 24 pixels at most.
int GroupLetterColour(int g, int i, int colour, int frameX = 150, int frameY = 52) {
  const playrb::GroupPlace p = playrb::GroupPlaces12(g)[static_cast<std::size_t>(i)];
  return CountColour(frameX + p.dx, frameY + p.dy, frameX + p.dx + 15, frameY + p.dy + 23, colour);
}

TEST(TenFramesEngine, WholeBoardBeforeTheFirstKeyAndTypedLettersSaved) {
  PlayDir dir;
  dir.WritePuzzle(kName, MakeRecord12(NineLetterFrames()));
  EXPECT_EQ(RunB(dir, "12", "").status, 3);
  for (int i = 0; i < 9; ++i) EXPECT_GT(GroupLetterColour(9, i, 10), 10) << i;  // frame 1 green
  EXPECT_GT(GroupLetterColour(9, 0, 15, 662, 52), 10);  // frame 6 white
  EXPECT_GT(GroupLetterColour(9, 0, 15, 150, 616), 10);  // frame 5 white
  EXPECT_EQ(Pixel(100, 750), 6);  // the band
  EXPECT_EQ(Pixel(512, 400), 6);  // the divider
  EXPECT_GT(CountColour(150 + 12 * 22 - 32, 59, 150 + 12 * 22 + 20, 75, 9), 10);  // "Strike"

  EXPECT_EQ(RunB(dir, "12", "s u x F2").status, 3);
  const std::string save = ReadSave(dir, kName);
  ASSERT_EQ(save.size(), 460u);
  EXPECT_EQ(save.substr(0, 46), std::string(15, ' ') + Pad("SU", 15) + Pad(" ", 16));
  EXPECT_GT(CountColour(150, 52, 150 + 2 * 22, 52 + 24, 10), 50);
  // Group letters S (index 8 of REWOLFNUS) and U (7) are now red.
  EXPECT_GT(GroupLetterColour(9, 8, 12), 10);
  EXPECT_GT(GroupLetterColour(9, 7, 12), 10);
  EXPECT_EQ(GroupLetterColour(9, 0, 12), 0);
}

TEST(TenFramesEngine, MovingOnRecoloursOnlyTwoGroups) {
  PlayDir dir;
  dir.WritePuzzle(kName, MakeRecord12(NineLetterFrames()));
  RunB(dir, "12", "Down Down Down");  // slot 4: frame 2
  EXPECT_EQ(GroupLetterColour(9, 0, 10), 0);
  EXPECT_GT(GroupLetterColour(9, 0, 15), 10);
  EXPECT_GT(GroupLetterColour(9, 0, 10, 150, 193), 10);
}

TEST(TenFramesEngine, Type23CompletedShowsTheEndTableAndDeletesFiles) {
  PlayDir dir;
  std::vector<Frame12> frames;
  for (const char* s : {"THUNDERSTORM", "STRAWBERRIES", "WATERCOLOURS", "GRASSHOPPERS",
                        "SCREWDRIVERS", "PAPERWEIGHTS", "FIREFIGHTERS", "HOUSEKEEPERS",
                        "BUTTERSCOTCH", "CANDLESTICKS"}) {
    const std::string strike = s;
    frames.push_back({strike, strike, strike.substr(0, 5), strike.substr(5)});
  }
  dir.WritePuzzle("238SPARE", MakeRecord12(frames));
  dir.WriteSave("238SPARE", std::string(460, ' '));
  EXPECT_EQ(RunB(dir, "23", "F6 y").status, 3);
  EXPECT_FALSE(dir.Exists("238SPARE.PUZ"));
  EXPECT_FALSE(dir.Exists("238SPARE.SAV"));
  EXPECT_EQ(Pixel(339, 400), 6);  // the end table's dividers
  EXPECT_EQ(Pixel(684, 400), 6);
  EXPECT_GT(CountColour(0, 125, 338, 160, 10), 50);   // the first strike
  EXPECT_GT(CountColour(341, 125, 682, 160, 11), 50);  // our spares
  EXPECT_GT(CountColour(0, 725, 1023, 767, 14), 200);  // the banner
}

TEST(TenFramesEngine, FilledBoardWithAWrongStrikeShowsItsLettersRed) {
  PlayDir dir;
  dir.WritePuzzle(kName, MakeRecord12(NineLetterFrames()));
  std::string save = PlayDir::ReadFile(dir.play() / (kName + ".PUZ")).value_or("");
  Board12 b = Parsed();
  for (int s = 1; s <= 30; ++s) b.entries[s] = b.answers[s];
  b.entries[1] = "SUNFLOWRE";
  dir.WriteSave(kName, playrb::PackSave12(b));
  RunB(dir, "12", "Home");
  EXPECT_GT(CountColour(150 + 7 * 22, 52, 150 + 9 * 22, 76, 12), 20);
  EXPECT_EQ(CountColour(150, 52, 150 + 7 * 22 - 1, 76, 12), 0);
  EXPECT_TRUE(dir.Exists(kName + ".PUZ"));
}

// Every strike right and spares of the right lengths made of letters no group holds: the game
// stays open with both files; Complete ends it.
TEST(TenFramesEngine, ASaveOfSparesNoHandCouldTypeIsNoSolvedGame) {
  PlayDir dir;
  dir.WritePuzzle(kName, MakeRecord12(NineLetterFrames()));
  Board12 b = Parsed();
  for (int s = 1; s <= 30; ++s) b.entries[s] = b.answers[s];
  for (int f = 1; f <= 10; ++f) b.entries[3 * f - 1] = "QQQQ     ", b.entries[3 * f] = "QQQQQ    ";
  dir.WriteSave(kName, playrb::PackSave12(b));
  RunB(dir, "12", "Home F2");
  EXPECT_TRUE(dir.Exists(kName + ".PUZ"));
  EXPECT_EQ(ReadSave(dir, kName).substr(30, 16), std::string(16, ' '));
  RunB(dir, "12", "F6 y");
  EXPECT_FALSE(dir.Exists(kName + ".PUZ"));
  EXPECT_FALSE(dir.Exists(kName + ".SAV"));
}

// Every strike and the other frames right from a save; frame 1's spares typed on sample
// 122FRAME (group OWELFSRUN). A blank inside a spare leaves a letter of the group out.
TEST(TenFramesEngine, SparesWithABlankInsideKeepTheGameOpen) {
  const std::string record = playra_test::SampleRecord("122FRAME.PUZ");
  Board12 b;
  ASSERT_EQ(playrb::ParsePuzzle12(record, b), playrb::RecordFault12::kNone);
  for (int s = 4; s <= 30; ++s) b.entries[s] = b.answers[s];
  const struct {
    const char* script;
    bool ends;
  } cases[] = {
      {"S U N F L O W E R Down F L O Right W Down R U N E", false},
      {"S U N F L O W E R Down F L O W Down R U N E S", true},
  };
  for (const auto& c : cases) {
    PlayDir dir;
    dir.WritePuzzle(kName, record);
    dir.WriteSave(kName, playrb::PackSave12(b));
    RunB(dir, "12", c.script);
    EXPECT_EQ(dir.Exists(kName + ".PUZ"), !c.ends) << c.script;
    EXPECT_EQ(dir.Exists(kName + ".SAV"), !c.ends) << c.script;
  }
}

// Blanks typed inside the spares: the save keeps every letter, and the game restored from it
// saves the same bytes again.
TEST(TenFramesEngine, ASaveKeepsEverySpareLetterTyped) {
  const struct {
    const char* name;
    const char* type;
    const char* script;  // frame 1's spares, then Save
    const char* field;
  } cases[] = {
      {"238SPARE", "23",
       "Down T Right Right H Right Right U Right Right N Down D E R S T O R M F2", "THUN DERSTORM"},
      {"122FRAME", "12",
       "Down F L O W S Home Right Space Down R U N E Home Right Space F2", "FLOWS RUNE"},
  };
  for (const auto& c : cases) {
    PlayDir dir;
    dir.WritePuzzle(c.name, playra_test::SampleRecord(std::string(c.name) + ".PUZ"));
    RunB(dir, c.type, c.script);
    const std::string save = ReadSave(dir, c.name);
    ASSERT_EQ(save.size(), 460u) << c.name;
    EXPECT_EQ(save.substr(30, 16), Pad(c.field, 16)) << c.name;
    RunB(dir, c.type, "Home F2");
    EXPECT_EQ(ReadSave(dir, c.name), save) << c.name;
  }
}

// The pixels of a slot's word row: its cells and the place past them, where a letter an insert
// pushed out of a spare's last cell is drawn.
std::vector<int> WordRowPixels(int slot, int g) {
  const int x = playrb::SlotX12(slot);
  const int y = playrb::SlotY12(slot);
  return playra_test::RegionPixels(x, y, x + g * playrb::LetterCellWidth12(g) - 1, y + 23);
}

// The answers of every slot but the spares of frames 1 and 2.
std::string SaveWithTwoFramesOfSparesOpen(const std::string& record) {
  Board12 b;
  EXPECT_EQ(playrb::ParsePuzzle12(record, b), playrb::RecordFault12::kNone);
  for (int s = 1; s <= 30; ++s) b.entries[s] = b.answers[s];
  for (int s : {2, 3, 5, 6}) b.entries[s] = std::string(9, ' ');
  return playrb::PackSave12(b);
}

// Ins and Space at the first and a middle place of a full spare (g - 1 letters of group
// OWELFSRUN), the other spare empty (the freed place then takes the last letter, R) or holding
// the R; Space pushing spare 2's R past its cells for the S; and Give on a record whose spare
// answer is one word of g letters. Each edit pushes a letter to place g, past the g - 1 cells a
// spare underlines, and the screen shows it there. Every letter comes back through a save in its
// order: the letters of a lone spare are saved as spare 2, a blank before them (a lone spare 1 so
// comes back as spare 2); restored, every save but such a spare 1's saves the same bytes again
// and shows the spare as it was, and a third save is always the second. With every other slot
// right from a save but frame 2's spares, giving those after the restore ends the game.
TEST(TenFramesEngine, EverySpareEditComesBackThroughASave) {
  struct Edit {
    std::string what;
    std::string record;
    std::string script;
    int slot;           // the spare edited
    std::string field;  // the saved spare field, trimmed
    bool alone;         // one spare holds every letter
    bool moves;         // that spare is spare 1: it comes back as spare 2
  };
  std::vector<Edit> edits;
  const std::string frame = playra_test::SampleRecord("122FRAME.PUZ");
  for (const int spare : {1, 2}) {
    for (const bool middle : {false, true}) {
      for (const char* key : {"Ins", "Space"}) {
        for (const bool otherHoldsR : {false, true}) {
          std::string script = spare == 1 ? "Down " : "Down Down ";
          if (otherHoldsR && spare == 2) script = "Down R Down ";
          script += "S U N F L O W E ";
          if (otherHoldsR && spare == 1) script += "Down R Up ";
          script += middle ? "Home Right Right Right Right " : "Home ";
          script += std::string(key) + (otherHoldsR ? "" : " R");
          std::string field = middle ? "SUNFRLOWE" : "RSUNFLOWE";
          if (otherHoldsR) field = spare == 1 ? "SUNFLOWE R" : "R SUNFLOWE";
          edits.push_back({"spare " + std::to_string(spare) + (middle ? ", middle place, " : ", first place, ") +
                               key + (otherHoldsR ? ", the other spare holding R" : ", the other spare empty"),
                           frame, script, spare + 1, field, !otherHoldsR, spare == 1 && !otherHoldsR});
        }
      }
    }
  }
  edits.push_back({"spare 2, first place, Space pushing the R out for the S", frame,
                   "Down Down U N F L O W E R Home Space S", 3, "SUNFLOWER", true, false});
  std::vector<Frame12> oneWord = NineLetterFrames();
  oneWord[0].spare1 = "";
  oneWord[0].spare2 = "SUNFLOWER";
  edits.push_back({"Give of a one-word spare", MakeRecord12(oneWord), "Down F7", 3, "SUNFLOWER", true, false});

  for (const Edit& e : edits) {
    SCOPED_TRACE(e.what);
    PlayDir dir;
    dir.WritePuzzle(kName, e.record);
    dir.WriteSave(kName, SaveWithTwoFramesOfSparesOpen(e.record));
    RunB(dir, "12", e.script + " F2 C-Home");  // the cursor off the spare for its pixels
    const std::vector<int> shown = WordRowPixels(e.slot, 9);
    const int x = playrb::SlotX12(e.slot);
    const int y = playrb::SlotY12(e.slot);
    EXPECT_GT(CountColour(x + 8 * 22, y, x + 9 * 22 - 1, y + 23, 10), 10) << "no letter at place g";
    const std::string first = ReadSave(dir, kName);
    ASSERT_EQ(first.size(), 460u);
    EXPECT_EQ(lib::StrTrimAlias(first.substr(30, 16)), e.field);

    RunB(dir, "12", "F2");
    const std::string second = ReadSave(dir, kName);
    EXPECT_EQ(second.substr(30, 16), Pad((e.alone ? " " : "") + e.field, 16));
    if (!e.moves) {
      EXPECT_EQ(second, first);
    }
    if (e.alone && !e.moves) {
      EXPECT_TRUE(WordRowPixels(e.slot, 9) == shown) << "the spare shows other letters after the restore";
    }
    RunB(dir, "12", "F2");
    EXPECT_EQ(ReadSave(dir, kName), second);

    RunB(dir, "12", "Down Down Down Down F7");
    EXPECT_FALSE(dir.Exists(kName + ".PUZ"));
    EXPECT_FALSE(dir.Exists(kName + ".SAV"));
  }
}

TEST(TenFramesEngine, GroupSizeOutOfRangeIsRefused) {
  PlayDir dir;
  std::vector<Frame12> frames = NineLetterFrames();
  frames[0] = {"ABCDEFGH", "ABCDEFGH", "ABCD", "EFGH"};
  dir.WritePuzzle("121EIGHT", MakeRecord12(frames));
  EXPECT_EQ(RunB(dir, "12", "Space").program, "CPU.EXE");
}

}  // namespace
}  // namespace playrb_test
