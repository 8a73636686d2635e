#include "shell/dialogs/confirm_complete.h"

#include <string_view>

#include "lib/gfx/gfx.h"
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
    {108, "Are you sure ?", 4},
    {172, "Press Y to confirm that", 1},
    {204, "you want the computer to", 1},
    {236, "complete the puzzle.", 1},
    {300, "Press any other key", 3},
    {332, "to return to the puzzle", 3},
    {364, "without completing it.", 3},
};

}  // namespace

void ConfirmComplete(int& key) {
  ScreenStrips under;
  under.Save(232, 76, 792, 424);
  DrawFramedBox(232, 76, 792, 424);
  for (const Line& line : kLines) {
    int x = 512;
    int colour = line.colour;
    DrawTextCentered(line.text, line.y, x, 10, colour);
    if (line.y == 172) {
      // The Y of "Press Y" again in light red, over the seventh character.
      lib::GfxSetColor(12);
      lib::GfxTextLarge("Y", 405, 172, 2);
    }
  }
  key = lib::KbdFlushAndWait();
  if (key == 'y') key = 'Y';
  under.Restore();
}

bool ConfirmComplete() {
  int key = 0;
  ConfirmComplete(key);
  return key == 'Y';
}

}  // namespace shell
