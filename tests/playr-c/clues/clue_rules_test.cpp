// The clue machinery without pixels: the cursor tables of both types, the links between the
// word list and the solution, and the places where a slide or a search once never ended.
#include <gtest/gtest.h>

#include "clue_records.h"
#include "lib/keyboard.h"
#include "playr-c/clues/clue_quotation_record.h"
#include "playr-c/clues/clue_sentence_record.h"

namespace {

using namespace lib;
using namespace playrc;
using playrc_test::Record08;
using playrc_test::Record16;

ClueSentence Sentence(const std::string& record) {
  ClueSentence p;
  EXPECT_TRUE(ParseClueSentence(record, p));
  return p;
}

ClueQuotation Quotation(const std::string& record) {
  ClueQuotation p;
  EXPECT_TRUE(ParseClueQuotation(record, p));
  return p;
}

// Words BAD (squares 1-3), CAB (4-6), TO (7-8); sentence "A BAD COT" then squares 9 to 17.
const std::string kSmall16 = Record16("A BAD COT", {{"BAD", "b"}, {"CAB", "c"}, {"TO", "t"}});

struct MoveCase {
  int area;
  int from;
  int key;
  int to;
};

TEST(MoveCursorClue, WordListTable) {
  ClueSentence p = Sentence(Record16("A BAD CATO", {{"BAD", "b"}, {"CAB", "c"}, {"TO", "t"}}));
  const SentenceRules rules;
  const MoveCase cases[] = {
      {1, 3, kKeyUp, 8},          // BAD's D -> TO, clamped to its length
      {1, 8, kKeyDown, 2},        // TO's O -> BAD letter 2
      {1, 1, kKeyLeft, 8},        // first letter wraps to the last letter of the last word
      {1, 8, kKeyRight, 1},
      {1, 5, kKeyHome, 4},
      {1, 4, kKeyEnd, 6},
      {1, 2, kKeyCtrlLeft, 7},    // previous word wraps
      {1, 8, kKeyCtrlRight, 1},
      {1, 6, kKeyCtrlUp, 3},
      {1, 3, kKeyCtrlDown, 8},
      {1, 5, kKeyCtrlHome, 1},
      {1, 2, kKeyCtrlEnd, 8},
      {1, 2, kKeyCtrlPgDn, 2},    // no clue window in a sentence: nothing happens
      {1, 2, kKeyBackspace, 1},
  };
  for (const MoveCase& c : cases) {
    ClueCursor cursor{c.area, c.from};
    EXPECT_EQ(MoveCursorClue(p.board, rules, cursor, c.key), c.key) << "from " << c.from;
    EXPECT_EQ(cursor.square, c.to) << "from " << c.from << " key " << c.key;
  }
}

TEST(MoveCursorClue, SentenceAreaTable) {
  // 44 characters: split at the last blank at or before 27.
  const std::string sentence = "ONE TWO THREE FOUR FIVE SIX SEVEN EIGHT NINE";
  ClueSentence p = Sentence(Record16(sentence, {{"NOTE", "n"}, {"FIGHTS", "f"}, {"HUE", "h"}, {"VIX", "v"}, {"WR", "w"}}));
  ASSERT_EQ(p.board.RowCount(), 2);
  EXPECT_EQ(p.board.solutionRows[0], "ONE TWO THREE FOUR FIVE");
  EXPECT_EQ(p.board.solutionRows[1], "SIX SEVEN EIGHT NINE");
  const SentenceRules rules;
  const ClueBoard& b = p.board;
  const auto sq = [&](int row, int col) { return b.RowSquare(row, col); };
  const MoveCase cases[] = {
      {2, sq(1, 3), kKeyRight, sq(1, 5)},        // slides over the blank
      {2, sq(1, 5), kKeyLeft, sq(1, 3)},
      {2, sq(1, 23), kKeyRight, sq(2, 1)},        // row end: next row
      {2, sq(2, 20), kKeyRight, sq(1, 1)},        // last square wraps to the first
      {2, sq(1, 6), kKeyUp, sq(1, 6)},            // Up and Down do nothing in a sentence
      {2, sq(1, 6), kKeyDown, sq(1, 6)},
      {2, sq(1, 6), kKeyHome, sq(1, 1)},
      {2, sq(1, 6), kKeyEnd, sq(1, 23)},
      {2, sq(2, 5), kKeyCtrlUp, sq(1, 5)},
      {2, sq(1, 4 + 17), kKeyCtrlDown, sq(2, 20)},  // clamped to row 2's length, its last: left
      {2, sq(1, 6), kKeyCtrlRight, sq(1, 9)},     // the first letter after the next blank
      {2, sq(1, 21), kKeyCtrlRight, sq(2, 1)},    // the row ends first: column 1 of the next
      {2, sq(2, 18), kKeyCtrlRight, sq(1, 1)},    // wrapping
      {2, sq(1, 7), kKeyCtrlLeft, sq(1, 5)},      // start of the word under the cursor
      {2, sq(1, 5), kKeyCtrlLeft, sq(1, 1)},      // on a start: the previous word
      {2, sq(2, 1), kKeyCtrlLeft, sq(1, 20)},     // a row's start is a word's start
      {2, sq(1, 1), kKeyCtrlLeft, sq(2, 17)},     // from the first word to the last
      {2, sq(1, 2), kKeyCtrlHome, sq(1, 1)},
      {2, sq(1, 2), kKeyCtrlEnd, sq(2, 20)},
  };
  for (const MoveCase& c : cases) {
    ClueCursor cursor{c.area, c.from};
    MoveCursorClue(b, rules, cursor, c.key);
    EXPECT_EQ(cursor.square, c.to) << "from " << c.from << " key " << c.key;
  }
}

TEST(MoveCursorClue, TabFindsTheNextEmptyLetterOrStays) {
  ClueSentence p = Sentence(kSmall16);
  ClueBoard& b = p.board;
  const SentenceRules rules;
  b.playerWords = {"BA ", "CAB", "T "};
  ClueCursor cursor{1, 1};
  MoveCursorClue(b, rules, cursor, kKeyTab);
  EXPECT_EQ(cursor.square, 3);
  MoveCursorClue(b, rules, cursor, kKeyTab);
  EXPECT_EQ(cursor.square, 8);
  MoveCursorClue(b, rules, cursor, kKeyShiftTab);
  EXPECT_EQ(cursor.square, 3);
  b.playerWords = {"BAD", "CAB", "TO"};
  MoveCursorClue(b, rules, cursor, kKeyTab);
  EXPECT_EQ(cursor.square, 3);  // nothing empty: stays
}

TEST(ClueLinks, TypingInTheSentenceFillsEveryLinkedWordLetter) {
  ClueSentence p = Sentence(kSmall16);
  ClueBoard& b = p.board;
  // Sentence letter 1 is the "A" of "A BAD CAT": BAD's A and CAB's A carry number 1.
  const int a = b.RowSquare(1, 1);
  EXPECT_EQ(LinkedSquares(b, a), (std::vector<int>{2, 5, a}));
  WriteLinked(b, a, 'A');
  EXPECT_EQ(b.playerWords[0], " A ");
  EXPECT_EQ(b.playerWords[1], " A ");
  EXPECT_EQ(WordPartner(b, 2, a), 2);
  EXPECT_EQ(SolutionPartner(b, 1, 5), a);
  ClueCursor cursor{1, 5};
  SwitchArea(b, cursor);
  EXPECT_EQ(cursor.area, 2);
  EXPECT_EQ(cursor.square, a);
  SwitchArea(b, cursor);
  EXPECT_EQ(cursor.square, 2);  // back to the first word letter with that number
}

TEST(ClueLinks, GiveWordAndCompleteSolve) {
  ClueSentence p = Sentence(kSmall16);
  ClueBoard& b = p.board;
  GiveWord(b, 1, 4);
  EXPECT_EQ(b.playerWords[1], "CAB");
  EXPECT_EQ(b.playerRows[0], "A B   C  ");
  EXPECT_EQ(EvaluateClues(b), shell::SolvedState::kOpen);
  for (int s = 1; s <= b.wordSquares; ++s) GiveWordSquare(b, s);
  // The sentence's second A, which no word letter carries, is still empty: not solved yet.
  EXPECT_EQ(EvaluateClues(b), shell::SolvedState::kOpen);
  EXPECT_EQ(WrongSquares(b), (std::vector<int>{12}));
  GiveWordSquare(b, 12);
  EXPECT_EQ(EvaluateClues(b), shell::SolvedState::kSolved);
  b.playerWords[2] = "TX";
  EXPECT_EQ(EvaluateClues(b), shell::SolvedState::kWrong);
  EXPECT_EQ(WrongSquares(b), (std::vector<int>{8}));
  // A sentence letter that disagrees with the words it carries is wrong too.
  b.playerWords[2] = "TO";
  b.playerRows[0][8] = 'X';
  EXPECT_EQ(EvaluateClues(b), shell::SolvedState::kWrong);
}

// A sentence without a blank: the backward and forward walks of Give Word stop after a circle.
TEST(ClueLinks, GiveWordInASentenceWithoutABlankEnds) {
  ClueSentence p = Sentence(Record16("CABBAGE", {{"GAB", "g"}, {"ACE", "a"}}));
  GiveWord(p.board, 2, p.board.RowSquare(1, 3));
  EXPECT_EQ(p.board.playerRows[0], "CABBAGE");
  EXPECT_EQ(p.board.playerWords[0], "GAB");
}

// The letters of the solution area the player holds, row after row.
std::string SolutionLetters(const ClueBoard& b) {
  std::string letters;
  for (const std::string& row : b.playerRows) {
    for (char c : row) {
      if (c >= 'A' && c <= 'Z') letters += c;
    }
  }
  return letters;
}

// Give Word in the solution area gives the word around the cursor: the walks stop at a blank
// and at the first and last solution squares; a row end stops neither.
TEST(ClueLinks, GiveWordInTheSolutionEndsAtBlanksAndAtTheEnds) {
  const std::string twoLines = "ONE TWO THREE FOUR FIVE SIX SEVEN EIGHT NINE";
  const std::string twoLineRecord =
      Record16(twoLines, {{"NOTE", "n"}, {"FIGHTS", "f"}, {"HUE", "h"}, {"VIX", "v"}, {"WR", "w"}});
  const std::string quotation = Record08(playrc_test::kQuotationEndToEnd08, playrc_test::AnswersEndToEnd08());
  struct Case {
    const char* what;
    const std::string& record;
    int row, column;
    const char* given;
  };
  const Case cases[] = {
      {"first word of a sentence", kSmall16, 1, 1, "A"},  // not the last word too
      {"last word of a sentence", kSmall16, 1, 9, "COT"},  // not the first word too
      {"middle word", kSmall16, 1, 4, "BAD"},
      {"first word of two lines", twoLineRecord, 1, 2, "ONE"},
      {"last word of two lines", twoLineRecord, 2, 18, "NINE"},
      {"line 1 runs on into line 2", twoLineRecord, 1, 20, "FIVESIX"},
      {"line 2 runs back into line 1", twoLineRecord, 2, 2, "FIVESIX"},
      {"first word of a quotation, behind pads", quotation, 1, 6, "A"},
      {"last word of a quotation", quotation, 10, 11, "PIZZAS"},
      {"a quotation word across a row end", quotation, 2, 11, "BRAVO"},
  };
  for (const Case& c : cases) {
    ClueBoard b;
    if (c.record.size() == static_cast<std::size_t>(kRecordSize16)) {
      b = Sentence(c.record).board;
    } else {
      b = Quotation(c.record).board;
    }
    const int s = b.RowSquare(c.row, c.column);
    ASSERT_TRUE(TakesLetter(b, s)) << c.what;
    GiveWord(b, 2, s);
    EXPECT_EQ(SolutionLetters(b), c.given) << c.what;
    EXPECT_EQ(BrokenClueInvariant(b), "") << c.what;
  }
}

TEST(ClueSentenceRecord, SplitsSpacingAndRounding) {
  const std::string s42(42, 'A');
  EXPECT_EQ(SplitSentence16(s42).size(), 1u);
  const std::string s43 = "AAAAAAAAAAAAAAAAAAAA AAAA BBBBBBBBBBBBBBBBB";  // blank at 21 and 26
  ASSERT_EQ(s43.size(), 43u);
  EXPECT_EQ(SplitSentence16(s43), (std::vector<std::string>{"AAAAAAAAAAAAAAAAAAAA AAAA", "BBBBBBBBBBBBBBBBB"}));
  std::string s80 = std::string(41, 'A') + " " + std::string(38, 'B');
  EXPECT_EQ(SplitSentence16(s80)[0], std::string(41, 'A'));
  EXPECT_EQ(SolutionTop16(35, 2), 602);  // 725 - 122.5 = 602.5: the even neighbour
  EXPECT_EQ(SolutionTop16(60, 1), 575);
  EXPECT_EQ(SolutionTop16(41, 1), 622);  // 725 - 102.5 = 622.5 -> 622
  EXPECT_EQ(CellSize16(29), 30);
  EXPECT_EQ(CellSize16(31), 28);
  EXPECT_EQ(CellSize16(35), 26);
  EXPECT_EQ(CellSize16(39), 24);
  EXPECT_EQ(CellSize16(40), 22);

  std::vector<std::pair<std::string, std::string>> words;
  for (int i = 0; i < 16; ++i) words.push_back({"AB", "a clue"});
  const ClueSentence many = Sentence(Record16(std::string(30, 'A') + " " + std::string(20, 'B'), words));
  EXPECT_EQ(many.layout.spacing, 35);
  const ClueSentence few = Sentence(Record16("AB", {{"AB", "x"}, {"BA", "y"}, {"A", "z"}, {"B", "w"}, {"AB", "v"}}));
  EXPECT_EQ(few.layout.spacing, 60);
}

TEST(ClueSentenceRecord, NumbersSitBesideTheirLetters) {
  const ClueSentence p = Sentence(kSmall16);
  // Underlined letter places and the first sentence row's y raised by a quarter line.
  EXPECT_EQ(p.layout.rowY[0], p.layout.top + p.layout.spacing - p.layout.spacing / 4);
  EXPECT_EQ(p.board.At(1).x, p.layout.words.answerX);
  EXPECT_EQ(p.board.At(2).x, p.layout.words.answerX + p.layout.words.boxWidth);
}

TEST(ClueSentenceRecord, RefusesUnplayableRecords) {
  ClueSentence p;
  EXPECT_FALSE(ParseClueSentence(std::string(1360, ' '), p));                       // nothing
  EXPECT_FALSE(ParseClueSentence(Record16("AB", {}), p));                            // no words
  EXPECT_FALSE(ParseClueSentence(Record16("AB", {{"AB", "x"}}, {{1, 9}}), p));       // no letter 9
  EXPECT_FALSE(ParseClueSentence(Record16("AB", {{"AB", "x"}}, {{2, 2}}), p));       // A and B linked
  EXPECT_FALSE(ParseClueSentence(Record16("AB", {{"AB", "x"}}, {{2, 1}}), p));       // A on the B
  std::string gap = Record16("AB", {{"AB", "x"}, {"BA", "y"}});
  gap.replace(80, 80, std::string(80, ' '));                                          // slot 1 empty
  EXPECT_FALSE(ParseClueSentence(gap, p));
  EXPECT_TRUE(ParseClueSentence(Record16("AB", {{"AB", "x"}}), p));
}

// Every sentence character but a blank is numbered and waits for a typed letter: one that no
// key enters would leave the sentence unfinished for good, so the record is refused.
TEST(ClueSentenceRecord, RefusesSentencesWithCharactersNoKeyEnters) {
  const std::vector<std::pair<std::string, std::string>> words = {{"BAD", "b"}, {"CAB", "c"}};
  struct Case {
    std::string sentence;
    bool plays;
  };
  const Case cases[] = {
      {"A BAD CAB", true},
      {"A  BAD CAB", true},                       // two blanks between words
      {std::string("A BAD CAB\0\0", 11), true},   // NUL after the sentence pads it
      {"A B0D CAB", false},                       // the quotations' pad character
      {"A BAD CAB~", false},
      {"A BAD-CAB", false},                       // no hyphen in a sentence
      {"A BAD CAB.", false},
      {"A BAD CAB 7", false},
      {"A bAD CAB", false},                       // typed letters are capitals
      {std::string("A BAD\0CAB", 9), false},      // NUL inside
      {"A BAD CAB \xC9", false},
  };
  for (const Case& c : cases) {
    ClueSentence p;
    EXPECT_EQ(ParseClueSentence(Record16(c.sentence, words), p), c.plays) << c.sentence;
  }
}

TEST(ClueSentenceRecord, SaveBytesRoundTripAndNulReadsBlank) {
  ClueSentence p = Sentence(kSmall16);
  p.board.playerRows[0] = "A B   C  ";
  p.board.playerWords = {"B D", "CAB", "T "};
  const std::string save = PackSentenceSave(p);
  ASSERT_EQ(save.size(), 1360u);
  EXPECT_EQ(save.substr(0, 10), "A B   C   ");
  EXPECT_EQ(save.substr(80, 4), "B D ");
  EXPECT_EQ(save.substr(160, 3), "CAB");
  EXPECT_EQ(save.substr(320, 80), std::string(80, ' '));
  ClueSentence q = Sentence(kSmall16);
  std::string damaged = save;
  damaged[81] = '\0';
  damaged[1] = '?';  // a blank square of the sentence takes nothing
  ApplySentenceSave(damaged, q);
  EXPECT_EQ(q.board.playerWords[0], "B D");
  EXPECT_EQ(q.board.playerRows[0], "A B   C  ");
  ApplySentenceSave(save, q);
  EXPECT_EQ(PackSentenceSave(q), save);
}

// ---- Clue Quotation ----------------------------------------------------------------------

TEST(ClueQuotationRecord, PadsAndParity) {
  struct Case {
    int length, w, f, pad;
    bool appended;
  };
  const Case cases[] = {{100, 11, 1, 5, false}, {110, 12, 2, 5, false}, {101, 11, 3, 4, true}, {95, 10, 6, 2, true}};
  for (const Case& c : cases) {
    const std::string q(static_cast<std::size_t>(c.length), 'A');
    const QuotationRows rows = SplitQuotation08(q, std::string(3 * c.length, '1'));
    EXPECT_EQ(rows.rowLength, c.w) << c.length;
    EXPECT_EQ(rows.pad, c.pad) << c.length;
    ASSERT_EQ(rows.rows.size(), 10u);
    const std::string text = std::string(static_cast<std::size_t>(c.f), 'A');
    EXPECT_EQ(rows.rows[0], std::string(c.pad, '0') + text + std::string(c.pad, '0'));
    EXPECT_EQ(rows.links[0].substr(0, 3 * c.pad), std::string(3 * c.pad, '0'));
    EXPECT_EQ(rows.rows[9].back(), c.appended ? ' ' : 'A');
  }
}

TEST(ClueQuotationRecord, LinksHyphensAndRefusals) {
  ClueQuotation p = Quotation(Record08(playrc_test::kQuotation08, playrc_test::Answers08()));
  const ClueBoard& b = p.board;
  EXPECT_EQ(b.WordCount(), 15);
  EXPECT_EQ(p.layout.rowLength, 10);
  EXPECT_EQ(p.layout.pad, 2);
  EXPECT_EQ(b.solutionRows[0], "00ALPHA 00");
  EXPECT_EQ(b.playerRows[8], " -        ");  // the hyphen shows from the start
  for (int s = b.wordSquares + 1; s <= b.SquareCount(); ++s) {
    const char c = b.Answer(s);
    EXPECT_EQ(TakesLetter(b, s), c != ' ' && c != '-' && c != '0') << s;
  }
  // MANGO NOTES: its blank takes no letter and links nothing.
  const int blank = b.WordSquare(13, 6);
  EXPECT_FALSE(TakesLetter(b, blank));
  EXPECT_TRUE(LinkedSquares(b, blank).empty());

  ClueQuotation q;
  std::vector<std::string> eleven = playrc_test::Answers08();
  eleven.resize(11);
  EXPECT_FALSE(ParseClueQuotation(Record08(playrc_test::kQuotation08, eleven), q));
  std::vector<std::string> answers(12, "AA");
  EXPECT_FALSE(ParseClueQuotation(Record08(std::string(90, 'A'), answers), q));  // too short
  std::string wrongLink = Record08(playrc_test::kQuotation08, playrc_test::Answers08());
  wrongLink.replace(2208 + 16, 3, "999");  // ALPHA's A names no quotation letter
  EXPECT_FALSE(ParseClueQuotation(wrongLink, q));
  // A quotation letter without a link number would take no key and stay empty when solved.
  std::string unlinked = Record08(playrc_test::kQuotation08, playrc_test::Answers08());
  ASSERT_TRUE(ParseClueQuotation(unlinked, q));
  unlinked.replace(408, 3, "000");
  EXPECT_FALSE(ParseClueQuotation(unlinked, q));
  // A numbered quotation letter that no answer letter carries: PIZZA left out of the words.
  std::vector<std::string> noPizza = playrc_test::Answers08();
  noPizza.pop_back();
  EXPECT_FALSE(ParseClueQuotation(Record08(playrc_test::kQuotation08, noPizza), q));
}

// Each clue becomes its first 47 characters, a blank and 48 full stops, so a clue of any length
// keeps the blank before its leader; the word list cuts it to the clue width where it is drawn.
TEST(ClueQuotationRecord, CluesKeep47CharactersThenABlankAndTheLeader) {
  const std::string c47 = "Something said in forty-seven characters, exact";
  ASSERT_EQ(c47.size(), 47u);
  const std::string leader = " " + std::string(48, '.');
  struct Case {
    std::string clue;
    std::string dotted;
  };
  const Case cases[] = {
      {"Making very little noise", "Making very little noise" + leader},
      {"", leader},
      {c47, c47 + leader},
      {c47 + "!", c47 + leader},  // a 48-character clue loses its last character, not the blank
  };
  std::string record = Record08(playrc_test::kQuotation08, playrc_test::Answers08());
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(DottedClue(cases[i].clue), cases[i].dotted) << cases[i].clue;
    record.replace(2208 + 112 * i + 64, 48, playrc_test::Fit(cases[i].clue, 48));
  }
  const ClueQuotation p = Quotation(record);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(p.board.clues[i], cases[i].dotted) << cases[i].clue;
  }
  EXPECT_EQ(p.layout.words.clueWidth, 48);  // the longest clue as the record holds it
}

