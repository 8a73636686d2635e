// The clue engines in PLAYR-C on the headless machine: key scripts, the saved game's bytes,
// the deletion of a solved puzzle and the pixels of its end; and the pass order faults.
#include <gtest/gtest.h>

#include "../clues/clue_records.h"
#include "lib/keyboard.h"
#include "playr-c/clues/clue_play.h"
#include "playr-c/clues/clue_sentence_record.h"
#include "playr-c/program_c.h"
#include "support/engine_harness.h"
#include "support/play_dir.h"
#include "support/sample_puzzles.h"
#include "support/screen_probe.h"

namespace {

using playra_test::CountColour;
using playra_test::PlayDir;
using playra_test::Pixel;
using playra_test::TailFor;
using playrc_test::Record08;
using playrc_test::Record16;

const std::string kSmall16 = Record16("A BAD COT", {{"BAD", "b"}, {"CAB", "c"}, {"TO", "t"}});
// The same puzzle with CAB's A carrying the sentence's second A: the words fill every letter.
const std::string kWhole16 =
    Record16("A BAD COT", {{"BAD", "b"}, {"CAB", "c"}, {"TO", "t"}}, {{2, 1, 4}, {5, 3, 2}, {7, 6}});

platform::ProgramEnd PlayC(PlayDir& dir, std::string_view script, std::string_view type) {
  return dir.Run(playrc::ProgramC(), script, TailFor(type));
}

TEST(ClueSentenceEngine, SolvingDeletesBothFilesAndShowsTheBannerFrom726) {
  PlayDir dir;
  dir.WritePuzzle("161SMALL", kWhole16);
  dir.WriteSave("161SMALL", std::string(1360, ' '));
  EXPECT_EQ(PlayC(dir, "b a d c a b t o", "16").status, 3);  // the solved state waits
  EXPECT_FALSE(dir.Exists("161SMALL.PUZ"));
  EXPECT_FALSE(dir.Exists("161SMALL.SAV"));
  EXPECT_EQ(Pixel(3, 726), 2);
  EXPECT_EQ(Pixel(1020, 767), 2);
  EXPECT_EQ(Pixel(3, 725), 4);  // the bar starts one row lower than in the other programs
  EXPECT_EQ(CountColour(0, 33, 1023, 500, 3), 0);  // the numbers are hidden
}

// The words alone do not end the game while the sentence shows otherwise: a sentence letter
// that no word carries waits for the player, and a save whose sentence disagrees with its
// right words keeps the game and both files; Complete fills both and ends it.
TEST(ClueSentenceEngine, TheGameEndsOnlyOverAWholeRightSentence) {
  const struct {
    const char* what;
    std::string record;
    std::string save;  // empty: none
    std::string keys;
  } cases[] = {
      {"the second A carried by no word", kSmall16, "", "b a d c a b t o"},
      {"a save of right words under a wrong sentence", kWhole16,
       playrc_test::Fit(playrc_test::Fit("Z ZZZ ZZZ", 80) + playrc_test::Fit("BAD", 80) +
                            playrc_test::Fit("CAB", 80) + playrc_test::Fit("TO", 80), 1360),
       "Right"},
  };
  for (const auto& c : cases) {
    PlayDir dir;
    dir.WritePuzzle("161SMALL", c.record);
    if (!c.save.empty()) dir.WriteSave("161SMALL", c.save);
    EXPECT_EQ(PlayC(dir, c.keys + " F2", "16").status, 3) << c.what;
    EXPECT_TRUE(dir.Exists("161SMALL.PUZ")) << c.what;
    EXPECT_TRUE(dir.Exists("161SMALL.SAV")) << c.what;
    PlayC(dir, "F6 y", "16");
    EXPECT_FALSE(dir.Exists("161SMALL.PUZ")) << c.what;
    EXPECT_FALSE(dir.Exists("161SMALL.SAV")) << c.what;
  }
}

// Each clue's leader runs on to the end of the clue width: on 161STICH (53 characters of 16
// pixels from x 23) the last full stop lies in the column that ends at x 870, and nothing of
// the clue is drawn past it.
TEST(ClueSentenceEngine, DotLeadersRunToTheClueWidth) {
  const auto samples = playra_test::SamplePuzzlesOf("161STICH");
  ASSERT_EQ(samples.size(), 1u);
  playrc::ClueSentence p;
  ASSERT_TRUE(playrc::ParseClueSentence(samples[0].record, p));
  const playrc::WordListLayout& l = p.layout.words;
  ASSERT_EQ(l.clueX, 23);
  ASSERT_EQ(l.charWidth, 16);
  ASSERT_EQ(l.clueWidth, 53);
  const int end = l.clueX + l.charWidth * l.clueWidth - 1;
  testsupport::EngineHarness h(playrc::ProgramC(), playrc::kClueSentenceRow, "16", samples[0].record);
  ASSERT_TRUE(h.Parsed());
  for (std::size_t i = 0; i < p.layout.wordY.size(); ++i) {
    const int y = p.layout.wordY[i] + 2;
    EXPECT_GT(CountColour(end - 15, y, end, y + 27, 15), 0) << "word " << i + 1;
    EXPECT_EQ(CountColour(end + 1, y, l.answerX - 5, y + 27, 15), 0) << "word " << i + 1;
  }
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
  testsupport::EngineHarness h(playrc::ProgramC(), playrc::kClueSentenceRow, "16", kWhole16);
  ASSERT_TRUE(h.Parsed());
  for (int key : {'b', 'a', 'd', 'c', 'a', 'b', 't', 'x'}) h.Key(key);
  auto& engine = dynamic_cast<playrc::ClueEngine&>(h.engine());
  ASSERT_EQ(engine.Board().playerWords[2], "TX");
  EXPECT_EQ(engine.Evaluate(), shell::SolvedState::kWrong);
  h.Key(lib::kKeyBackspace);
  EXPECT_EQ(engine.Cursor().square, 8);
  h.Key(lib::kKeyF11);  // any key: the erase comes first
  EXPECT_EQ(engine.Board().playerWords[2], "T ");
  EXPECT_EQ(engine.Board().playerRows[0], "A BAD C T");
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

// One key from square 1 of a fresh board: what the verb wrote, whether it says it changed the
// board, and where the key it hands on takes the cursor.
TEST(ClueSentenceEngine, EachVerbHandsOnTheKeyThatMovesTheCursor) {
  struct Case {
    int key;
    const char* word1;
    bool changed;
    int square;
  };
  const Case cases[] = {
      {'b', "B  ", true, 2},            // a letter, then Right
      {'[', "   ", true, 2},            // "[" acts as Space
      {lib::kKeySpace, "   ", true, 2},
      {lib::kKeyF8, "B  ", true, 2},    // the letter given, then Right
      {lib::kKeyF7, "BAD", true, 4},    // the word given, then on as Return
      {lib::kKeyReturn, "   ", false, 4},  // the next word
      {lib::kKeyDel, "   ", true, 1},   // blanks and stays
      {lib::kKeyIns, "   ", true, 1},
      {'1', "   ", false, 1},           // no entry, no move
      {lib::kKeyPgDn, "   ", false, 11},  // to the linked square of the sentence
  };
  for (const Case& c : cases) {
    testsupport::EngineHarness h(playrc::ProgramC(), playrc::kClueSentenceRow, "16", kSmall16);
    auto& engine = dynamic_cast<playrc::ClueEngine&>(h.engine());
    EXPECT_EQ(h.Key(c.key), shell::FrameAction::kContinue) << c.key;
    EXPECT_EQ(engine.Board().playerWords[0], c.word1) << c.key;
    EXPECT_EQ(h.pass().changed, c.changed) << c.key;
    EXPECT_EQ(engine.Cursor().square, c.square) << c.key;
  }
}

// F7 in the solution area gives the word at the cursor only: the first word of the solution
// does not bring the last with it, nor the last the first.
TEST(ClueEngines, GiveWordInTheSolutionAreaStopsAtItsEnds) {
  const std::string quotation =
      Record08(playrc_test::kQuotationEndToEnd08, playrc_test::AnswersEndToEnd08());
  struct Case {
    const shell::EngineRow& row;
    const char* type;
    const std::string& record;
    int end;            // Ctrl-Home or Ctrl-End after Page-Down
    const char* given;  // the solution's letters afterwards, row after row
  };
  const Case cases[] = {
      {playrc::kClueSentenceRow, "16", kSmall16, lib::kKeyCtrlHome, "A"},
      {playrc::kClueSentenceRow, "16", kSmall16, lib::kKeyCtrlEnd, "COT"},
      {playrc::kClueQuotationRow, "08", quotation, lib::kKeyCtrlHome, "A"},
      {playrc::kClueQuotationRow, "08", quotation, lib::kKeyCtrlEnd, "PIZZAS"},
  };
  for (const Case& c : cases) {
    testsupport::EngineHarness h(playrc::ProgramC(), c.row, c.type, c.record);
    ASSERT_TRUE(h.Parsed()) << c.type;
    for (int key : {lib::kKeyPgDn, c.end, lib::kKeyF7}) h.Key(key);
    std::string letters;
    for (const std::string& row : dynamic_cast<const playrc::ClueEngine&>(h.engine()).Board().playerRows) {
      for (char ch : row) {
        if (ch >= 'A' && ch <= 'Z') letters += ch;
      }
    }
    EXPECT_EQ(letters, c.given) << c.type << " key " << c.end;
  }
}

// The help window's topic list, which it draws in the font registered when it opens.
std::vector<int> TopicPanel() {
  std::vector<int> panel;
  for (int y = 0; y <= 500; ++y) {
    for (int x = 0; x <= 255; ++x) panel.push_back(Pixel(x, y));
  }
  return panel;
}

// In play the topics are in FontB. The solved banner leaves FontA, so help on the solved
// state's first key lists them in FontA; every later key of the solved state takes FontB again.
TEST(ClueSentenceEngine, HelpInTheSolvedStateListsItsTopicsInFontBAfterTheFirstKey) {
  PlayDir dir;
  dir.WritePuzzle("161SMALL", kSmall16);
  ASSERT_EQ(PlayC(dir, "F1", "16").status, 3);  // the script ends with help open
  const std::vector<int> inPlay = TopicPanel();
  struct Case {
    const char* afterSolving;
    bool asInPlay;
  };
  for (const Case& c : {Case{"F1", false}, Case{"x F1", true}, Case{"F1 F1 F1", true}}) {
    PlayDir solved;
    solved.WritePuzzle("161SMALL", kWhole16);
    ASSERT_EQ(PlayC(solved, std::string("b a d c a b t o ") + c.afterSolving, "16").status, 3);
    ASSERT_FALSE(solved.Exists("161SMALL.PUZ"));
    EXPECT_EQ(TopicPanel() == inPlay, c.asInPlay) << c.afterSolving;
  }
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
  EXPECT_EQ(PlayC(dir, "C-PgDn PgDn F2", "08").status, 3);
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
  std::vector<std::string> eleven = playrc_test::Answers08();
  eleven.resize(11);
  // PIZZA left out: its five quotation letters keep their numbers, but no answer carries them,
  // and the save, which holds only the words, would lose whatever was typed there.
  std::vector<std::string> noPizza = playrc_test::Answers08();
  noPizza.pop_back();
  for (const auto& answers : {eleven, noPizza}) {
    PlayDir dir;
    dir.WritePuzzle("081SHORT", Record08(playrc_test::kQuotation08, answers));
    const platform::ProgramEnd end = PlayC(dir, "Space", "08");
    EXPECT_EQ(end.program, "CPU.EXE") << answers.size();
    EXPECT_TRUE(dir.Exists("081SHORT.PUZ")) << answers.size();
  }
}

// A sentence square that no key can fill: the record is refused and the program leaves.
TEST(ClueSentenceEngine, SentenceWithACharacterNoKeyEntersIsRefused) {
  PlayDir dir;
  dir.WritePuzzle("161PADS", Record16("A B0D COT", {{"BAD", "b"}, {"CAB", "c"}, {"TO", "t"}}));
  const platform::ProgramEnd end = PlayC(dir, "Space", "16");
  EXPECT_EQ(end.program, "CPU.EXE");
  EXPECT_TRUE(dir.Exists("161PADS.PUZ"));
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
