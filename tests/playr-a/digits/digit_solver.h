// Brute-force solvers for the digit puzzles: they count the ways of giving the puzzle's letters
// different digits under which everything the record shows holds, so that a test can prove a
// puzzle has exactly one solution.
//
// Letter arithmetic: every assignment of the ten digits to the ten letters; numbers of more
// than one letter do not begin with 0; the worked lines must be exactly the ones the numbers
// give. Clue Digits: every ordering of 1 to N over A, B, ...; the clues are read in the small
// language the sample clues are written in:
//   clue := expr ("=" | "<" | ">") expr | expr "IS" prop
//   prop := "EVEN" | "ODD" | "NOT" expr | "GREATER THAN" expr | "LESS THAN" expr
//           | "TWICE" expr | "THREE TIMES" expr
//   expr := term (("+" | "-") term)*      term := atom ("x" atom)*      atom := letter | number
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "digit_records.h"

namespace playra_test {

enum class ArithmeticType { kQuotient, kProduct, kSum, kDifference };

namespace detail {

inline std::string Trim(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  const auto b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

// A number written in letters, as indices of the key's letters.
struct Number {
  std::vector<int> letters;
  std::int64_t Value(const std::array<int, 10>& digit) const {
    std::int64_t v = 0;
    for (int i : letters) v = v * 10 + digit[static_cast<std::size_t>(i)];
    return v;
  }
  bool LeadingZero(const std::array<int, 10>& digit) const {
    return letters.size() > 1 && digit[static_cast<std::size_t>(letters[0])] == 0;
  }
};

// The letters of `text` mapped to digit characters; blanks stay; false for a foreign byte.
inline bool MapLine(const std::string& text, const std::string& key,
                    const std::array<int, 10>& digit, std::string& out) {
  out = text;
  for (char& c : out) {
    if (c == ' ') continue;
    const auto at = key.find(c);
    if (at == std::string::npos) return false;
    c = static_cast<char>('0' + digit[at]);
  }
  return true;
}

}  // namespace detail

// The digit assignments (up to `limit`) under which the letter-arithmetic record holds, each
// written as the record writes its solution (the letter of digit 0, 1, ..., 9). Empty when the
// record uses a byte that is none of its ten letters.
inline std::vector<std::string> SolveArithmetic(const std::string& record, ArithmeticType type,
                                                int limit = 2) {
  using detail::Number;
  const std::string key = record.substr(0, 10);
  const std::string f1 = detail::Trim(record.substr(10, 6));
  const std::string f2 = detail::Trim(record.substr(16, 6));
  const std::string f3 = detail::Trim(record.substr(22, 10));
  std::vector<std::string> working;
  for (int k = 0; k < 12; ++k) working.push_back(record.substr(32 + 10 * k, 10));

  auto number = [&](const std::string& text, Number& n) {
    for (char c : detail::Trim(text)) {
      const auto at = key.find(c);
      if (at == std::string::npos) return false;
      n.letters.push_back(static_cast<int>(at));
    }
    return true;
  };
  std::vector<Number> all;  // every number, for the leading-zero rule
  Number n1, n2, n3;
  if (!number(f1, n1) || !number(f2, n2) || !number(f3, n3)) return {};
  std::vector<Number> lines(12);
  for (int k = 0; k < 12; ++k) {
    if (!number(working[static_cast<std::size_t>(k)], lines[static_cast<std::size_t>(k)])) {
      return {};
    }
    all.push_back(lines[static_cast<std::size_t>(k)]);
  }
  all.push_back(n1);
  all.push_back(n2);
  all.push_back(n3);
  int lastLine = 0;
  for (int k = 0; k < 12; ++k) {
    if (!lines[static_cast<std::size_t>(k)].letters.empty()) lastLine = k + 1;
  }

  // The worked lines the numbers give, against the record's (mapped) working lines.
  auto linesMatch = [&](const std::vector<WorkLine>& expected, int width,
                        const std::array<int, 10>& digit) {
    if (static_cast<int>(expected.size()) != lastLine) return false;
    std::string mapped;
    for (int k = 0; k < lastLine; ++k) {
      const WorkLine& e = expected[static_cast<std::size_t>(k)];
      if (!detail::MapLine(working[static_cast<std::size_t>(k)].substr(0, width), key, digit,
                           mapped)) {
        return false;
      }
      if (mapped != Aligned(e.digits, e.endColumn, 10).substr(0, width)) return false;
    }
    return true;
  };

  std::array<int, 10> digit{};
  for (int i = 0; i < 10; ++i) digit[static_cast<std::size_t>(i)] = i;
  std::vector<std::string> solutions;
  do {
    bool ok = true;
    switch (type) {
      case ArithmeticType::kSum:
      case ArithmeticType::kDifference:
        for (int p = 0; p < 3 && ok; ++p) {
          const std::int64_t a = lines[static_cast<std::size_t>(3 * p)].Value(digit);
          const std::int64_t b = lines[static_cast<std::size_t>(3 * p + 1)].Value(digit);
          const std::int64_t c = lines[static_cast<std::size_t>(3 * p + 2)].Value(digit);
          ok = (type == ArithmeticType::kSum ? a + b : a - b) == c;
        }
        break;
      case ArithmeticType::kProduct: {
        const std::int64_t m = n1.Value(digit);
        ok = m * n2.Value(digit) == n3.Value(digit);
        if (ok) {
          std::string multiplier;
          detail::MapLine(f2, key, digit, multiplier);
          ok = linesMatch(PartialProducts(m, multiplier), 10, digit);
        }
        break;
      }
      case ArithmeticType::kQuotient: {
        const std::int64_t d = n2.Value(digit);
        const std::int64_t rest =
            lastLine > 0 ? lines[static_cast<std::size_t>(lastLine - 1)].Value(digit) : -1;
        ok = d > 0 && rest < d && n3.Value(digit) == n1.Value(digit) * d + rest;
        if (ok) {
          std::string dividend, quotient, mappedQuotient;
          std::vector<WorkLine> expected;
          detail::MapLine(f3, key, digit, dividend);
          detail::MapLine(f1, key, digit, mappedQuotient);
          ok = LongDivision(dividend, d, quotient, expected) && quotient == mappedQuotient &&
               linesMatch(expected, static_cast<int>(f3.size()), digit);
        }
        break;
      }
    }
    if (ok) {
      for (const Number& n : all) {
        if (n.LeadingZero(digit)) {
          ok = false;
          break;
        }
      }
    }
    if (ok) {
      std::string solution(10, ' ');
      for (int i = 0; i < 10; ++i) solution[static_cast<std::size_t>(digit[static_cast<std::size_t>(i)])] = key[static_cast<std::size_t>(i)];
      solutions.push_back(solution);
      if (static_cast<int>(solutions.size()) >= limit) break;
    }
  } while (std::next_permutation(digit.begin(), digit.end()));
  return solutions;
}

// ---- Clue Digits ----------------------------------------------------------------------

using ClueValue = std::function<std::int64_t(const std::array<int, 9>&)>;
using CluePredicate = std::function<bool(const std::array<int, 9>&)>;

class ClueParser {
 public:
  ClueParser(const std::string& clue, int letterCount) : n_(letterCount) {
    std::istringstream in(clue);
    std::string t;
    while (in >> t) tokens_.push_back(t);
  }

