#include "playr-e/common/messages.h"

#include <string>
#include <vector>

#include "lib/gfx/gfx_state.h"
#include "shell/context/run_fonts.h"
#include "shell/dialogs/message_box.h"

namespace playre {

void ShowMessage(shell::FrameContext& ctx, std::initializer_list<std::string_view> lines) {
  std::vector<std::string> box(1);
  for (std::string_view line : lines) {
    box.push_back(line.empty() ? std::string(1, ctx.program->messageSpacer) : std::string(line));
  }
  // The box is drawn in FontA; the font the caller drew in comes back with it.
  const lib::GfxDrawingGuard keep;
  const int height = ctx.fontHeight;
  shell::SelectFontA(ctx);
  int key = 0;
  shell::ShowMessageBox(box, key);
  ctx.fontHeight = height;
}

void ShowLetterNotAvailable(shell::FrameContext& ctx) {
  ShowMessage(ctx, {"The letter you", "pressed is not", "available.", "", "Please press any key,",
                    "then enter a different", "letter."});
}

}  // namespace playre
