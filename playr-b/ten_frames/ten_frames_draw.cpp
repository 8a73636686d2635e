/*
 * Draws the Ten Frames screen with the lib::Gfx calls, taking slot and group positions from the
 * layout functions. DrawLayout12 paints the fixed parts once per load. DrawBoard12 then keeps
 * Shown12 in step with the board: it recolours only the group of the frame the cursor entered and
 * the one it left, and rewrites only the entries that changed. ToggleCursor12 draws with XOR, and
 * DrawEndTable12 wipes the board area to make room for a three-column summary.
 */
#include "playr-b/ten_frames/ten_frames_draw.h"

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "playr-b/ten_frames/ten_frames_layout.h"
#include "shell/fonts/draw_text.h"

namespace playrb {

namespace {

namespace colour = lib::colour;
namespace rop = lib::rop;

// End-table row r sits at y = 60r + 73, so row 1 lands at 133, below the heading rule drawn at 100
// to 102.
constexpr int kEndRowStep = 60;

void Line(int x1, int y1, int x2, int y2) { lib::GfxLine(x1, y1, x2, y2, rop::kSet); }

void Centred(const std::string& text, int y, int x, int spacing, int c) {
  shell::DrawCenteredText(text, y, x, spacing, c);
}

}  // namespace

void DrawLayout12(const Board12& b) {
  const int w = LetterCellWidth12(b.g);
  lib::GfxSetCharAdvance(w / 2);
  lib::GfxSetColor(colour::kBlack);
  lib::GfxFillBox(0, 736, 1023, 767, rop::kReplace);
  // A three-pixel divider at x 511 to 513 splits the board, and frames 2 to 5 each get a two-pixel
  // rule 20 and 21 pixels above their strike row.
  for (int x = 511; x <= 513; ++x) Line(x, 33, x, 736);
  for (int h = 2; h <= 5; ++h) {
    Line(0, StrikeY12(h) - 20, 1023, StrikeY12(h) - 20);
    Line(0, StrikeY12(h) - 21, 1023, StrikeY12(h) - 21);
  }
  const LabelPlace label = LabelPlace12(b.g);
  lib::GfxSetCharAdvance(label.advance);
  lib::GfxSetColor(colour::kLightBlue);
  for (int s = 1; s <= kSlots12; ++s) {
    // Each label starts past twelve letter cells of its slot, moved by the shift that depends on
    // the group size.
    const int x = SlotX12(s) + 12 * w + label.d;
    lib::GfxText(IsStrike12(s) ? "Strike" : "Spare", x, SlotY12(s) + 7, rop::kSet);
  }
  lib::GfxSetColor(colour::kYellow);
  for (int s = 1; s <= kSlots12; ++s) {
    // A strike slot has g letter cells and a spare has g - 1; each underline spans x - 2 to x +
    // 15, the same width as the cursor box.
    const int cells = IsStrike12(s) ? b.g : b.g - 1;
    const int y = SlotY12(s) + 25;
    for (int t = 1; t <= cells; ++t) {
      const int x = SlotX12(s) + (t - 1) * w;
      Line(x - 2, y, x + 15, y);
    }
  }
  // Puts back the half-cell advance that the label drawing changed.
  lib::GfxSetCharAdvance(w / 2);
}

void DrawBoard12(const Board12& b, const Cursor12& c, Shown12& shown, bool allGroups) {
  lib::GfxSetCharAdvance(LetterCellWidth12(b.g) / 2);
  // Shifting currentFrame into previousFrame lets the frame the cursor left be drawn white again;
  // when the cursor stays in one frame, both match and only one group is drawn.
  shown.previousFrame = shown.currentFrame;
  shown.currentFrame = FrameOfSlot12(c.slot);
  const Usage12 usage = MarkUsedLetters12(b, c.slot);
  const std::vector<GroupPlace> places = GroupPlaces12(b.g);
  for (int f = 1; f <= kFrames12; ++f) {
    const bool current = f == shown.currentFrame;
    if (!allGroups && !current && f != shown.previousFrame) continue;
    const int x = SlotX12(3 * f - 2);
    const int y = StrikeY12(f);
    // The loop is bounded by both the place list and the group text, so for a group size with no
    // table, no group letters are drawn.
    for (std::size_t i = 0; i < places.size() && i < b.groups[f].size(); ++i) {
      const bool used = usage.flags[i] == '2';
      lib::GfxSetColor(!current ? colour::kWhite : used ? colour::kLightRed : colour::kLightGreen);
      lib::GfxTextLarge(b.groups[f].substr(i, 1), x + places[i].dx, y + places[i].dy, rop::kSet);
    }
  }
  // Shown entries start empty, so after a load every slot differs and is drawn; kReplace paints
  // over the old text.
  shown.entries.resize(b.entries.size());
  lib::GfxSetColor(colour::kLightGreen);
  for (int s = 1; s <= kSlots12; ++s) {
    if (shown.entries[s] == b.entries[s]) continue;
    lib::GfxTextLarge(b.entries[s], SlotX12(s), SlotY12(s), rop::kReplace);
    shown.entries[s] = b.entries[s];
  }
}

void ToggleCursor12(const Board12& b, const Cursor12& c) {
  const int x = SlotX12(c.slot) + (c.pos - 1) * LetterCellWidth12(b.g);
  const int y = SlotY12(c.slot);
  lib::GfxSetColor(colour::kLightCyan);
  // Because the box is drawn with XOR, a second call with the same cursor erases it.
  lib::GfxFillBox(x - 2, y - 2, x + 15, y + 22, rop::kXor);
}

void ShowErrors12(const Board12& b) {
  const int w = LetterCellWidth12(b.g);
  lib::GfxSetColor(colour::kLightRed);
  // Each pair is a slot and a 1-based letter position within it.
  for (const auto& [s, j] : WrongStrikeLetters12(b)) {
    lib::GfxTextLarge(b.entries[s].substr(static_cast<std::size_t>(j - 1), 1),
                      SlotX12(s) + (j - 1) * w, SlotY12(s), rop::kSet);
  }
}

void DrawEndTable12(const Board12& b) {
  lib::GfxSetColor(colour::kClear);
  lib::GfxFillBox(0, 33, 1023, 725, rop::kSet);
  lib::GfxSetColor(colour::kBlack);
  for (int x : {339, 340, 683, 684}) Line(x, 33, x, 725);
  Centred("Strikes", 70, 170, 10, colour::kWhite);
  Centred("Our Spares", 70, 511, 10, colour::kWhite);
  Centred("Your Spares", 70, 852, 10, colour::kWhite);
  lib::GfxSetColor(colour::kBlack);
  for (int y = 100; y <= 102; ++y) {
    Line(20, y, 319, y);
    Line(360, y, 663, y);
    Line(704, y, 1003, y);
  }
  for (int r = 1; r <= kFrames12; ++r) {
    const int y = kEndRowStep * r + 73;
    Centred(b.entries[3 * r - 2], y, 170, 9, colour::kLightGreen);
    // The middle column pairs the puzzle's answers for the frame's two spares; the right column
    // pairs the player's entries.
    Centred(SparePair12(b.answers[3 * r - 1], b.answers[3 * r]), y, 511, 9, colour::kLightCyan);
    Centred(SparePair12(b.entries[3 * r - 1], b.entries[3 * r]), y, 852, 9, colour::kLightCyan);
  }
}

}  // namespace playrb