  CluePredicate Parse() {
    ClueValue left = Expr();
    const std::string op = Next();
    CluePredicate p;
    if (op == "=" || op == "<" || op == ">") {
      ClueValue right = Expr();
      if (op == "=") p = [=](const auto& d) { return left(d) == right(d); };
      if (op == "<") p = [=](const auto& d) { return left(d) < right(d); };
      if (op == ">") p = [=](const auto& d) { return left(d) > right(d); };
    } else if (op == "IS") {
      const std::string word = Next();
      if (word == "EVEN") {
        p = [=](const auto& d) { return left(d) % 2 == 0; };
      } else if (word == "ODD") {
        p = [=](const auto& d) { return left(d) % 2 != 0; };
      } else if (word == "NOT") {
        ClueValue right = Expr();
        p = [=](const auto& d) { return left(d) != right(d); };
      } else if (word == "GREATER" || word == "LESS") {
        Expect("THAN");
        ClueValue right = Expr();
        if (word == "GREATER") p = [=](const auto& d) { return left(d) > right(d); };
        else p = [=](const auto& d) { return left(d) < right(d); };
      } else if (word == "TWICE") {
        ClueValue right = Expr();
        p = [=](const auto& d) { return left(d) == 2 * right(d); };
      } else if (word == "THREE") {
        Expect("TIMES");
        ClueValue right = Expr();
        p = [=](const auto& d) { return left(d) == 3 * right(d); };
      } else {
        throw std::runtime_error("unknown property " + word);
      }
    } else {
      throw std::runtime_error("unknown relation " + op);
    }
    if (pos_ != tokens_.size()) throw std::runtime_error("trailing words");
    return p;
  }

