/*
 * Shows Fit-In messages as a FontA message box: a blank first row, the message lines, one row of
 * the program's spacer character, then a fixed two-line prompt to press a key.
 */
#include "playr-d/fit_in/fit_in_messages.h"

#include <string>
#include <utility>
#include <vector>

#include "shell/frame/message_in_font_a.h"

namespace playrd {

void ShowFitInMessage(shell::FrameContext& ctx, std::initializer_list<std::string_view> message) {
  // The list starts with one empty string, so the message begins on the second row.
  std::vector<std::string> lines{""};
  for (std::string_view line : message) lines.emplace_back(line);
  // A string made of one copy of the spacer character.
  lines.emplace_back(1, ctx.program->messageSpacer);
  lines.emplace_back("Press any key to");
  lines.emplace_back("continue.");
  shell::ShowMessageBoxInFontA(ctx, std::move(lines));  // any key closes the box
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
