// Cursor movement on the substitution board without pixels: every movement key, the word
// jumps, Tab and Shift-Tab, the slide off fixed cells, and the bounds of every search.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "lib/keyboard.h"
#include "playr-a/ciphers/cipher_cursor.h"
#include "playr-a/ciphers/cipher_records.h"
#include "playr-a/ciphers/cipher_rules.h"
#include "playr-a/ciphers/cipher_fixture.h"

namespace playra {
namespace {

using namespace lib;
using playra_test::ItemsRecord;
using playra_test::QuoteRecord;

// Two rows of 27 cells: "THE QUICK BROWN FOX JUMPS" (cells 1-25) and "OVER THE LAZY DOG."
// (cells 28-45); cells 26, 27 and 46 to 54 are padding.
CipherBoard Fox() {
  CipherBoard b;
  EXPECT_EQ(ParseCipherQuote(QuoteRecord("THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG."), b),
            CipherFault::kNone);
  return b;
}

struct Move {
  int from;
  int key;
  int to;
  std::optional<int> keyAfter;  // nothing: not a movement key
};

void ExpectMoves(const CipherBoard& b, std::initializer_list<Move> moves) {
  for (const Move& m : moves) {
    int cursor = m.from;
    const std::optional<int> keyAfter = MoveCursorCipher(b, m.key, cursor);
    EXPECT_EQ(cursor, m.to) << "key " << m.key << " from " << m.from;
    EXPECT_EQ(keyAfter, m.keyAfter) << "key " << m.key << " from " << m.from;
  }
}

TEST(CipherCursor, MovementKeysWrapAroundTheBoard) {
  ExpectMoves(Fox(), {
      {3, kKeyUp, 30, kKeyUp},              // same column, last row
      {30, kKeyUp, 3, kKeyUp},
      {30, kKeyDown, 3, kKeyDown},          // same column, first row
      {1, kKeyLeft, 54, kKeyLeft},
      {5, kKeyBackspace, 4, kKeyBackspace},
      {54, kKeyRight, 1, kKeyRight},
      {40, kKeyCtrlHome, 1, kKeyCtrlHome},
      {40, kKeyHome, 28, kKeyHome},
      {3, kKeyHome, 1, kKeyHome},
      {3, kKeyEnd, 27, kKeyEnd},
      {40, kKeyEnd, 54, kKeyEnd},
      {3, kKeyCtrlEnd, 53, kKeyCtrlEnd},
      {7, 'A', 7, std::nullopt},            // not a movement key
      {7, kKeyF7, 7, std::nullopt},
  });
}

TEST(CipherCursor, WordJumps) {
  ExpectMoves(Fox(), {
      {1, kKeyCtrlRight, 5, kKeyRight},     // past the blank to QUICK
      {21, kKeyCtrlRight, 27, kKeyRight},   // past JUMPS' padding, slides on to OVER
      {51, kKeyCtrlRight, 53, kKeyRight},   // past a blank of the padding
      {53, kKeyCtrlRight, 1, kKeyRight},    // a blank in the last cell continues at cell 1
      {7, kKeyCtrlLeft, 1, kKeyCtrlLeft},   // inside QUICK: back to THE
      {12, kKeyCtrlLeft, 5, kKeyCtrlLeft},  // inside BROWN: back to QUICK
      {28, kKeyCtrlLeft, 21, kKeyCtrlLeft}, // first cell of row 2: back to JUMPS
      {1, kKeyCtrlLeft, 42, kKeyCtrlLeft},  // first cell: round to DOG
  });

  // Coded Items: from the right item over the gap into the left one.
  CipherBoard items;
  ASSERT_EQ(ParseCodedItems(ItemsRecord("ANIMALS", "DOG", {"RED FOX", "OWL", "CAT", "EMU"}),
                            items),
            CipherFault::kNone);
  ExpectMoves(items, {
      {21, kKeyCtrlLeft, 5, kKeyCtrlLeft},   // OWL -> FOX
      {37, kKeyCtrlLeft, 21, kKeyCtrlLeft},  // CAT (row 2) -> OWL
      {1, kKeyCtrlRight, 5, kKeyRight},
  });
}

TEST(CipherCursor, WordJumpBackThatFindsNoWordStopsWhereItBegan) {
  // One letter and padding: walking back would go round for ever.
  CipherBoard b;
  ASSERT_EQ(ParseCipherQuote(QuoteRecord("A"), b), CipherFault::kNone);
  ExpectMoves(b, {{1, kKeyCtrlLeft, 1, kKeyCtrlLeft}});
}

TEST(CipherCursor, TabFindsTheNearestEmptyLetterCellAndStopsAfterOneCircle) {
  CipherBoard b = Fox();
  SubstituteLetter(b, 2, 'H');  // cell 2 and the H of the second THE
  ExpectMoves(b, {
      {1, kKeyTab, 3, kKeyRight},
      {3, kKeyShiftTab, 1, kKeyShiftTab},
      {1, kKeyShiftTab, 44, kKeyShiftTab},  // round to the G of DOG
      {44, kKeyTab, 1, kKeyRight},
  });
  for (char c = 'A'; c <= 'Z'; ++c) {  // a full board: nothing to find, the cursor stays
    FreeLetterEverywhere(b, c);
    PlaceSolutionLetter(b, c);
  }
  ExpectMoves(b, {{9, kKeyTab, 9, kKeyRight}, {9, kKeyShiftTab, 9, kKeyShiftTab}});
}

// Every key of the cursor table from every cell of both layouts: the cursor stays on the board
// and the key that follows slides on to a letter cell.
TEST(CipherCursor, EveryTableKeyKeepsTheCursorOnTheBoard) {
  CipherBoard items;
  ASSERT_EQ(ParseCodedItems(ItemsRecord("ANIMALS", "DOG", {"RED FOX", "OWL", "CAT", "EMU"}),
                            items),
            CipherFault::kNone);
  for (const CipherBoard& b : {Fox(), items}) {
    for (const auto& row : CipherKeyMoves()) {
      for (int from = 1; from <= b.TotalCells(); ++from) {
        int cursor = from;
        const std::optional<int> keyAfter = MoveCursorCipher(b, row.key, cursor);
        ASSERT_TRUE(keyAfter.has_value()) << "key " << row.key;
        ASSERT_GE(cursor, 1) << "key " << row.key << " from " << from;
        ASSERT_LE(cursor, b.TotalCells()) << "key " << row.key << " from " << from;
        EXPECT_TRUE(SlideCursorCipher(b, *keyAfter, cursor));
        EXPECT_TRUE(b.IsLetterCell(cursor)) << "key " << row.key << " from " << from;
      }
    }
  }
}

TEST(CipherCursor, SlideGoesForwardsAfterRightAndBackwardsOtherwise) {
  CipherBoard b = Fox();
  const struct {
    int from, key, to;
  } cases[] = {
      {4, kKeyRight, 5},
      {4, kKeyLeft, 3},
      {26, kKeyRight, 28},
      {26, kKeyF9, 25},
      {46, kKeyRight, 1},
      {46, kKeyDown, 44},
      {7, kKeyLeft, 7},  // a letter cell: no slide
  };
  for (const auto& c : cases) {
    int cursor = c.from;
    EXPECT_TRUE(SlideCursorCipher(b, c.key, cursor));
    EXPECT_EQ(cursor, c.to) << c.from << " " << c.key;
  }
  for (CipherRow& row : b.rows) row.fixed.assign(row.fixed.size(), kFixedCell);
  int cursor = 30;
  EXPECT_FALSE(SlideCursorCipher(b, kKeyRight, cursor));
  EXPECT_EQ(cursor, 30);
}

}  // namespace
}  // namespace playra
