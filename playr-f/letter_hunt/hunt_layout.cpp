/*
 * Computes every screen position of a Letter Hunt puzzle once at load, from the grid size and the
 * list words. The list panel width sets the space left for the grid, the cell size follows from
 * that space, and the list is spaced, split into two columns above 35 words, and centred
 * vertically.
 */
#include "playr-f/letter_hunt/hunt_layout.h"

#include <algorithm>

namespace playrf {

namespace {

constexpr int kScreenUse = 700;     // the height the grid and the list are centred in
constexpr int kTwoColumnsAbove = 35;

int Len(const std::string& s) { return static_cast<int>(s.size()); }

}  // namespace

HuntLayout LayOutHunt(const HuntPuzzle& p) {
  HuntLayout l;
  const int words = p.WordCount();
  const bool twoColumns = words > kTwoColumnsAbove;
  int longest = 0;
  for (const std::string& w : p.shown) longest = std::max(longest, Len(w));

  // Example: with a longest word of 8, one column gives (8 + 6) * 10 = 140 and two columns give
  // (16 + 4) * 10 = 200.
  l.listPanelWidth = twoColumns ? (2 * longest + 4) * 10 : (longest + 6) * 10;
  const int listCentre = l.listPanelWidth / 2;
  l.cellWidth = std::min((1007 - l.listPanelWidth) / (p.cols + 1), kMaxCellWidth);
  // Example: width 26 gives (312 + 5) / 10 = 31.
  l.cellHeight = (l.cellWidth * 12 + 5) / 10;  // x 1.2, rounded (never a tie)
  // A tall grid that would exceed 700 pixels including its 64-pixel top margin gets its height cut
  // to 700 / rows.
  if (l.cellHeight * p.rows + 64 > kScreenUse) l.cellHeight = kScreenUse / p.rows;
  l.gridLeft = (1023 - l.listPanelWidth - p.cols * l.cellWidth) / 2 + l.listPanelWidth + 5;
  const int top = (kScreenUse - p.rows * l.cellHeight) / 2 + 64;
  for (int r = 1; r <= p.rows; ++r) l.rowTop.push_back(top + (r - 1) * l.cellHeight);

  // Example: 20 words in one column give 700 / 22 = 31, clamped to 20.
  l.lineSpacing = std::clamp(twoColumns ? kScreenUse / (words / 2 + 2) : kScreenUse / (words + 2), 15, 20);
  const int half = words / 2 + words % 2;
  int y = l.lineSpacing + 33;
  int firstColumnBottom = 0;
  for (int i = 1; i <= words; ++i) {
    const int width = kListCharWidth * Len(p.shown[i - 1]);
    int x;
    if (!twoColumns) {
      x = std::max(listCentre - width / 2, 5);
    } else if (i <= half) {
      x = std::max(listCentre / 2 - width / 2, 5);
    } else {
      x = listCentre / 2 + listCentre - width / 2;
    }
    l.listX.push_back(x);
    l.listY.push_back(y);
    // Restarting at 33 gives the second column's first word the same y as the first column's first
    // word.
    if (twoColumns && i == half) {
      firstColumnBottom = y;
      y = 33;
    }
    y += l.lineSpacing;
  }
  const int bottom = std::max(l.listY.back(), firstColumnBottom);
  // Leftover height is split in half, moving the whole list down to centre it.
  if (bottom < kScreenUse) {
    for (int& ly : l.listY) ly += (kScreenUse - bottom) / 2;
  }
  for (int i = 1; i <= words; ++i) {
    const int grow = Len(p.real[i - 1]) - Len(p.shown[i - 1]);
    // Each extra letter moves the real word 5 pixels left, half of a 10-pixel character, so it
    // stays centred where the anagram was.
    l.realX.push_back(grow > 0 ? l.listX[i - 1] - grow * 5 : l.listX[i - 1]);
  }
  return l;
}

}  // namespace playrf
