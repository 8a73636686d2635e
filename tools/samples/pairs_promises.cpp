/*
 * Checks a pairs record of 20 solution lines followed by 20 scrambled lines, 31 characters each.
 * PairLine builds the line layout: the first word right-aligned in 14 columns, then a blank, the
 * middle letter, a blank, and the second word. HalfPairs reads a half's pairs down to its first
 * blank line, and MiddleWords joins their middle letters. BrokenPairsPromises checks the size and
 * loading, the pair count, the blank lines below the pairs, each pair through CheckPair, and the
 * saved-row layout of the loaded game.
 */
#include "tools/samples/pairs_promises.h"

#include <algorithm>
#include <cstddef>

#include "playr-e/common/text_rows.h"
#include "playr-e/pairs/pairs_record.h"

namespace samples {

namespace {

constexpr std::size_t kLine = 31;
constexpr std::size_t kWord = 14;
// Offsets in a line: the middle letter stands at position 16, the second word from 18.
constexpr std::size_t kMiddle = 15;
constexpr std::size_t kSecondWord = 17;

std::string SolutionLine(const std::string& record, int line) {
  return record.substr(kLine * static_cast<std::size_t>(line), kLine);
}

std::string ScrambledLine(const std::string& record, int line) {
  // The scrambled lines begin halfway through the record, after the 20 solution lines of 31
  // characters.
  return record.substr(playre::kRecordSize20 / 2 + kLine * static_cast<std::size_t>(line), kLine);
}

// The first word occupies the first 14 columns and is trimmed of the spaces that right-align it.
std::string FirstWord(const std::string& line) { return playre::Trimmed(line.substr(0, kWord)); }
std::string SecondWord(const std::string& line) {
  return playre::Trimmed(line.substr(kSecondWord, kWord));
}

bool IsWord(const std::string& word) {
  // all_of is true on an empty word, so emptiness is tested separately.
  return !word.empty() && std::all_of(word.begin(), word.end(), playre::IsCapital);
}

// What one pair line breaks, each told with the line and its words.
void CheckPair(const std::string& record, int line, const PairWords& pair,
               std::vector<std::string>& broken) {
  const std::string at = "line " + std::to_string(line + 1) + " (" + pair.first + " " +
                         pair.middle + " " + pair.second + "): ";
  // The line is rebuilt from the words read from it, so any text outside the expected columns
  // makes the comparison fail.
  if (SolutionLine(record, line) != PairLine(pair.first, pair.middle, pair.second)) {
    broken.push_back(at + "not laid out as first word to 14, middle at 16, second word from 18");
  }
  const std::string scrambled = ScrambledLine(record, line);
  const std::string scrambledFirst = FirstWord(scrambled), scrambledSecond = SecondWord(scrambled);
  if (scrambled != PairLine(scrambledFirst, ' ', scrambledSecond)) {
    broken.push_back(at + "the scrambled line is not laid out as its pair, middle blank");
  }
  if (!IsWord(pair.first) || !IsWord(pair.second)) {
    broken.push_back(at + "a pair is two words of capital letters");
  }
  if (pair.middle == ' ') {
    broken.push_back(at + "no middle letter");
  } else if (!playre::MiddleJoins(pair.middle, pair.first, pair.second)) {
    broken.push_back(at + "the middle letter neither ends the first word nor starts the second");
  }
  // The emptiness test keeps an empty word from counting as shown unscrambled.
  if (!pair.first.empty() && scrambledFirst == pair.first) {
    broken.push_back(at + pair.first + " is shown unscrambled");
  }
  if (!pair.second.empty() && scrambledSecond == pair.second) {
    broken.push_back(at + pair.second + " is shown unscrambled");
  }
}

}  // namespace

// For example, RUSH gets 10 spaces and fills columns 11-14, H stands at index 15 and HURRY starts
// at index 17. A word longer than 14 gets no padding and pushes the rest right; resize then pads
// or cuts the line to 31.
std::string PairLine(const std::string& first, char middle, const std::string& second) {
  std::string line(kWord - std::min(first.size(), kWord), ' ');
  line += first + ' ' + middle + ' ' + second;
  line.resize(kLine, ' ');
  return line;
}

std::vector<PairWords> HalfPairs(const std::string& record, int half) {
  std::vector<PairWords> pairs;
  // A record shorter than 1240 bytes gives no pairs rather than reading past its end.
  if (record.size() < static_cast<std::size_t>(playre::kRecordSize20)) return pairs;
  for (int line = 10 * half; line < 10 * half + 10; ++line) {
    const std::string text = SolutionLine(record, line);
    // Pairs below a gap are not returned; BrokenPairsPromises reports them as pairs below a blank
    // line.
    if (playre::Trimmed(text).empty()) break;
    pairs.push_back({FirstWord(text), text[kMiddle], SecondWord(text)});
  }
  return pairs;
}

std::array<std::string, 2> MiddleWords(const std::string& record) {
  std::array<std::string, 2> words;
  for (int half = 0; half < 2; ++half) {
    for (const PairWords& pair : HalfPairs(record, half)) {
      // A blank middle adds a space to the middle word.
      words[static_cast<std::size_t>(half)] += pair.middle;
    }
  }
  return words;
}

std::vector<std::string> BrokenPairsPromises(const std::string& record) {
  std::vector<std::string> broken;
  if (record.size() != static_cast<std::size_t>(playre::kRecordSize20)) {
    broken.push_back("the record is " + std::to_string(record.size()) + " bytes, not 1240");
    return broken;
  }
  playre::Pairs game;
  const bool loads = playre::ParsePuzzle20(record, game);
  // A load failure is recorded, but the line checks still run; only the layout check below needs
  // the loaded game.
  if (!loads) broken.push_back("the record does not load");

  for (int half = 0; half < 2; ++half) {
    const std::string name = half == 0 ? "left half: " : "right half: ";
    const std::vector<PairWords> pairs = HalfPairs(record, half);
    const int count = static_cast<int>(pairs.size());
    // The middle letters spell a word of three letters or more, read down without a gap.
    if (count < 3) {
      broken.push_back(name + std::to_string(count) + " pairs: no middle word of three letters");
    }
    // Each line below the pairs is reported at most once, and the solution line is checked first.
    for (int k = count; k < 10; ++k) {
      const std::string line = "line " + std::to_string(10 * half + k + 1);
      if (!playre::Trimmed(SolutionLine(record, 10 * half + k)).empty()) {
        broken.push_back(name + line + " holds a pair below a blank line");
      } else if (!playre::Trimmed(ScrambledLine(record, 10 * half + k)).empty()) {
        broken.push_back(name + line + " has scrambled letters but no pair");
      }
    }
    for (int k = 0; k < count; ++k) {
      CheckPair(record, 10 * half + k, pairs[static_cast<std::size_t>(k)], broken);
    }
  }

  // A saved row keeps both pair lines in the common layout: two parts of H characters, the
  // second from the gap column + 3 (the left pair line as wide as the right or up to two wider).
  if (loads) {
    const playre::SaveParts20 parts = playre::SavePartsOf(game);
    // Integer division: a rowWidth of 21 or 22 both give h = 8.
    const int h = (game.rowWidth - 7) / 2 + 1;
    if (parts.first != h || parts.second != h || parts.secondColumn != game.gap + 3) {
      broken.push_back("pair lines " + std::to_string(game.leftLine) + " and " +
                       std::to_string(game.rightLine) +
                       " wide: a saved row leaves the common layout");
    }
  }
  return broken;
}

}  // namespace samples