TEST(ClueQuotationRecord, HyphenSurvivesLoadCompleteAndGiveWord) {
  ClueQuotation p = Quotation(Record08(playrc_test::kQuotation08, playrc_test::Answers08()));
  ClueBoard& b = p.board;
  std::string save = PackQuotationSave(p);
  save.replace(2208 + 112 * 12, 11, "MANGOXNOTES");  // a letter saved at the answer's blank
  ApplyQuotationSave(save, p);
  EXPECT_EQ(b.playerWords[12], "MANGO NOTES");
  EXPECT_EQ(b.playerRows[8], "O-NOTES   ");
  const int hyphen = b.RowSquare(9, 2);
  GiveWord(b, 2, b.RowSquare(9, 3));
  EXPECT_EQ(b.Entry(hyphen), '-');
  for (int s = 1; s <= b.wordSquares; ++s) GiveWordSquare(b, s);
  EXPECT_EQ(b.Entry(hyphen), '-');
  EXPECT_EQ(EvaluateClues(b), shell::SolvedState::kSolved);
  EXPECT_EQ(BrokenClueInvariant(b), "");
}

TEST(ClueQuotationRecord, SaveKeepsTheBytesBeforeTheWords) {
  ClueQuotation p = Quotation(Record08(playrc_test::kQuotation08, playrc_test::Answers08()));
  p.board.playerWords[0] = "ALP A";
  const std::string fresh = PackQuotationSave(p);
  ASSERT_EQ(fresh.size(), 6240u);
  EXPECT_EQ(fresh.substr(0, 2208), std::string(2208, '\0'));
  EXPECT_EQ(fresh.substr(2208, 6), "ALP A ");
  EXPECT_EQ(fresh.substr(2208 + 112 * 15, 112), std::string(112, ' '));
  std::string read = fresh;
  read.replace(0, 5, "HELLO");
  ApplyQuotationSave(read, p);
  EXPECT_EQ(PackQuotationSave(p).substr(0, 5), "HELLO");
}

