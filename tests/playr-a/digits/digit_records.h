// Builds records of the digit puzzles for tests the way the puzzle makers lay them out: letter
// arithmetic from the numbers of a worked problem and a key word (the letter of digit 0, 1,
// ..., 9), Clue Digits from its letter count, solution digits and clues.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace playra_test {

// One line of a worked problem: its digits and the 1-based column of its last digit.
struct WorkLine {
  std::string digits;
  int endColumn = 0;
};

inline std::string DigitsOf(std::int64_t value) { return std::to_string(value); }

// The letters of a digit string under the key.
inline std::string Spell(const std::string& key, const std::string& digits) {
  std::string letters;
  for (char d : digits) letters += key[static_cast<std::size_t>(d - '0')];
  return letters;
}

// A line of `width` columns with the text ending at endColumn.
inline std::string Aligned(const std::string& text, int endColumn, int width) {
  std::string line(static_cast<std::size_t>(width), ' ');
  const int start = endColumn - static_cast<int>(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int at = start + static_cast<int>(i);
    if (at >= 0 && at < width) line[static_cast<std::size_t>(at)] = text[i];
  }
  return line;
}

// The long division of `dividend` (as digits) by `divisor`: the quotient, then under the
// dividend's columns each product and each remainder with the next digit brought down, and
// the last remainder. A divisor above the dividend gives no lines.
inline bool LongDivision(const std::string& dividend, std::int64_t divisor, std::string& quotient,
                         std::vector<WorkLine>& lines) {
  quotient.clear();
  lines.clear();
  if (divisor <= 0) return false;
  const int n = static_cast<int>(dividend.size());
  std::int64_t current = 0;
  int m = 0;
  while (m < n && current < divisor) current = current * 10 + (dividend[m++] - '0');
  if (current < divisor) return false;
  for (int i = m;; ++i) {  // i: the column of the digit just brought down
    const std::int64_t q = current / divisor;
    const std::int64_t product = q * divisor;
    quotient += static_cast<char>('0' + q);
    lines.push_back({DigitsOf(product), i});
    const std::int64_t rest = current - product;
    if (i == n) {
      lines.push_back({DigitsOf(rest), i});
      break;
    }
    current = rest * 10 + (dividend[i] - '0');
    lines.push_back({DigitsOf(current), i + 1});
  }
  return true;
}

// The multiplication's partial products, one per digit of the multiplier from the right.
inline std::vector<WorkLine> PartialProducts(std::int64_t multiplicand, const std::string& multiplier) {
  std::vector<WorkLine> lines;
  const int n = static_cast<int>(multiplier.size());
  for (int k = 1; k <= n; ++k) {
    const std::int64_t digit = multiplier[static_cast<std::size_t>(n - k)] - '0';
    lines.push_back({DigitsOf(multiplicand * digit), 10 - (k - 1)});
  }
  return lines;
}

// A type-11 record from its parts: fields blank-padded, working lines given in their columns.
inline std::string RawRecord11(const std::string& solution, const std::string& field1,
                               const std::string& field2, const std::string& field3,
                               const std::vector<std::string>& working) {
  auto pad = [](std::string s, std::size_t n) {
    s.resize(n, ' ');
    return s;
  };
  std::string rec = pad(solution, 10) + pad(field1, 6) + pad(field2, 6) + pad(field3, 10);
  for (std::size_t k = 0; k < 12; ++k) rec += pad(k < working.size() ? working[k] : "", 10);
  return rec;
}

// A worked line spelled under the key in its columns of a 10-column field.
inline std::string SpellLine(const std::string& key, const WorkLine& l) {
  std::string line = Aligned(l.digits, l.endColumn, 10);
  for (char& c : line) {
    if (c != ' ') c = key[static_cast<std::size_t>(c - '0')];
  }
  return line;
}

// Letter Quotient: dividend / divisor worked out.
inline std::string QuotientRecord(const std::string& key, std::int64_t dividend,
                                  std::int64_t divisor) {
  const std::string d = DigitsOf(dividend);
  std::string quotient;
  std::vector<WorkLine> lines;
  LongDivision(d, divisor, quotient, lines);
  std::vector<std::string> working;
  for (const WorkLine& l : lines) working.push_back(SpellLine(key, l));
  return RawRecord11(key, Spell(key, quotient), Spell(key, DigitsOf(divisor)), Spell(key, d),
                     working);
}

// Letter Product: multiplicand x multiplier with its partial products.
inline std::string ProductRecord(const std::string& key, std::int64_t multiplicand,
                                 std::int64_t multiplier) {
  std::vector<std::string> working;
  for (const WorkLine& l : PartialProducts(multiplicand, DigitsOf(multiplier))) {
    working.push_back(SpellLine(key, l));
  }
  return RawRecord11(key, Spell(key, DigitsOf(multiplicand)), Spell(key, DigitsOf(multiplier)),
                     Spell(key, DigitsOf(multiplicand * multiplier)), working);
}

// Letter Sum (a + b) or Letter Difference (a - b): three problems of first and second operand.
inline std::string SumRecord(const std::string& key, const std::vector<std::int64_t>& operands,
                             bool difference) {
  std::vector<std::string> working;
  for (std::size_t p = 0; p + 1 < operands.size(); p += 2) {
    const std::int64_t a = operands[p], b = operands[p + 1];
    for (std::int64_t v : {a, b, difference ? a - b : a + b}) {
      working.push_back(Aligned(Spell(key, DigitsOf(v)), 10, 10));
    }
  }
  return RawRecord11(key, "", "", "", working);
}

// Clue Digits: letter count (16-bit little-endian), solution digits, clues.
inline std::string Record18(int letterCount, const std::string& digits,
                            const std::vector<std::string>& clues) {
  std::string rec;
  rec += static_cast<char>(letterCount & 0xFF);
  rec += static_cast<char>((letterCount >> 8) & 0xFF);
  std::string d = digits;
  d.resize(25, ' ');
  rec += d;
  for (std::size_t k = 0; k < 32; ++k) {
    std::string clue = k < clues.size() ? clues[k] : "";
    clue.resize(40, ' ');
    rec += clue;
  }
  return rec;
}

}  // namespace playra_test
