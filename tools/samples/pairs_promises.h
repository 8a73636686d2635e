// What a Like Pairs or Opposite Pairs puzzle (types 20 and 21) promises its player, checked on
// its 1240-byte record: each half holds at least three pairs one under the other from the top,
// whose middle letters spell a word; every middle letter joins its pair (the last letter of the
// first word or the first letter of the second); every word is shown scrambled; the engine
// loads the record, and a saved row keeps the common layout. That the words are synonyms
// (antonyms) no code can tell: the makers and the tests state it.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace samples {

// One line of the record: the first word ending at position 14, the middle letter at 16, the
// second word from 18, 31 characters.
std::string PairLine(const std::string& first, char middle, const std::string& second);

struct PairWords {
  std::string first;
  char middle = ' ';
  std::string second;
};

// The pairs of one half (0 left, 1 right) from the solution lines, top to bottom, down to the
// first blank line.
std::vector<PairWords> HalfPairs(const std::string& record, int half);

// The words the middle letters of the left and of the right half spell, top to bottom.
std::array<std::string, 2> MiddleWords(const std::string& record);

// The promises the record breaks, as short readable strings; empty when all hold.
std::vector<std::string> BrokenPairsPromises(const std::string& record);

}  // namespace samples
