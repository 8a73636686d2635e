/*
 * Shows a help window over screen rows 0 to 500, saving the strips under it first and restoring
 * them on leaving. The topic list is drawn on the left in the font the book names, then the title
 * and pages in fontB on the right. Each key round lights the current topic with an XOR box, waits,
 * unlights it and lets HelpApplyKey move the HelpPosition. Inside the loop only a kNewPage effect
 * repaints the page, and kLeave ends the loop.
 */
#include "shell/help/help_window.h"

#include <span>

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "lib/keyboard.h"
#include "shell/board/filled_box.h"
#include "shell/fonts/draw_text.h"
#include "shell/dialogs/screen_strips.h"

namespace shell {

namespace {

constexpr int kPageAdvance = 8;
constexpr int kLineX = 288;
constexpr int kLinePitch = 26;
constexpr int kTopicPitch = 27;

void Register(const FontArray& font, int rows) {
  lib::GfxSetFont(std::span<const std::int16_t>(font), 0, rows, kFontBytesPerGlyph);
}

void DrawTopicPanel(const std::array<std::string, kHelpListEntries>& list) {
  board::FilledBox(0, 0, 255, 500, lib::colour::kWhite);
  board::FilledBox(5, 5, 250, 495, lib::colour::kBlack);
  board::FilledBox(7, 7, 248, 493, lib::colour::kRed);
  lib::GfxSetColor(lib::colour::kWhite);
  // List entries 2 onward are drawn, entry k at y 27k - 9 (entry 2 at 45); entry 1 is not drawn.
  for (int k = 2; k <= kHelpListEntries; ++k) {
    lib::GfxText(list[static_cast<std::size_t>(k - 1)], 21, kTopicPitch * k - 9, lib::rop::kSet);
  }
  lib::GfxSetColor(lib::colour::kLightRed);
  lib::GfxText("   Press F1 to Exit Help", 16, 458, lib::rop::kSet);
  lib::GfxSetColor(lib::colour::kLightCyan);
  // At advance 8, "   Press " is nine characters wide, so x 16 + 72 = 88 overprints F1 in its own
  // colour.
  lib::GfxText("F1", 88, 458, lib::rop::kSet);
}

void DrawTextPanel() {
  board::FilledBox(256, 0, 1023, 500, lib::colour::kLightBlue);
  board::FilledBox(261, 5, 1018, 495, lib::colour::kBlack);
  board::FilledBox(263, 7, 1016, 493, lib::colour::kLightGreen);
}

// Only the inside of the text panel is repainted per page.
void DrawPage(const std::array<std::string, kHelpPageSlots>& slots) {
  board::FilledBox(263, 7, 1016, 493, lib::colour::kLightGreen);
  for (int k = 1; k <= kHelpPageSlots; ++k) {
    const std::string& line = slots[static_cast<std::size_t>(k - 1)];
    if (line.empty()) continue;
    // Page-turn lines are red and 15 pixels higher: slot 3 sits at y 69 as text and at 54 as a
    // page turn.
    const bool pageTurn = line == kHelpPageDownLine || line == kHelpPageUpLine;
    lib::GfxSetColor(pageTurn ? lib::colour::kRed : lib::colour::kBlue);
    lib::GfxTextLarge(line, kLineX, kLinePitch * k - (pageTurn ? 24 : 9), lib::rop::kSet);
  }
}

// An XOR box: drawing it twice takes it away without redrawing the list.
void ToggleTopicHighlight(int topic) {
  lib::GfxSetColor(lib::colour::kYellow);
  // Topic t spans y 27t + 38 to 27t + 63; topic 1 gives 65 to 90, the band of list entry 3 (text
  // at 72).
  lib::GfxFillBox(7, kTopicPitch * topic + 38, 248, kTopicPitch * topic + 63, lib::rop::kXor);
}

}  // namespace

void ShowHelp(const HelpBook& book, std::string_view typeCode, const FontArray& fontA,
              const FontArray& fontB) {
  const lib::GfxDrawingGuard drawing;
  lib::GfxSetCharAdvance(kPageAdvance);
  const std::array<std::string, kHelpListEntries> list = HelpTopicList(book, typeCode);

  ScreenStrips under;
  under.Save(0, 0, 1023, 500);

  if (book.fonts == HelpFonts::kEntriesInFontA) Register(fontA, kFontARows);
  if (book.fonts == HelpFonts::kAllInFontB) Register(fontB, kFontBRows);
  DrawTopicPanel(list);
  Register(fontB, kFontBRows);
  lib::GfxSetCharAdvance(kPageAdvance);
  DrawCenteredText(kHelpTitle, 26, 128, kPageAdvance, lib::colour::kLightCyan);
  DrawTextPanel();

  HelpPosition position;
  DrawPage(BuildHelpPage(book, typeCode, position.topic, position.page));
  for (;;) {  // each round waits for a key
    ToggleTopicHighlight(position.topic);
    const int key = lib::KbdFlushAndWait();
    // The box comes off before the key is applied, so the second XOR hits the same topic as the
    // first; taken off after the move, it would leave a stray box on the old topic.
    ToggleTopicHighlight(position.topic);
    const HelpKeyEffect effect = HelpApplyKey(book, typeCode, position, key);
    if (effect == HelpKeyEffect::kLeave) break;
    if (effect == HelpKeyEffect::kNewPage) {
      DrawPage(BuildHelpPage(book, typeCode, position.topic, position.page));
    }
  }

  under.Restore();
}

}  // namespace shell