 private:
  std::string Next() {
    if (pos_ >= tokens_.size()) throw std::runtime_error("clue ends early");
    return tokens_[pos_++];
  }
  std::string Peek() const { return pos_ < tokens_.size() ? tokens_[pos_] : ""; }
  void Expect(const std::string& word) {
    if (Next() != word) throw std::runtime_error("expected " + word);
  }
  ClueValue Atom() {
    const std::string t = Next();
    if (t.size() == 1 && t[0] >= 'A' && t[0] < 'A' + n_) {
      const auto i = static_cast<std::size_t>(t[0] - 'A');
      return [=](const auto& d) { return static_cast<std::int64_t>(d[i]); };
    }
    if (!t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      const std::int64_t v = std::stoll(t);
      return [=](const auto&) { return v; };
    }
    throw std::runtime_error("not a letter or number: " + t);
  }
  ClueValue Term() {
    ClueValue v = Atom();
    while (Peek() == "x") {
      ++pos_;
      ClueValue r = Atom();
      v = [=](const auto& d) { return v(d) * r(d); };
    }
    return v;
  }
  ClueValue Expr() {
    ClueValue v = Term();
    while (Peek() == "+" || Peek() == "-") {
      const bool plus = Next() == "+";
      ClueValue r = Term();
      if (plus) v = [=](const auto& d) { return v(d) + r(d); };
      else v = [=](const auto& d) { return v(d) - r(d); };
    }
    return v;
  }

  int n_;
  std::vector<std::string> tokens_;
  std::size_t pos_ = 0;
};

// The orderings of the digits 1 to N over the letters that satisfy every clue; each solution
// as the digit string of A, B, ... (the record's solution field).
inline std::vector<std::string> SolveClues(int letterCount, const std::vector<std::string>& clues) {
  std::vector<CluePredicate> predicates;
  for (const std::string& clue : clues) predicates.push_back(ClueParser(clue, letterCount).Parse());
  std::array<int, 9> digit{};
  for (int i = 0; i < letterCount; ++i) digit[static_cast<std::size_t>(i)] = i + 1;
  std::vector<std::string> solutions;
  do {
    bool ok = true;
    for (const CluePredicate& p : predicates) {
      if (!p(digit)) {
        ok = false;
        break;
      }
    }
    if (ok) {
      std::string s;
      for (int i = 0; i < letterCount; ++i) s += static_cast<char>('0' + digit[static_cast<std::size_t>(i)]);
      solutions.push_back(s);
    }
  } while (std::next_permutation(digit.begin(), digit.begin() + letterCount));
  return solutions;
}

}  // namespace playra_test
