/*
 * Builds the header line from the configured type name and puzzle label, and draws it on a cleared
 * screen.
 */
#include "shell/frame/puzzle_header.h"

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "lib/strings.h"
#include "shell/dialogs/dialog_font.h"
#include "shell/fonts/draw_text.h"

namespace shell {

std::string PuzzleHeaderText(const ShellConfig& config, std::string_view typeCode, std::string_view label) {
  // A label "  No 3 " under the type name "T" gives "T  No 3".
  return TypeName(config, typeCode) + "  " + lib::StrTrimAlias(label);
}

void DrawPuzzleHeader(std::string_view typeCode, std::string_view label,
                      const ShellConfig& config, const FontArray& font) {
  lib::GfxSetColor(lib::colour::kClear);
  lib::GfxFillBox(0, 0, 1023, 767, lib::rop::kReplace);
  RegisterFontA(font);
  lib::GfxSetColor(lib::colour::kBlack);
  // A bar across the full width over the screen's top 33 rows, under the text.
  lib::GfxFillBox(0, 0, 1023, 32, lib::rop::kSet);
  DrawShadowedTextCentered(PuzzleHeaderText(config, typeCode, label), 0, 11, lib::colour::kGreen, lib::colour::kLightRed);
}

}  // namespace shell