TEST(MoveCursorClue, QuotationTable) {
  ClueQuotation p = Quotation(Record08(playrc_test::kQuotation08, playrc_test::Answers08()));
  const ClueBoard& b = p.board;
  const QuotationRules rules(p.layout.pad);
  const auto sq = [&](int row, int col) { return b.RowSquare(row, col); };
  const MoveCase cases[] = {
      {2, sq(1, 7), kKeyRight, sq(2, 1)},     // blank and pads skipped
      {2, sq(2, 1), kKeyLeft, sq(1, 7)},
      {2, sq(2, 2), kKeyUp, sq(10, 2)},       // a pad above: Up again, to row 10
      {2, sq(3, 5), kKeyDown, sq(4, 5)},
      {2, sq(9, 4), kKeyHome, sq(9, 1)},
      {2, sq(1, 4), kKeyHome, sq(1, 3)},      // column 1 is a pad: slides right
      {2, sq(1, 4), kKeyEnd, sq(1, 7)},       // the last column is a pad: slides left
      {2, sq(5, 9), kKeyCtrlUp, sq(1, 7)},    // row 1's right-hand pad: slides left
      {2, sq(5, 1), kKeyCtrlUp, sq(1, 3)},    // the left-hand pad: slides right
      {2, sq(1, 3), kKeyCtrlHome, sq(1, 3)},
      {2, sq(1, 3), kKeyCtrlEnd, sq(10, 9)},
      {2, sq(1, 3), kKeyCtrlRight, sq(2, 1)}, // rows read as one text, pads skipped
      {2, sq(9, 1), kKeyCtrlRight, sq(9, 9)}, // a hyphen does not end a word
      {2, sq(2, 2), kKeyCtrlLeft, sq(2, 1)},
      {2, sq(2, 1), kKeyCtrlLeft, sq(1, 3)},
      {2, sq(1, 3), kKeyCtrlLeft, sq(10, 5)}, // the first word to the last
      {1, 1, kKeyCtrlPgDn, b.WordSquare(13, 1)},
      {1, b.WordSquare(15, 2), kKeyCtrlPgUp, b.WordSquare(3, 1)},
      {1, b.WordSquare(13, 5), kKeyRight, b.WordSquare(13, 7)},  // over the answer's blank
      {1, b.WordSquare(13, 7), kKeyLeft, b.WordSquare(13, 5)},
  };
  for (const MoveCase& c : cases) {
    ClueCursor cursor{c.area, c.from};
    MoveCursorClue(b, rules, cursor, c.key);
    EXPECT_EQ(cursor.square, c.to) << "from " << c.from << " key " << c.key;
  }
}

