#include "playr-d/fit_in/fit_in_messages.h"

#include <string>
#include <vector>

#include "lib/gfx/gfx_state.h"
#include "shell/context/run_fonts.h"
#include "shell/dialogs/message_box.h"

namespace playrd {

void ShowFitInMessage(shell::FrameContext& ctx, std::initializer_list<std::string_view> message) {
  std::vector<std::string> lines{""};
  for (std::string_view line : message) lines.emplace_back(line);
  lines.emplace_back(1, ctx.program->messageSpacer);
  lines.emplace_back("Press any key to");
  lines.emplace_back("continue.");
  // The box is drawn in FontA; the engine's font comes back with it.
  const lib::GfxDrawingGuard keep;
  const int height = ctx.fontHeight;
  shell::SelectFontA(ctx);
  int key = 0;  // any key closes the box; it is not used
  shell::ShowMessageBox(lines, key);
  ctx.fontHeight = height;
}

void ShowWordRepeated(shell::FrameContext& ctx) {
  ShowFitInMessage(ctx, {"The word you have", "entered has been", "previously entered."});
}

void ShowWordNotInList(shell::FrameContext& ctx) {
  ShowFitInMessage(ctx, {"The word you have", "entered does not", "appear in the word", "list."});
}

void ShowLetterNotAvailable(shell::FrameContext& ctx) {
  ShowFitInMessage(ctx, {"The letter you have", "pressed is not", "currently available."});
}

}  // namespace playrd
