// Fit-In records written from their grids, for the rule tests and the benchmark.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace playrd_test {

// A word of the list: its text and where it stands (row, column, direction 1 across, 2 down).
struct Listed {
  std::string word;
  int row;
  int col;
  int dir;
};

// A Fit-In Words or Digits record from its solution rows ('#' a blocked cell) and its words in
// list order; the cell records name every run of two or more boxes.
inline std::string RecordOf(const std::vector<std::string>& rows, const std::vector<Listed>& words) {
  std::string r(11072, ' ');
  const int height = static_cast<int>(rows.size());
  const int width = static_cast<int>(rows.front().size());
  for (int k = 0; k < height; ++k) {
    std::string row = rows[static_cast<std::size_t>(k)];
    std::replace(row.begin(), row.end(), '#', '\xF9');
    r.replace(static_cast<std::size_t>(40 * k), row.size(), row);
  }
  const auto box = [&](int row, int col) {
    return row >= 1 && row <= height && col >= 1 && col <= width &&
           rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)] != '#';
  };
  const auto cell = [width](int row, int col) { return (row - 1) * width + col; };
  char text[64];
  for (std::size_t n = 0; n < words.size(); ++n) {
    const Listed& w = words[n];
    r.replace(960 + 10 * n, w.word.size(), w.word);
    std::snprintf(text, sizeof text, "%1zu%3d%2d%2d%1d", w.word.size(), cell(w.row, w.col), w.row, w.col, w.dir);
    r.replace(2240 + 9 * n, 9, text);
  }
  for (int row = 1; row <= height; ++row) {
    for (int col = 1; col <= width; ++col) {
      int as = 0, al = 0, ds = 0, dl = 0;
      if (box(row, col)) {
        int a = col, b = col;
        while (box(row, a - 1)) --a;
        while (box(row, b + 1)) ++b;
        if (b > a) as = cell(row, a), al = b - a + 1;
        a = row, b = row;
        while (box(a - 1, col)) --a;
        while (box(b + 1, col)) ++b;
        if (b > a) ds = cell(a, col), dl = b - a + 1;
      }
      std::snprintf(text, sizeof text, "%3d%3d%1d%1d", as, ds, al, dl);
      r.replace(static_cast<std::size_t>(3392 + 8 * (cell(row, col) - 1)), 8, text);
    }
  }
  return r;
}

}  // namespace playrd_test
