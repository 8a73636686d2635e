/*
 * Ends a text-mode program whose file is missing: the message is shown centred in the standard
 * palette and reported as fatal, then the program exits with kSettingsFailStatus.
 */
#include "shell/textmode/file_missing.h"

#include "lib/keyboard.h"
#include "lib/text_screen.h"
#include "platform/machine.h"
#include "shell/fonts/palette.h"
#include "shell/textmode/text_attributes.h"
#include "shell/textmode/text_lines.h"

namespace shell {

namespace {

constexpr int kMessageRow = 12;
constexpr int kMessageAttr = kAttrFatalLine;
constexpr int kCursorRow = 22;

}  // namespace

void ShowFileMissingAndEnd(const std::string& name) {
  const std::string line = "The file " + name + " cannot be located";
  SetStandardPalette();
  PrintCenteredLine(line, kMessageRow, kMessageAttr);
  platform::Machine& m = platform::machine();
  m.SetCursorPos(kCursorRow - 1, 0);
  lib::CursorShow();
  // Pending keys are discarded before the program ends.
  lib::KbdFlush();
  m.ReportFatal(line);
  m.Exit(kSettingsFailStatus);
}

}  // namespace shell
