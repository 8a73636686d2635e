// Drop Lines records for the tests: 11 grid rows, 11 computer words, 24 unused bytes.
#pragma once

#include <string>
#include <vector>

namespace playre_test {

inline const std::string kEmptyRow07(11, '\xB0');

// Rows and words not given are empty squares and blank words.
inline std::string MakeRecord07(std::vector<std::string> rows, std::vector<std::string> words) {
  std::string record;
  for (std::size_t i = 0; i < 11; ++i) {
    std::string row = i < rows.size() ? rows[i] : kEmptyRow07;
    row.resize(11, ' ');
    record += row;
  }
  for (std::size_t i = 0; i < 11; ++i) {
    std::string word = i < words.size() ? words[i] : "";
    word.resize(11, ' ');
    record += word;
  }
  return record + std::string(24, ' ');
}

// A save: the words of lines 1 to 11 (the grid and counts are not read back).
inline std::string MakeSave07(std::vector<std::string> words) {
  std::string save(121, ' ');
  for (std::size_t i = 0; i < 11; ++i) {
    std::string word = i < words.size() ? words[i] : "";
    word.resize(11, ' ');
    save += word;
  }
  return save + std::string(24, ' ');
}

}  // namespace playre_test
