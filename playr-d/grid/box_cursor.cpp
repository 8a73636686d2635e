#include "playr-d/grid/box_cursor.h"

#include "lib/keyboard.h"

namespace playrd {

namespace sb = shell::board;

namespace {

constexpr int kPlaced = 6;

int Clamp(int value, int high) { return value > high ? high : value; }

sb::Step StepOf(const Grid& g, int key) {
  return sb::StepOfKey(g, key == lib::kKeyBackspace ? lib::kKeyLeft : key);
}

// The word that starts at the cell and is a target of the key.
bool StartsTarget(const WordTargets& t, int cell, int key) {
  for (std::size_t n = 0; n < t.words.size(); ++n) {
    const WordRecord& w = t.words[n];
    if (n < t.status.size() && t.status[n] == kPlaced) continue;
    if (w.start != cell) continue;
    if (key == lib::kKeyCtrlLeft || key == lib::kKeyCtrlRight) {
      if (w.dir == kAcross) return true;
    } else if (key == lib::kKeyCtrlUp || key == lib::kKeyCtrlDown) {
      if (w.dir == kDown) return true;
    } else {
      return true;
    }
  }
  return false;
}

}  // namespace

int MoveCursorByBox(const Grid& g, GridFamily family, int key, int& cell) {
  if (g.Cells() == 0) return key;
  const int row = g.RowOf(cell);
  const int col = g.ColOf(cell);
  const bool blockTotals = family == GridFamily::kBlockTotals;
  const bool letters = family == GridFamily::kFitInLetters;
  switch (key) {
    case lib::kKeyUp:
    case lib::kKeyDown:
    case lib::kKeyLeft:
    case lib::kKeyRight:
    case lib::kKeyBackspace:
      cell = StepOf(g, key)(cell);
      return key;
    case lib::kKeyCtrlHome:
      cell = 1;
      return lib::kKeyRight;
    case lib::kKeyCtrlEnd:
      cell = g.Cells();
      return lib::kKeyLeft;
    default:
      break;
  }
  // Block Totals keeps row 1 and column 1 for sums, so its jumps aim at row or column 2.
  const int first = blockTotals ? 2 : 1;
  if ((blockTotals || letters) && key == lib::kKeyHome) {
    cell = g.CellAt(row, Clamp(first, g.cols));
    return lib::kKeyRight;
  }
  if ((blockTotals || letters) && key == lib::kKeyEnd) {
    cell = g.CellAt(row, g.cols);
    return lib::kKeyLeft;
  }
  if ((blockTotals && key == lib::kKeyPgUp) || (letters && key == lib::kKeyCtrlUp)) {
    cell = g.CellAt(Clamp(first, g.rows), col);
    return lib::kKeyDown;
  }
  if ((blockTotals && key == lib::kKeyPgDn) || (letters && key == lib::kKeyCtrlDown)) {
    cell = g.CellAt(g.rows, col);
    return lib::kKeyUp;
  }
  return key;
}

void MoveCursorByWord(const Grid& g, int key, int& cell, const WordTargets& t) {
  if (!g.Holds(cell)) return;
  const bool backwards = key == lib::kKeyAltLeft || key == lib::kKeyCtrlLeft ||
                         key == lib::kKeyCtrlUp;
  const sb::Step step = [&g, backwards](int c) {
    return backwards ? sb::StepLeft(g, c) : sb::StepRight(g, c);
  };
  sb::CellTest test;
  if (key == lib::kKeyAltLeft || key == lib::kKeyAltRight) {
    test = [&t](int c) { return t.isBox(c) && t.isEmptyBox(c); };
  } else if (key == lib::kKeyCtrlLeft || key == lib::kKeyCtrlRight || key == lib::kKeyCtrlUp ||
             key == lib::kKeyCtrlDown || key == lib::kKeyReturn) {
    // The start cell itself is never a target: coming back to it ends the search.
    test = [&t, &cell, key](int c) { return c != cell && t.isBox(c) && StartsTarget(t, c, key); };
  } else {
    return;
  }
  if (const auto found = sb::Seek(g, cell, step, test)) cell = *found;
}

void SlideToBox(const Grid& g, int key, int& cell, const CellTest& isBox) {
  if (!g.Holds(cell)) cell = sb::FirstCell(g);
  if (g.Cells() == 0 || isBox(cell)) return;
  sb::Step step = StepOf(g, key);
  if (!step) step = sb::StepOfKey(g, lib::kKeyRight);
  if (const auto found = sb::Seek(g, cell, step, isBox)) {
    cell = *found;
  } else if (const auto right = sb::Seek(g, cell, sb::StepOfKey(g, lib::kKeyRight), isBox)) {
    cell = *right;
  }
}

}  // namespace playrd
