/*
 * Turns the given lines into message-box rows and hands them to the shell's FontA box.
 */
#include "playr-e/common/messages.h"

#include <string>
#include <utility>
#include <vector>

#include "shell/frame/message_in_font_a.h"

namespace playre {

void ShowMessage(shell::FrameContext& ctx, std::initializer_list<std::string_view> lines) {
  // The box starts with one empty row. An empty line becomes one character of the program's
  // spacer.
  std::vector<std::string> box(1);
  for (std::string_view line : lines) {
    box.push_back(line.empty() ? std::string(1, ctx.program->messageSpacer) : std::string(line));
  }
  shell::ShowMessageBoxInFontA(ctx, std::move(box));
}

void ShowLetterNotAvailable(shell::FrameContext& ctx) {
  ShowMessage(ctx, {"The letter you", "pressed is not", "available.", "", "Please press any key,",
                    "then enter a different", "letter."});
}

}  // namespace playre