TEST(MoveCursorClue, BackspaceOverAnAnswerBlankBecomesLeft) {
  ClueQuotation p = Quotation(Record08(playrc_test::kQuotation08, playrc_test::Answers08()));
  const QuotationRules rules(p.layout.pad);
  ClueCursor cursor{1, p.board.WordSquare(13, 7)};
  // Left follows: nothing is erased after a slide.
  EXPECT_EQ(MoveCursorClue(p.board, rules, cursor, kKeyBackspace), kKeyLeft);
  EXPECT_EQ(cursor.square, p.board.WordSquare(13, 5));
}

// Searches that once never ended: a quotation without a blank, a column without a letter.
TEST(MoveCursorClue, SearchesEndAfterOneCircle) {
  std::vector<std::string> pieces;
  const std::string letters(96, 'E');
  for (int i = 0; i < 12; ++i) pieces.push_back(std::string(8, 'E'));
  ClueQuotation solid = Quotation(Record08(letters, pieces));
  const QuotationRules rules(solid.layout.pad);
  for (int key : {kKeyCtrlRight, kKeyCtrlLeft}) {
    ClueCursor cursor{2, solid.board.RowSquare(4, 4)};
    MoveCursorClue(solid.board, rules, cursor, key);
    EXPECT_EQ(cursor.square, solid.board.RowSquare(4, 4)) << key;
  }

  // Words of nine letters: column 10 of every row is a blank.
  std::string text;
  std::vector<std::string> answers;
  for (int i = 0; i < 10; ++i) {
    text += std::string(9, static_cast<char>('A' + i)) + (i < 9 ? " " : "");
    answers.push_back(std::string(i < 2 ? 4 : 9, static_cast<char>('A' + i)));
    if (i < 2) answers.push_back(std::string(5, static_cast<char>('A' + i)));
  }
  ClueQuotation columns = Quotation(Record08(text, answers));
  ASSERT_EQ(columns.layout.rowLength, 10);
  for (int key : {kKeyUp, kKeyDown}) {
    ClueCursor cursor{2, columns.board.RowSquare(3, 10)};  // a square that takes no letter
    MoveCursorClue(columns.board, QuotationRules(columns.layout.pad), cursor, key);
    EXPECT_EQ(cursor.square, columns.board.RowSquare(3, 10)) << key;
  }
}

}  // namespace
