// The clue engines in PLAYR-C on the headless machine: key scripts, the saved game's bytes,
// the deletion of a solved puzzle and the pixels of its end; and the pass order faults.
#include <gtest/gtest.h>

#include "../clues/clue_records.h"
#include "lib/keyboard.h"
#include "playr-c/clues/clue_play.h"
#include "playr-c/program_c.h"
#include "support/engine_harness.h"
#include "support/play_dir.h"
#include "support/screen_probe.h"

namespace {

using playra_test::CountColour;
using playra_test::PlayDir;
using playra_test::Pixel;
using playra_test::TailFor;
using playrc_test::Record08;
using playrc_test::Record16;

const std::string kSmall16 = Record16("A BAD COT", {{"BAD", "b"}, {"CAB", "c"}, {"TO", "t"}});

platform::ProgramEnd PlayC(PlayDir& dir, std::string_view script, std::string_view type) {
  return dir.Run(playrc::ProgramC(), script, TailFor(type));
}

TEST(ClueSentenceEngine, SolvingDeletesBothFilesAndShowsTheBannerFrom726) {
  PlayDir dir;
  dir.WritePuzzle("161SMALL", kSmall16);
  dir.WriteSave("161SMALL", std::string(1360, ' '));
  EXPECT_EQ(PlayC(dir, "b a d c a b t o", "16").status, 3);  // the solved state waits
  EXPECT_FALSE(dir.Exists("161SMALL.PUZ"));
  EXPECT_FALSE(dir.Exists("161SMALL.SAV"));
  EXPECT_EQ(Pixel(3, 726), 2);
  EXPECT_EQ(Pixel(1020, 767), 2);
  EXPECT_EQ(Pixel(3, 725), 4);  // the bar starts one row lower than in the other programs
  EXPECT_EQ(CountColour(0, 33, 1023, 500, 3), 0);  // the numbers are hidden
}

TEST(ClueSentenceEngine, SaveHoldsTheRowsAndTheWords) {
  PlayDir dir;
  dir.WritePuzzle("161SMALL", kSmall16);
  EXPECT_EQ(PlayC(dir, "b a PgDn Right Right o F2", "16").status, 3);
  const std::string save = *PlayDir::ReadFile(dir.play() / "161SMALL.SAV");
  ASSERT_EQ(save.size(), 1360u);
  // B and A typed in the word list (CAB's A and B share the numbers); O typed in the sentence
  // fills TO's O.
  EXPECT_EQ(save.substr(0, 80), "A B    O " + std::string(71, ' '));
  EXPECT_EQ(save.substr(80, 80), "BA" + std::string(78, ' '));
  EXPECT_EQ(save.substr(160, 80), " AB" + std::string(77, ' '));
  EXPECT_EQ(save.substr(240, 80), " O" + std::string(78, ' '));
  EXPECT_EQ(save.substr(320), std::string(1040, ' '));
  EXPECT_GT(CountColour(0, 33, 1023, 500, 3), 0);  // numbers while playing
}

// A full but wrong board: Backspace moves left and the next pass erases there, although the
// solved test shows the errors in between.
TEST(ClueSentenceEngine, BackspaceOnAFullWrongBoardStillErases) {
  testsupport::EngineHarness h(playrc::ProgramC(), playrc::kClueSentenceRow, "16", kSmall16);
  ASSERT_TRUE(h.Parsed());
  for (int key : {'b', 'a', 'd', 'c', 'a', 'b', 't', 'x'}) h.Key(key);
  auto& engine = dynamic_cast<playrc::ClueEngine&>(h.engine());
  ASSERT_EQ(engine.Board().playerWords[2], "TX");
  EXPECT_EQ(engine.Evaluate(), shell::SolvedState::kWrong);
  h.Key(lib::kKeyBackspace);
  EXPECT_EQ(engine.Cursor().square, 8);
  h.Key(lib::kKeyF11);  // any key: the erase comes first
  EXPECT_EQ(engine.Board().playerWords[2], "T ");
  EXPECT_EQ(engine.Board().playerRows[0], "A B D C T");  // no word carries the second A
}

TEST(ClueSentenceEngine, SpaceBlanksAndMovesDelStaysF7MovesToTheNextWord) {
  testsupport::EngineHarness h(playrc::ProgramC(), playrc::kClueSentenceRow, "16", kSmall16);
  auto& engine = dynamic_cast<playrc::ClueEngine&>(h.engine());
  h.Key('b');
  h.Key(lib::kKeyLeft);
  h.Key(' ');
  EXPECT_EQ(engine.Board().playerWords[0], "   ");
  EXPECT_EQ(engine.Cursor().square, 2);
  h.Key('a');
  h.Key(lib::kKeyLeft);
  h.Key(lib::kKeyDel);
  EXPECT_EQ(engine.Board().playerWords[0], "   ");
  EXPECT_EQ(engine.Board().playerWords[1], "   ");
  EXPECT_EQ(engine.Cursor().square, 2);
  h.Key(lib::kKeyF7);  // the word is given and the cursor goes on to the next word
  EXPECT_EQ(engine.Board().playerWords[0], "BAD");
  EXPECT_EQ(engine.Cursor().square, 4);
}

TEST(ClueQuotationEngine, FreshSaveKeepsItsFirstBytesNul) {
  PlayDir dir;
  const std::string record = Record08(playrc_test::kQuotation08, playrc_test::Answers08());
  dir.WritePuzzle("081QUOTE", record);
  EXPECT_EQ(PlayC(dir, "a l F2", "08").status, 3);
  const std::string save = *PlayDir::ReadFile(dir.play() / "081QUOTE.SAV");
  ASSERT_EQ(save.size(), 6240u);
  EXPECT_EQ(save.substr(0, 2208), std::string(2208, '\0'));
  EXPECT_EQ(save.substr(2208, 112), "AL" + std::string(110, ' '));
  EXPECT_EQ(save.substr(2208 + 112 * 15), std::string(112 * 21, ' '));
  // Read back, the quotation is rebuilt from the words: A and L stand in row 1.
  EXPECT_EQ(PlayC(dir, "Ctrl-PgDn PgDn F2", "08").status, 3);
  EXPECT_EQ(PlayDir::ReadFile(dir.play() / "081QUOTE.SAV")->substr(2208, 2), "AL");
}

TEST(ClueQuotationEngine, CompleteShowsTheAuthorAndDeletesTheFiles) {
  PlayDir dir;
  dir.WritePuzzle("081QUOTE", Record08(playrc_test::kQuotation08, playrc_test::Answers08()));
  EXPECT_EQ(PlayC(dir, "F6 y", "08").status, 3);
  EXPECT_FALSE(dir.Exists("081QUOTE.PUZ"));
  EXPECT_EQ(Pixel(3, 740), 2);
  EXPECT_GT(CountColour(0, 55, 1023, 90, 14), 0);   // the author line
  EXPECT_GT(CountColour(0, 55, 1023, 90, 10), 0);   // "Author :" over it
  EXPECT_GT(CountColour(0, 105, 1023, 140, 12), 0); // the work
  EXPECT_EQ(CountColour(0, 33, 1023, 439, 11), 0);  // the clue window and cursor are gone
}

TEST(ClueQuotationEngine, UnplayableRecordIsRefusedAndTheProgramLeaves) {
  PlayDir dir;
  std::vector<std::string> eleven = playrc_test::Answers08();
  eleven.resize(11);
  dir.WritePuzzle("081SHORT", Record08(playrc_test::kQuotation08, eleven));
  const platform::ProgramEnd end = PlayC(dir, "Space", "08");
  EXPECT_EQ(end.program, "CPU.EXE");
  EXPECT_TRUE(dir.Exists("081SHORT.PUZ"));
}

TEST(ProgramC, DispatchesItsFourCodesAndLeavesOnAnyOther) {
  PlayDir dir;
  EXPECT_EQ(PlayC(dir, "", "15").program, "CPU.EXE");
  EXPECT_EQ(PlayC(dir, "", "03").program, "CPU.EXE");
  for (std::string_view type : {"16", "08", "05", "24"}) {
    // No puzzle of the type: the list says so and waits for a key.
    EXPECT_EQ(PlayC(dir, "", type).status, 3) << type;
  }
}

}  // namespace
