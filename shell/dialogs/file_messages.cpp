/*
 * Builds the lines of the two file message boxes, wraps free text, and hands the lines to
 * ShowMessageBox with a spacer and a key prompt.
 */
#include "shell/dialogs/file_messages.h"

#include <string>
#include <vector>

#include "shell/dialogs/message_box.h"

namespace shell {

namespace {

// A message box line holds at most this many characters.
constexpr std::size_t kMaxLine = 47;
constexpr std::size_t kMaxReasonLines = 6;

// Breaks text at the last blank within 47 characters, or at 47 when there is no blank, and keeps
// at most six lines per call.
void AppendWrapped(std::vector<std::string>& lines, std::string_view text) {
  std::size_t added = 0;
  while (!text.empty() && added < kMaxReasonLines) {
    std::size_t cut = text.size();
    if (cut > kMaxLine) {
      cut = text.rfind(' ', kMaxLine);
      // A cut at position 0 would make an empty line, and an empty line ends the box's list.
      if (cut == std::string_view::npos || cut == 0) cut = kMaxLine;
    }
    lines.emplace_back(text.substr(0, cut));
    text.remove_prefix(cut);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    ++added;
  }
}

void ShowWithPrompt(std::vector<std::string>& lines, char spacer = kSpacerLine[0]) {
  lines.emplace_back(1, spacer);
  lines.emplace_back("Press any key to continue");
  int key = 0;
  ShowMessageBox(lines, key);
}

}  // namespace

void ShowUnreadablePuzzle(std::string_view fileName, std::string_view reason, char spacer) {
  // ShowMessageBox never shows element 0, so the list starts with an empty placeholder.
  std::vector<std::string> lines(1);
  AppendWrapped(lines, "The puzzle " + std::string(fileName));
  AppendWrapped(lines, std::string(reason) + ".");
  ShowWithPrompt(lines, spacer);
}

void ShowSaveFailed() {
  std::vector<std::string> lines(1);
  lines.emplace_back("The game could not be saved.");
  lines.emplace_back("The last saved game is unchanged.");
  ShowWithPrompt(lines);
}

}  // namespace shell
