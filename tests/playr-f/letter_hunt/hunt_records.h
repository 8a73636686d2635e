// Letter Hunt records built in the tests: a grid, a word list with start cells, and an answer
// grid ('.' marks a filler cell), packed as the puzzle files hold them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "playr-f/letter_hunt/hunt_parse.h"

namespace playrf_test {

struct HuntDraft {
  std::string type = "14";
  std::vector<std::string> grid;
  std::vector<std::string> words;  // type 27: the real words
  std::vector<std::string> shown;  // type 27 only: the anagrams the list shows
  std::vector<std::pair<int, int>> starts;
  std::vector<std::string> answer;  // default: every cell belongs to a word
  std::string title = "Test Hunt";
};

inline std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// A word's start: row and column, two places each, right-aligned.
inline std::string Start(int row, int col) {
  std::string f;
  for (const int n : {row, col}) {
    if (n < 10) f += ' ';
    f += std::to_string(n);
  }
  return f;
}

inline std::string MakeHuntRecord(const HuntDraft& s) {
  std::string grid, answer, list, shown, starts;
  for (std::size_t r = 0; r < s.grid.size(); ++r) {
    grid += Padded(s.grid[r], 59);
    std::string a = s.answer.empty() ? s.grid[r] : s.answer[r];
    for (char& c : a) {
      if (c == '.') c = playrf::kFillerMarker;
    }
    answer += Padded(a, 59);
  }
  for (const auto& w : s.words) list += Padded(w, 20);
  for (const auto& w : s.shown) shown += Padded(w, 20);
  for (const auto& [r, c] : s.starts) starts += Start(r, c);
  if (s.type == "27") {
    return Padded(grid, 1770) + Padded(list, 1200) + Padded(answer, 1770) + Padded(starts, 240) +
           Padded(shown, 1200) + Padded(s.title, 30);
  }
  return Padded(grid, 1740) + Padded(s.title, 30) + Padded(list, 1200) + Padded(answer, 1770) +
         Padded(starts, 240);
}

inline playrf::HuntPuzzle ParsedHunt(const HuntDraft& s) {
  playrf::HuntPuzzle p;
  playrf::ParseHunt(s.type, MakeHuntRecord(s), p);
  return p;
}

// A 5 x 6 grid: CAT right and COW down from (1,1), DOG down-left from (1,5)... see the rows.
//   C A T X D O
//   O B E Y O G
//   W Q R S G E
//   L I O N M Z
//   F I S H K A
inline HuntDraft SmallHunt(const std::string& type = "14") {
  HuntDraft s;
  s.type = type;
  s.grid = {"CATXDO", "OBEYOG", "WQRSGE", "LIONMZ", "FISHKA"};
  s.words = {"CAT", "COW", "DOG", "FISH", "LION"};
  s.starts = {{1, 1}, {1, 1}, {1, 5}, {5, 1}, {4, 1}};
  s.answer = {"CAT.D.", "O...O.", "W...G.", "LION..", "FISH.."};
  return s;
}

}  // namespace playrf_test
