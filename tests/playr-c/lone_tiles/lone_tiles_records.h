// Lone Tiles games written as records for the tests: a 9 x 9 grid of squares worth 2, the
// start square in the middle (worth 3), shaded squares where asked.
#pragma once

#include <string>
#include <vector>

namespace playrc_test {

inline constexpr int kStart05 = 41;  // row 5, column 5

inline std::string Record05(const std::string& letters, int turns, const std::vector<int>& shaded = {},
                            int computerScore = 77, int start = kStart05) {
  std::string record(674, ' ');
  record[0] = static_cast<char>(computerScore & 0xFF);
  record[1] = static_cast<char>(computerScore >> 8);
  record.replace(2, letters.size(), letters);
  for (int s = 1; s <= 81; ++s) record[static_cast<std::size_t>(97 + s)] = 2;
  if (start > 0) record[static_cast<std::size_t>(97 + start)] = 13;
  for (int s : shaded) record[static_cast<std::size_t>(97 + s)] = 0;
  for (int s = 1; s <= 81; ++s) record[static_cast<std::size_t>(241 + s)] = '\xF9';
  for (int s : shaded) record[static_cast<std::size_t>(241 + s)] = '\xDB';
  record.replace(242 + 36, 3, "CPU");
  for (int t = 0; t < turns; ++t) record.replace(static_cast<std::size_t>(386 + 12 * t), 4, "WORD");
  return record;
}

}  // namespace playrc_test
