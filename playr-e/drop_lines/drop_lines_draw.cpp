#include "playr-e/drop_lines/drop_lines_draw.h"

#include <algorithm>
#include <string>

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "playr-e/common/text_rows.h"
#include "playr-e/drop_lines/drop_lines_rules.h"
#include "shell/board/filled_box.h"
#include "shell/dialogs/depth_box.h"
#include "shell/fonts/draw_text.h"

namespace playre {

namespace colour = lib::colour;
namespace rop = lib::rop;

namespace {

using shell::board::FilledBox;

void Line(int x1, int y1, int x2, int y2, int c) {
  lib::GfxSetColor(c);
  lib::GfxLine(x1, y1, x2, y2, rop::kSet);
}

void Text(std::string_view text, int x, int y, int c) {
  lib::GfxSetColor(c);
  lib::GfxTextLarge(text, x, y, rop::kSet);
}

// A score's text at the right of a row; text of more than two characters widens the box to
// the left, so it is shown whole.
void DrawScore(const std::string& text, int y, int boxTop, int boxBottom) {
  const int extra = 24 * (static_cast<int>(text.size()) - 2);
  FilledBox(kWordX07 + 310 - extra, boxTop, kWordX07 + 370, boxBottom, colour::kBlue);
  Text(text, kWordX07 + 318 - extra, y, colour::kLightGreen);
}

// The double line right of the word column with its black gap (the gap runs a little longer).
void WordColumnEdge(int top, int bottom, int gapTop, int gapBottom) {
  for (int x : {877, 878, 882, 883}) Line(x, top, x, bottom, colour::kWhite);
  for (int x : {879, 880, 881}) Line(x, gapTop, x, gapBottom, colour::kBlack);
}

// Only the total grows past two characters (below -9, above 99), its box then covering the
// word column's edge; so the room of a widened box is cleared and the edge drawn again first,
// or a shorter total would leave a sign and a gap in the lines behind.
void DrawTotal(int total) {
  const int y11 = LineY07(kLines07);
  const int top = y11 + 46;
  const int bottom = y11 + 78;
  FilledBox(kWordX07 + 310 - 24, top, kWordX07 + 370, bottom, colour::kBlue);
  WordColumnEdge(top, bottom, top, bottom);
  DrawScore(TotalText07(total), y11 + 49, top, bottom);
}

// A line's squares and its word. On a passed line each letter of the word marks one square
// green, squares taken left to right; the letters it left are dark grey.
void DrawLine(const DropLines& game, int line, bool passed) {
  const std::size_t k = static_cast<std::size_t>(line);
  const int y = LineY07(line);
  std::string word = passed ? game.playerWords[k] : std::string();
  lib::GfxSetCharAdvance(kSquarePitch07 / 2);
  for (int j = 1; j <= kSquares07; ++j) {
    const int x = kGridX07 + kSquarePitch07 * (j - 1);
    const char t = RowChar(std::span(&game.workRows[k], 1), 1, j);
    if (t == kBlock07) {
      FilledBox(x - 11, y - 7, x + 28, y + 34, colour::kGrey);
      continue;
    }
    FilledBox(x - 11, y - 7, x + 28, y + 34, colour::kBlue);
    if (EmptySquare07(t)) continue;
    int c = t == RowChar(std::span(&game.puzzleRows[k], 1), 1, j) ? colour::kLightRed
                                                                   : colour::kYellow;
    if (passed) {
      const std::size_t at = word.find(t);
      c = at == std::string::npos ? colour::kDarkGrey : colour::kLightGreen;
      if (at != std::string::npos) word.erase(at, 1);
    }
    Text(std::string(1, t), x, y, c);
  }
  lib::GfxSetCharAdvance(kCellWidth07 / 2);
  FilledBox(kWordX07 - 11, y - 7, kWordX07 + 268, y + 34, colour::kBlue);
  Text(game.playerWords[k], kWordX07, y, colour::kLightGreen);
}

}  // namespace

void DrawFrame07() {
  shell::DrawDepthBox(55, 71, 1005, 680, 36, colour::kBlack, colour::kRed);
  FilledBox(90, 106, 970, 645, colour::kBlack);
  FilledBox(93, 109, 967, 593, colour::kWhite);
  FilledBox(561, 109, 967, 642, colour::kWhite);
  FilledBox(95, 111, 965, 591, colour::kBlue);
  FilledBox(563, 111, 965, 640, colour::kBlue);
  FilledBox(575, 599, 857, 640, colour::kBlue);
  lib::GfxSetCharAdvance(12);
  Text("Total Score", 601, 607, colour::kCyan);
  for (int i = 1; i <= kLines07; ++i) {
    const int y = 153 + kRowPitch07 * (i - 1);
    Line(93, y, 967, y, colour::kWhite);
    Line(93, y + 1, 967, y + 1, colour::kWhite);
  }
  Line(559, 598, 965, 598, colour::kWhite);
  Line(559, 599, 965, 599, colour::kWhite);
  for (int j = 1; j <= kSquares07; ++j) {
    Line(93 + 42 * j, 109, 93 + 42 * j, 593, colour::kWhite);
    Line(94 + 42 * j, 109, 94 + 42 * j, 593, colour::kWhite);
  }
  for (int x : {557, 558, 559}) Line(x, 109, x, 642, colour::kBlack);
  for (int x : {561, 560}) Line(x, 109, x, 642, colour::kWhite);
  WordColumnEdge(109, 641, 107, 644);
  for (int y : {595, 596, 597}) Line(559, y, 967, y, colour::kBlack);
}

void DrawBoard07(const DropLines& game, int currentLine) {
  DrawLines07(game, currentLine, 1, kLines07);
}

void DrawLines07(const DropLines& game, int currentLine, int first, int last) {
  const std::array<int, kLines07 + 1> scores = LineScores07(game, currentLine);
  for (int i = std::max(first, 1); i <= std::min(last, kLines07); ++i) {
    const int y = LineY07(i);
    DrawLine(game, i, i < currentLine);
    DrawScore(ScoreText07(scores[static_cast<std::size_t>(i)]), y, y - 7, y + 34);
  }
  DrawTotal(scores[0]);
}

void ToggleCursor07(int position) {
  const int line = (position - 1) / kSquares07 + 1;
  const int x = CursorX07((position - 1) % kSquares07 + 1);
  const int y = LineY07(line);
  lib::GfxSetColor(colour::kLightCyan);
  lib::GfxFillBox(x - 5, y - 7, x + 20, y + 34, rop::kXor);
}

void DrawWordLetter07(int position, char letter) {
  const int line = (position - 1) / kSquares07 + 1;
  const int x = CursorX07((position - 1) % kSquares07 + 1);
  const int y = LineY07(line);
  FilledBox(x - 6, y - 7, x + 19, y + 34, colour::kBlue);
  if (letter != ' ') {
    lib::GfxSetCharAdvance(kCellWidth07 / 2);
    Text(std::string(1, letter), x, y, colour::kLightGreen);
  }
}

std::string EndBarText07(std::string_view ending) {
  return "Press Page-Up or Page-Down for" + std::string(ending);
}

void DrawEndBar07(std::string_view ending) {
  lib::GfxSetColor(colour::kGreen);
  lib::GfxFillBox(0, 725, 1023, 767, rop::kReplace);
  shell::DrawShadowedTextCentered(EndBarText07(ending), 733, 10, colour::kBlack, colour::kYellow);
}

}  // namespace playre
