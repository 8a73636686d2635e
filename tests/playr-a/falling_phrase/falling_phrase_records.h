// Builds Falling Phrase records for tests the way the puzzle makers lay them out: the quotation,
// then each column's letters in alphabetical order, row by row, each row closed by "0".
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace playra_test {

// The grid letters of a quotation: capitals and blanks, trimmed (callers pass plain text).
inline std::string GridLetters(const std::string& quotation) {
  std::string letters;
  for (char c : quotation) {
    if ((c >= 'A' && c <= 'Z') || c == ' ') letters += c;
  }
  const auto first = letters.find_first_not_of(' ');
  const auto last = letters.find_last_not_of(' ');
  return first == std::string::npos ? "" : letters.substr(first, last - first + 1);
}

inline std::string MakeRecord03(const std::string& quotation, int cols) {
  const std::string letters = GridLetters(quotation);
  const int rows = static_cast<int>((letters.size() + cols - 1) / cols);
  std::vector<std::string> columns(cols);
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (letters[i] != ' ') columns[i % cols] += letters[i];
  }
  std::string field;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      std::string& col = columns[c];
      std::sort(col.begin(), col.end());
      field += r < static_cast<int>(col.size()) ? col[r] : ' ';
    }
    field += '0';
  }
  std::string record = quotation;
  record.resize(250, ' ');
  field.resize(250, ' ');
  return record + field;
}

}  // namespace playra_test
