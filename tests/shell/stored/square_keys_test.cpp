#include "shell/stored/square_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

struct Case {
  std::string text;
  shell::SquareKeys keys;
  bool takesKeys;
};

TEST(SquareKeys, EverySquareMustHoldWhatAKeyEnters) {
  const Case cases[] = {
      {"WORD", shell::kLetterKeys, true},
      {"", shell::kLetterKeys, true},
      {"WoRD", shell::kLetterKeys, false},       // a small letter: keys fold to capitals
      {"WAITIN0", shell::kLetterKeys, false},    // a digit in a letter answer
      {"WO RD", shell::kLetterKeys, false},      // a blank inside the squares to fill
      {"WO\0RD"s, shell::kLetterKeys, false},    // NUL
      {"WO\x01RD", shell::kLetterKeys, false},   // a control byte
      {"WO\x8ERD", shell::kLetterKeys, false},   // a byte above 127
      {"0123456789", shell::kDigitKeys, true},
      {"12A4", shell::kDigitKeys, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shell::SquaresTakeKeys(c.text, c.keys), c.takesKeys) << c.text;
  }
}

TEST(SquareKeys, ShownCharactersStayAsTheyAre) {
  EXPECT_TRUE(shell::SquaresTakeKeys("IT'S A DOG.", shell::kLetterKeys, " .'"));
  EXPECT_FALSE(shell::SquaresTakeKeys("IT'S A DoG.", shell::kLetterKeys, " .'"));
  EXPECT_FALSE(shell::SquaresTakeKeys("IT'S A DOG!", shell::kLetterKeys, " .'"));
  EXPECT_FALSE(shell::SquaresTakeKeys("A\0B"s, shell::kLetterKeys, " "));
}

}  // namespace
