#include "playr-a/digits/letter_arithmetic_draw.h"

#include <string>
#include <vector>

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"

namespace playra {

namespace {

constexpr int W = kCellWidth11;

bool IsBlankChar(char c) { return c == ' ' || c == '\0'; }

// A horizontal rule from x1 over `length` cells, one pixel longer.
void Rule(int x1, int y, int length) {
  lib::GfxLine(x1, y, x1 + W * length + 1, y, lib::rop::kSet);
}

void DrawQuotientSigns(const ArithmeticProblem& p, const ArithmeticLayout& l) {
  // The division bracket between divisor and dividend.
  const int y2 = l.Y(2);
  const int xb = l.lineX + W * p.divisorLength + 16;
  lib::GfxLine(xb, y2 - 5, l.lineX + W * p.lineWidth, y2 - 5, lib::rop::kSet);
  lib::GfxLine(xb, y2 - 5, xb, y2 + l.lineHeight - 5, lib::rop::kSet);
  lib::GfxLine(xb - 1, y2 - 5, xb - 1, y2 + l.lineHeight - 5, lib::rop::kSet);
  // Every product under the dividend is underlined.
  for (int r = 4; r <= p.lineCount; r += 2) {
    const std::string& product = p.Line(r - 1);
    Rule(l.X(FirstColumn(product)) - 4, l.Y(r) - 5, TrimmedLength(product));
  }
}

void DrawProductSigns(const ArithmeticProblem& p, const ArithmeticLayout& l) {
  const std::string& last = p.Line(p.lineCount);
  const int x1 = l.X(FirstColumn(last)) - 6;
  const int length = TrimmedLength(last);
  Rule(x1, l.Y(p.lineCount) - 5, length);  // above the product
  Rule(x1, l.Y(3) - 5, length);            // under the multiplier
  // The multiplication sign left of the longer operand.
  const int g = p.field2.size() >= p.field1.size() ? l.X(FirstColumn(p.Line(2))) - 12 - 20
                                                   : l.X(FirstColumn(p.Line(1))) - 20;
  const int y3 = l.Y(3);
  for (int i = 0; i <= 2; ++i) {
    lib::GfxLine(g - i, y3 - 23, g - i + 11, y3 - 12, lib::rop::kSet);
    lib::GfxLine(g - i, y3 - 12, g - i + 11, y3 - 23, lib::rop::kSet);
  }
}

// The first column of the leftmost of the three lines of the problem whose result is line r
// (the result line is never blank; an operand line may be).
int ProblemStart(const ArithmeticProblem& p, int r) {
  int start = FirstColumn(p.Line(r));
  for (int k : {r - 2, r - 1}) {
    const int c = FirstColumn(p.Line(k));
    if (c > 0 && c < start) start = c;
  }
  return start;
}

void DrawSumSigns(const ArithmeticProblem& p, const ArithmeticLayout& l) {
  for (int r : {3, 7, 11}) {
    const std::string& result = p.Line(r);
    const int g = l.X(FirstColumn(result)) - 6;
    const int y = l.Y(r);
    Rule(g, y - 5, TrimmedLength(result));
    // The sign stands left of the problem's leftmost line: under a longer number it would read
    // as that number's first letter underlined.
    const int s = l.X(ProblemStart(p, r)) - 6;
    for (int i = 0; i <= 1; ++i) {
      lib::GfxLine(s - 23, y - 17 - i, s - 9, y - 17 - i, lib::rop::kSet);
    }
    if (p.kind == ArithmeticKind::kSum) {
      for (int i = 0; i <= 2; ++i) {
        lib::GfxLine(s - 15 - i, y - 12, s - 15 - i, y - 23, lib::rop::kSet);
      }
    }
  }
}

// The rules stand partly in the cells of the line above a result, so they are drawn after the
// cells.
void DrawSigns(const ArithmeticProblem& problem, const ArithmeticLayout& layout) {
  lib::GfxSetColor(lib::colour::kBlack);
  switch (problem.kind) {
    case ArithmeticKind::kQuotient: DrawQuotientSigns(problem, layout); break;
    case ArithmeticKind::kProduct: DrawProductSigns(problem, layout); break;
    case ArithmeticKind::kSum:
    case ArithmeticKind::kDifference: DrawSumSigns(problem, layout); break;
  }
}

}  // namespace

GridLayout GridLayout11() {
  return GridLayout{.x0 = 96, .y0 = 595, .cellWidth = W, .outlineRight = 19, .labelRight = 17};
}

void DrawArithmeticScreen() {
  lib::GfxSetColor(lib::colour::kWhite);
  lib::GfxFillBox(512, 33, 1023, 767, lib::rop::kReplace);
  lib::GfxSetColor(lib::colour::kYellow);
  lib::GfxLine(92, 593, 445, 593, lib::rop::kSet);
  lib::GfxSetColor(lib::colour::kWhite);
  lib::GfxTextLarge("0123456789", 96, 595, lib::rop::kSet);
}

void DrawArithmetic(const ArithmeticProblem& problem, const ArithmeticLayout& layout,
                    const DigitGrid& grid, const GridLayout& gridLayout) {
  const std::vector<std::string> shown = ShowChoices(problem.lines, grid);
  const int rows = static_cast<int>(shown.size());
  for (int r = 1; r <= rows; ++r) {
    const std::string& line = shown[r - 1];
    const int y = layout.Y(r);
    for (int c = 1; c <= static_cast<int>(line.size()); ++c) {
      const char ch = line[c - 1];
      if (IsBlankChar(ch)) continue;
      const int x = layout.X(c);
      lib::GfxSetColor(lib::colour::kWhite);
      lib::GfxFillBox(x, y + 2, x + W, y + layout.lineHeight - 6, lib::rop::kReplace);
      lib::GfxSetColor(CharColour11(problem, r, ch));
      lib::GfxTextLarge(std::string(1, ch), x, y, lib::rop::kSet);
    }
  }
  DrawSigns(problem, layout);
  DrawHelpGrid(grid, gridLayout);
}

}  // namespace playra
