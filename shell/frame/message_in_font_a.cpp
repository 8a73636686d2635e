/*
 * Shows a message box in FontA; the guard kept across the call gives the caller's drawing state
 * back on return.
 */
#include "shell/frame/message_in_font_a.h"

#include "lib/gfx/gfx_state.h"
#include "shell/context/run_fonts.h"
#include "shell/dialogs/message_box.h"

namespace shell {

int ShowMessageBoxInFontA(FrameContext& ctx, std::vector<std::string> lines) {
  const lib::GfxDrawingGuard kept;
  SelectFontA(ctx);
  int key = 0;
  ShowMessageBox(lines, key);
  return key;
}

}  // namespace shell
