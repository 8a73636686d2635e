/*
 * Sizes a framed box to the number and length of the lines, draws it over a saved patch of screen,
 * waits for a key and then restores the screen.
 */
#include "shell/dialogs/message_box.h"

#include <algorithm>

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx_state.h"
#include "lib/keyboard.h"
#include "lib/strings.h"
#include "platform/machine.h"
#include "shell/dialogs/depth_box.h"
#include "shell/fonts/draw_text.h"
#include "shell/dialogs/screen_strips.h"

namespace shell {

void ShowMessageBox(std::vector<std::string>& lines, int& key) {
  const lib::GfxDrawingGuard drawing;
  int n = 10;
  int longest = 0;
  for (int i = 1; i <= 10; ++i) {
    const std::string_view line =
        static_cast<std::size_t>(i) < lines.size() ? std::string_view(lines[i]) : std::string_view();
    longest = std::max(longest, static_cast<int>(line.size()));
    if (lib::StrIsBlank(line) != 0) {
      n = i - 1;
      break;
    }
  }

  const int width = 20 * longest + 80;
  const int height = 32 * n + 60;
  // Cut to the screen, so an over-long line cannot make the box draw or save off it.
  const int left = std::max(0, (1024 - width) / 2);
  const int right = std::min(platform::kScreenWidth - 1, left + width);
  const int top = (500 - height) / 2;

  ScreenStrips under;
  under.Save(left, top, right, top + height);
  DrawFramedBox(left, top, right, top + height);
  for (int i = 1; i <= n; ++i) {
    DrawCenteredText(lines[i], top + 32 * i - 2, 512, 10, lib::colour::kRed);
  }
  key = lib::KbdFlushAndWait();
  under.Restore();
  lines.assign(1, std::string());
}

}  // namespace shell
