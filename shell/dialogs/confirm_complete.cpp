/*
 * Draws the Complete confirmation box over a saved patch of screen, reads one key, puts the screen
 * back and reports whether that key was Y.
 */
#include "shell/dialogs/confirm_complete.h"

#include <string_view>

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "lib/gfx/gfx_state.h"
#include "lib/keyboard.h"
#include "shell/dialogs/depth_box.h"
#include "shell/fonts/draw_text.h"
#include "shell/dialogs/screen_strips.h"

namespace shell {

namespace {

struct Line {
  int y;
  std::string_view text;
  int colour;
};

constexpr Line kLines[] = {
    {108, "Are you sure ?", lib::colour::kRed},
    {172, "Press Y to confirm that", lib::colour::kBlue},
    {204, "you want the computer to", lib::colour::kBlue},
    {236, "complete the puzzle.", lib::colour::kBlue},
    {300, "Press any other key", lib::colour::kCyan},
    {332, "to return to the puzzle", lib::colour::kCyan},
    {364, "without completing it.", lib::colour::kCyan},
};

}  // namespace

bool ConfirmComplete() {
  const lib::GfxDrawingGuard drawing;
  ScreenStrips under;
  // The saved rectangle is the same as the framed box, so Restore removes the whole dialog.
  under.Save(232, 76, 792, 424);
  DrawFramedBox(232, 76, 792, 424);
  for (const Line& line : kLines) {
    DrawCenteredText(line.text, line.y, 512, 10, line.colour);
    // The overlay is found by the line's y position, so changing the second line's y from 172
    // drops the red Y.
    if (line.y == 172) {
      // The Y of "Press Y" again in light red, over the seventh character.
      lib::GfxSetColor(lib::colour::kLightRed);
      lib::GfxTextLarge("Y", 405, 172, lib::rop::kSet);
    }
  }
  const int key = lib::KbdFlushAndWait();
  under.Restore();
  // Any other key, function keys included, returns false and leaves the puzzle as it was.
  return key == 'Y' || key == 'y';
}

}  // namespace shell
