// Coded Items and Cipher Quote records without pixels: row breaking, layout, fixed cells,
// saved games read and written byte for byte, and the records that are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/strings.h"
#include "playr-a/ciphers/cipher_draw.h"
#include "playr-a/ciphers/cipher_records.h"
#include "playr-a/ciphers/cipher_rules.h"
#include "playr-a/ciphers/cipher_fixture.h"

namespace playra {
namespace {

using playra_test::AlphabetUsing;
using playra_test::ItemsRecord;
using playra_test::KeepLetters;
using playra_test::PadTo;
using playra_test::QuoteRecord;

const std::string kFox = "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG.";

// The board of a puzzle and, when it is whole (as the frame passes it), its saved game.
CipherBoard Quote(const std::string& record, const std::string& save = "") {
  CipherBoard b;
  EXPECT_EQ(ParseCipherQuote(record, b), CipherFault::kNone);
  if (save.size() >= static_cast<std::size_t>(kRecordSize10)) ApplySaveCipherQuote(save, b);
  return b;
}

CipherBoard Items(const std::string& record, const std::string& save = "") {
  CipherBoard b;
  EXPECT_EQ(ParseCodedItems(record, b), CipherFault::kNone);
  if (save.size() >= static_cast<std::size_t>(kRecordSize09)) ApplySaveCodedItems(save, b);
  return b;
}

// Four-letter words to exactly n characters, ending in a letter.
std::string Words(int n) {
  std::string text;
  while (static_cast<int>(text.size()) < n) text += "WORD ";
  text.resize(n);
  if (text.back() == ' ') text.back() = 'S';
  return text;
}

// Every letter of the board put in where the solution has it.
void SolveAll(CipherBoard& b) {
  for (char c = 'A'; c <= 'Z'; ++c) {
    FreeLetterEverywhere(b, c);
    PlaceSolutionLetter(b, c);
  }
}

TEST(CipherQuoteRecord, RowCountWidthAndPlaceFollowTheLength) {
  const struct {
    int length, rows, width, rowStep, top, offset;
  } cases[] = {
      {30, 1, 35, 100, 210, 30},
      {31, 2, 20, 100, 210, 30},
      {160, 6, 31, 88, 150, 30},
      {250, 9, 32, 58, 150, 24},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    const CipherBoard b = Quote(QuoteRecord(Words(c.length)));
    ASSERT_EQ(b.RowCount(), c.rows);
    EXPECT_EQ(b.width, c.width);
    EXPECT_EQ(b.TotalCells(), c.rows * c.width);
    EXPECT_EQ(b.rowStep, c.rowStep);
    EXPECT_EQ(CipherOffset(b.rowStep), c.offset);
    for (int r = 1; r <= b.RowCount(); ++r) {
      EXPECT_EQ(b.Row(r).y, (r - 1) * c.rowStep + c.top);
      EXPECT_EQ(b.Row(r).x, (1023 - c.width * 26) / 2 + 13);
      EXPECT_EQ(b.Row(r).solution.size(), static_cast<std::size_t>(c.width));
    }
  }
}

TEST(CipherQuoteRecord, BreaksAtTheLastBlankThatFitsAndDropsIt) {
  const CipherBoard b = Quote(QuoteRecord(kFox));
  ASSERT_EQ(b.RowCount(), 2);
  EXPECT_EQ(b.width, 27);
  EXPECT_EQ(b.Row(1).solution, PadTo("THE QUICK BROWN FOX JUMPS", 27));
  EXPECT_EQ(b.Row(2).solution, PadTo("OVER THE LAZY DOG.", 27));
  EXPECT_EQ(b.Row(1).cipher, PadTo("UIF RVJDL CSPXO GPY KVNQT", 27));
  EXPECT_EQ(b.Row(2).cipher, PadTo("PWFS UIF MBAZ EPH.", 27));
  EXPECT_EQ(b.alphabet, AlphabetUsing(""));
}

TEST(CipherQuoteRecord, PunctuationBlanksAndPaddingAreFixedFromTheStart) {
  const std::string text = "IT'S A DOG, NOT A CAT.";
  const CipherBoard b = Quote(QuoteRecord(text));
  ASSERT_EQ(b.RowCount(), 1);
  EXPECT_EQ(b.Row(1).player, PadTo("  '       ,          .", 27));
  EXPECT_EQ(b.Row(1).fixed, "  1 1 1   11   1 1   111111");
  for (int p = 1; p <= b.TotalCells(); ++p) {
    EXPECT_EQ(b.IsLetterCell(p), b.Solution(p) >= 'A' && b.Solution(p) <= 'Z') << p;
  }
}

TEST(CipherQuoteSave, SavedTextLinesUpWithTheSolutionAgain) {
  const struct {
    std::string text;
    std::string kept;  // letters the player has put in
  } cases[] = {
      {kFox, "TH"},
      {kFox, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
      {"IT'S A DOG, NOT A CAT.", "AT"},
      // The first row ends in its last cell: the dropped blank still gets its character.
      {"ABCDEFGHIJ KLMNOPQRS TUVW XYZABCDEFGHIJK", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
      {"ABCDEFGHIJ KLMNOPQRS TUVW XYZABCDEFGHIJK", "K"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " / " + c.kept);
    CipherBoard b = Quote(QuoteRecord(c.text));
    for (char letter : c.kept) {
      FreeLetterEverywhere(b, letter);
      PlaceSolutionLetter(b, letter);
    }
    const std::string save = PackSaveCipherQuote(b);
    ASSERT_EQ(save.size(), 500u);
    EXPECT_EQ(save.substr(0, 250), PadTo(KeepLetters(c.text, c.kept), 250));
    EXPECT_EQ(save.substr(250), PadTo(AlphabetUsing(c.kept), 250));

    // Loading the save brings back the same rows and alphabet status.
    const CipherBoard loaded = Quote(QuoteRecord(c.text), save);
    for (int r = 1; r <= b.RowCount(); ++r) EXPECT_EQ(loaded.Row(r).player, b.Row(r).player);
    EXPECT_EQ(loaded.alphabet, b.alphabet);
  }
}

TEST(CipherQuoteSave, ShortSaveIsNoGameOfThePuzzle) {
  CipherBoard solved = Quote(QuoteRecord(kFox));
  SolveAll(solved);
  const std::string save = PackSaveCipherQuote(solved);
  const CipherBoard b = Quote(QuoteRecord(kFox), save.substr(0, 499));
  EXPECT_EQ(b.Row(1).player, PadTo("", 27));
  EXPECT_EQ(b.alphabet, AlphabetUsing(""));
  EXPECT_EQ(EvaluateSolvedCipher(b), shell::SolvedState::kOpen);
}

TEST(CodedItemsRecord, ItemsTwoToARowUpToTheFirstBlankLine) {
  const std::vector<std::string> seven = {"RED FOX", "OWL", "CAT", "RAT-TRAP", "EMU", "GNU", "YAK"};
  const struct {
    std::vector<std::string> items;
    int rows, rowStep, offset;
  } cases[] = {
      {{"OWL"}, 1, 80, 30},
      {{"OWL", "EMU"}, 1, 80, 30},
      {seven, 4, 80, 30},
      {std::vector<std::string>(16, "HEN"), 8, 66, 26},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.items.size());
    const CipherBoard b = Items(ItemsRecord("ANIMALS", "DOG", c.items));
    ASSERT_EQ(b.RowCount(), c.rows);
    EXPECT_EQ(b.width, 36);
    EXPECT_EQ(b.rowStep, c.rowStep);
    EXPECT_EQ(CipherOffset(b.rowStep), c.offset);
    for (int r = 1; r <= b.RowCount(); ++r) EXPECT_EQ(b.Row(r).y, (r - 1) * c.rowStep + 208);
  }

  const CipherBoard b = Items(ItemsRecord("  ANIMALS  ", "DOG", seven));
  EXPECT_EQ(b.title, "ANIMALS");
  EXPECT_EQ(b.example, "Example :  DOG");
  EXPECT_EQ(b.Row(1).solution, PadTo("RED FOX", 20) + PadTo("OWL", 16));
  EXPECT_EQ(b.Row(1).cipher, PadTo("SFE GPY", 20) + PadTo("PXM", 16));
  EXPECT_EQ(b.Row(2).player, PadTo("", 20) + PadTo("   -", 16));
  EXPECT_EQ(b.Row(4).fixed, std::string(3, ' ') + std::string(33, '1'));
  // Centred on the longest row: "CAT" + gap + "RAT-TRAP" is 28 characters.
  EXPECT_EQ(b.Row(1).x, (1023 - 26 * 28) / 2 + 13);
  EXPECT_EQ(b.Row(3).x, b.Row(1).x);

  // Items after the first blank line are not shown.
  const CipherBoard gap = Items(ItemsRecord("ANIMALS", "DOG", {"OWL", "EMU", "", "YAK"}));
  EXPECT_EQ(gap.RowCount(), 1);
}

TEST(CodedItemsSave, AlphabetThenLeftAndRightHalvesOnAlternateLines) {
  const std::string record = ItemsRecord("ANIMALS", "DOG", {"RED FOX", "OWL", "CAT", "RAT-TRAP"});
  CipherBoard b = Items(record);
  ASSERT_EQ(b.RowCount(), 2);
  FreeLetterEverywhere(b, 'R');
  PlaceSolutionLetter(b, 'R');

  std::string expected = PadTo(AlphabetUsing("R"), 64);
  expected += PadTo("R", 80);
  expected += PadTo("", 80);
  expected += PadTo("", 80);
  expected += PadTo("R  - R", 80);
  for (int i = 5; i <= 16; ++i) expected += PadTo("", 80);
  EXPECT_EQ(PackSaveCodedItems(b), expected);

  const CipherBoard loaded = Items(record, expected);
  for (int r = 1; r <= 2; ++r) EXPECT_EQ(loaded.Row(r).player, b.Row(r).player);
  EXPECT_EQ(loaded.alphabet, AlphabetUsing("R"));
  EXPECT_EQ(Items(record, expected.substr(0, 1343)).alphabet, AlphabetUsing(""));
}

TEST(CipherRecords, RecordsThatCannotBePlayedAreRefused) {
  const std::string longWord(40, 'Q');
  const struct {
    std::string name;
    bool items;
    std::string record;
    CipherFault fault;
  } cases[] = {
      {"empty quote", false, QuoteRecord(""), CipherFault::kNoLetterCell},
      {"no letters", false, QuoteRecord("... !!! ???"), CipherFault::kNoLetterCell},
      {"zero bytes", false, std::string(), CipherFault::kNoLetterCell},
      {"word longer than the row", false, QuoteRecord(longWord), CipherFault::kNoBreakBlank},
      {"word longer than a middle row", false,
       QuoteRecord("AB CD " + longWord + " EF GH IJ KL MN OP QR ST UV WX YZ"),
       CipherFault::kNoBreakBlank},
      {"last row too long", false, QuoteRecord("AB " + std::string(37, 'C')),
       CipherFault::kTextTooLong},
      {"no item line", true, ItemsRecord("ANIMALS", "DOG", {}), CipherFault::kNoItemLine},
      {"first item blank", true, ItemsRecord("ANIMALS", "DOG", {"", "OWL"}),
       CipherFault::kNoItemLine},
      {"items without letters", true, ItemsRecord("ANIMALS", "DOG", {"---", "..."}),
       CipherFault::kNoLetterCell},
      {"short items record", true, std::string(63, 'A'), CipherFault::kNoItemLine},
      // A cipher letter under a character no key enters: the player could never put it in.
      {"small letter enciphered", false, QuoteRecord("AB cD", "BC XE"),
       CipherFault::kAnswerNoKeyEnters},
      {"digit enciphered", true, std::string(ItemsRecord("T", "E", {"AB CD"})).replace(67, 1, "7"),
       CipherFault::kAnswerNoKeyEnters},
  };
  for (const auto& c : cases) {
    CipherBoard b;
    b.width = 99;  // a refused record leaves the board alone
    const CipherFault fault =
        c.items ? ParseCodedItems(c.record, b) : ParseCipherQuote(c.record, b);
    EXPECT_EQ(fault, c.fault) << c.name;
    EXPECT_EQ(b.width, 99) << c.name;
  }
  // Two blanks inside a row, away from any break, are played as they are.
  EXPECT_EQ(Quote(QuoteRecord("AB  CD")).Row(1).solution, PadTo("AB  CD", 11));
}

TEST(CipherQuoteRecord, ARunOfBlanksAtABreakIsTheBreakAndIsWrittenBackOnSave) {
  const struct {
    std::string text;
    std::string firstRow;
    std::string secondRowStart;
  } cases[] = {
      {Words(25) + "  " + Words(20), Words(25), "WORD"},
      {"SHOOT THE LONG ARROW.  FRUIT PIE", "SHOOT THE LONG ARROW.", "FRUIT"},  // on the first
      {"HE SHOT THE LONG ARROW.  BANANAS ARE SWEET.", "HE SHOT THE LONG ARROW.", "BANANAS"},
      {"SHOOT THE LONG ARROW.   FRUITS ARE SWEET.", "SHOOT THE LONG ARROW.", "FRUITS"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    CipherBoard b;
    ASSERT_EQ(ParseCipherQuote(QuoteRecord(c.text), b), CipherFault::kNone);
    ASSERT_EQ(b.RowCount(), 2);
    EXPECT_EQ(lib::StrTrimAlias(b.Row(1).solution), c.firstRow);
    EXPECT_EQ(b.Row(2).solution.substr(0, c.secondRowStart.size()), c.secondRowStart);
    for (const std::string kept : {"", "AEFLRW", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}) {
      CipherBoard played = b;
      for (char letter : kept) {
        FreeLetterEverywhere(played, letter);
        PlaceSolutionLetter(played, letter);
      }
      // The saved text lines up with the quotation, its run of blanks included.
      const std::string save = PackSaveCipherQuote(played);
      EXPECT_EQ(save.substr(0, 250), PadTo(KeepLetters(c.text, kept), 250)) << kept;
      const CipherBoard loaded = Quote(QuoteRecord(c.text), save);
      for (int r = 1; r <= 2; ++r) EXPECT_EQ(loaded.Row(r).player, played.Row(r).player) << kept;
      EXPECT_EQ(PackSaveCipherQuote(loaded), save) << kept;
    }
  }
}

TEST(CipherRecords, ACipherThatIsNotOneToOneCannotBeFinishedAndIsRefused) {
  const std::string text = "AB BA";
  const struct {
    std::string name;
    std::string cipher;
  } cases[] = {
      {"one cipher letter for two letters", "XX XX"},
      {"two cipher letters for one letter", "XY ZX"},
      {"a zero byte as one of a letter's two ciphers", std::string("X\0 YX", 5)},
  };
  for (const auto& c : cases) {
    CipherBoard b;
    EXPECT_EQ(ParseCipherQuote(QuoteRecord(text, c.cipher), b), CipherFault::kCipherNotOneToOne)
        << c.name;
  }
  std::vector<std::string> items = {"AB", "BA"};
  std::string record = ItemsRecord("T", "E", items);
  record[64 + 16] = 'Q';  // item 1's cipher of A, while item 2 enciphers A otherwise
  CipherBoard b;
  EXPECT_EQ(ParseCodedItems(record, b), CipherFault::kCipherNotOneToOne);
}

// A damaged saved game of full length: only the letter cells come from it, only A to Z there,
// one entry for each cipher letter, and the alphabet status follows the entries; so the game
// can still be finished, and its next save holds none of the damage.
TEST(CipherSaves, ADamagedSaveIsTakenOnlyWhereItCanHoldTheGame) {
  const std::string text = "IT'S A DOG, NOT A CAT.";
  const std::string record = QuoteRecord(text);
  const std::string goodText = PadTo(KeepLetters(text, "AT"), 250);
  const std::string good = goodText + PadTo(AlphabetUsing("AT"), 250);
  const std::string goodRow = PadTo(KeepLetters(text, "AT"), 27);
  const struct {
    std::string name;
    std::string save;
    std::string player;    // row 1 after loading
    std::string alphabet;  // after loading
  } cases[] = {
      {"a save play wrote", good, goodRow, AlphabetUsing("AT")},
      // The apostrophe and a blank between words.
      {"fixed cells overwritten", std::string(good).replace(2, 1, "X").replace(4, 1, "Q"),
       goodRow, AlphabetUsing("AT")},
      {"bytes that are no letters",
       std::string(good).replace(0, 1, "\x01").replace(7, 1, "d").replace(9, 1, 1, '\0'),
       goodRow, AlphabetUsing("AT")},
      {"the alphabet status lost", goodText + std::string(250, '\0'), goodRow,
       AlphabetUsing("AT")},
      {"letters used twice in the alphabet", goodText + PadTo(AlphabetUsing("") + "AEIOUY", 250),
       goodRow, AlphabetUsing("AT")},
      {"one cipher letter with two entries",
       PadTo("IT'S A DOG, NOT A CAX.", 250) + PadTo(AlphabetUsing("ADGIOTX"), 250),
       PadTo(text, 27), AlphabetUsing("ACDGINOST")},
      {"one letter for two cipher letters",
       PadTo("II'S A DOG, NOI A CAI.", 250) + PadTo(AlphabetUsing(""), 250),
       PadTo("I 'S A DOG, NO  A CA .", 27), AlphabetUsing("ACDGINOS")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.save.size(), 500u);
    CipherBoard b = Quote(record, c.save);
    EXPECT_EQ(b.Row(1).player, c.player);
    EXPECT_EQ(b.alphabet, c.alphabet);
    EXPECT_EQ(BrokenCipherBoard(b, 1), "");
    const std::string again = PackSaveCipherQuote(b);
    EXPECT_EQ(PackSaveCipherQuote(Quote(record, again)), again);
    SolveAll(b);
    EXPECT_EQ(EvaluateSolvedCipher(b), shell::SolvedState::kSolved);
  }

  // Coded Items the same: the hyphen of RAT-TRAP stays, a lower-case letter reads as blank
  // (and with it every R, whose first cell it is).
  const std::string items = ItemsRecord("ANIMALS", "DOG", {"RED FOX", "RAT-TRAP"});
  std::string save = std::string(64, 'Z') + PadTo("rED*FOX", 80) + PadTo("RAT+TRAP", 80);
  save.resize(kRecordSize09, ' ');
  CipherBoard b = Items(items, save);
  EXPECT_EQ(b.Row(1).player, PadTo(" ED FOX", 20) + PadTo(" AT-T AP", 16));
  EXPECT_EQ(b.alphabet, AlphabetUsing("ADEFOPTX"));
  EXPECT_EQ(BrokenCipherBoard(b, 1), "");
  SolveAll(b);
  EXPECT_EQ(EvaluateSolvedCipher(b), shell::SolvedState::kSolved);
}

}  // namespace
}  // namespace playra
