#include "shell/frame/message_in_font_a.h"

#include "lib/gfx/gfx_state.h"
#include "shell/context/run_fonts.h"
#include "shell/dialogs/message_box.h"

namespace shell {

int ShowMessageBoxInFontA(FrameContext& ctx, std::vector<std::string> lines) {
  const lib::GfxDrawingGuard keep;
  const int height = ctx.fontHeight;
  SelectFontA(ctx);
  int key = 0;
  ShowMessageBox(lines, key);
  ctx.fontHeight = height;
  return key;
}

}  // namespace shell
