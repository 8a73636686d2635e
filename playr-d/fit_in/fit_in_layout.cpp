/*
 * Computes pixel positions for the Fit-In screens. The grid's rows share one x and step down by
 * kRowPitch02, with slot 0 of rowX holding the list panel's right edge. The word list places each
 * word by its length group in up to three columns, lowering the column limit and trying again
 * until the columns balance.
 */
#include "playr-d/fit_in/fit_in_layout.h"

#include <algorithm>
#include <array>

#include "lib/strings.h"

namespace playrd {

namespace {

constexpr int kBox = 22;
constexpr int kListTop = 40;
constexpr int kListHeight = 700;
constexpr int kFirstLimit = 715;

int Len(const std::string& s) { return static_cast<int>(s.size()); }

PanelGrid Rows(int rows, int firstX, int edge, int rowY1) {
  PanelGrid g;
  // Every row starts at firstX; slot 0 is then overwritten with the edge, and rowY[0] stays 0.
  g.rowX.assign(static_cast<std::size_t>(rows + 1), firstX);
  g.rowX[0] = edge;
  g.rowY.assign(static_cast<std::size_t>(rows + 1), 0);
  for (int r = 1; r <= rows; ++r) g.rowY[static_cast<std::size_t>(r)] = rowY1 + (r - 1) * kRowPitch02;
  return g;
}

}  // namespace

int PanelGrid::X(int row, int col) const {
  // Boxes are kBox apart from the row's first box: column 3 lies at rowX[row] + 44.
  return rowX[static_cast<std::size_t>(row)] + (col - 1) * kBox;
}

PanelGrid LayOutGrid02(int rows, int cols) {
  int m = (1023 - (cols + 12) * kBox) / 4;
  int firstX = 0;
  int edge = 0;
  // Each lower m moves firstX right by 1 and narrows the gap firstX - edge, which is m + 2, by 1;
  // the body runs at least once.
  do {  // each round widens the list panel by 2 pixels
    --m;
    firstX = 1030 - m - kBox * cols;
    edge = firstX - m - 2;
  } while (edge < 256);
  const int top = (704 - rows * kRowPitch02) / 2 + 33;
  return Rows(rows, firstX, edge, top + 20);
}

PanelGrid LayOutGrid19(int rows, int cols, int listGap) {
  const int firstX = 1030 - listGap - kBox * cols;
  return Rows(rows, firstX, firstX - listGap - 2, (704 - kRowPitch02 * rows) / 2 + 53);
}

int LineHeight02(int wordCount) {
  // 40 words give 700 / 40 = 17; 50 words give 14, raised to 15; no words give 17.
  return std::clamp(wordCount > 0 ? kListHeight / wordCount : 17, 15, 17);
}

WordListLayout LayOutWordList02(int c, int shortestListed, const std::vector<std::string>& listed,
                                const std::vector<std::string>& forms) {
  const int count = static_cast<int>(listed.size());
  WordListLayout out;
  out.lineHeight = LineHeight02(count);
  const int lh = out.lineHeight;
  std::array<int, 12> ofLength{};
  // Forms of length 11 or more share the last counter.
  for (const std::string& f : forms) ++ofLength[static_cast<std::size_t>(std::min(Len(f), 11))];

  std::array<int, 3> height{};
  int column = 0;
  // Each repeat lowers the limit by 10; a limit below the list top opens the third column at
  // the second word, so the repeats end.
  for (int limit = kFirstLimit;; limit -= 10) {
    out.x.assign(static_cast<std::size_t>(count), 0);
    out.y.assign(static_cast<std::size_t>(count), 0);
    height = {};
    // The first word only opens a group, with its blank line, when its form length differs from
    // the shortest listed length.
    int previous = shortestListed;
    int y = kListTop;
    column = 0;
    for (int m = 0; m < count; ++m) {
      const int g = Len(forms[static_cast<std::size_t>(m)]);
      const int d = Len(listed[static_cast<std::size_t>(m)]);
      if (g != previous || y > limit) {
        previous = g;
        y += lh;  // an empty line before each length group
        // A new column opens when the whole group would pass the limit; in the third column the
        // group just continues.
        if (ofLength[static_cast<std::size_t>(std::min(g, 11))] * lh + y > limit && column < 2) {
          ++column;
          y = kListTop;
          if (column == 2) {
            // Opening a third column moves the earlier words: those left of c go to c / 5, those
            // right of c move left by c / 2 + c / 10, and one exactly at c stays.
            for (int k = 0; k < m; ++k) {
              int& x = out.x[static_cast<std::size_t>(k)];
              if (x < c) {
                x = c / 5;
              } else if (x > c) {
                x = x - c / 2 - c / 10;
              }
            }
          }
        }
      }
      int& x = out.x[static_cast<std::size_t>(m)];
      if (column == 2) {
        // Third-column words end at a shared right edge set by the form length; a displayed word
        // longer than its form moves 5 pixels left for each extra character.
        x = 2 * c - 10 * g - c / 5;
        if (d != g) x -= 5 * (d - g);
      } else {
        // Columns 0 and 1 centre the word on c / 2 + column * c at 10 pixels a character: c = 200,
        // column 0, six characters give x = 71.
        x = c / 2 + column * c - 5 * d + 1;
      }
      // Records y before this word's line is added, so it is the column's height so far.
      height[static_cast<std::size_t>(column)] = y;
      y += lh;
      out.y[static_cast<std::size_t>(m)] = y;
    }
    // A single column is moved right by c / 2 and centred in the 700-pixel list height when
    // shorter.
    if (column == 0) {
      for (int& x : out.x) x += c / 2;
      if (height[0] < kListHeight) {
        for (int& yy : out.y) yy += (kListHeight - height[0]) / 2;
      }
      return out;
    }
    // A second column less than half the first means a lopsided split, so the layout is redone
    // with a limit 10 lower.
    if (column == 1 && 2 * height[1] < height[0]) continue;
    const int tallest = lib::IntMax(lib::IntMax(height[0], height[1]), height[2]);
    if (tallest < kListHeight) {
      for (int& yy : out.y) yy += (kListHeight - tallest) / 2;
    }
    return out;
  }
}

}  // namespace playrd
