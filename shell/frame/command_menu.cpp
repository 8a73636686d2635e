/*
 * Builds and runs the command menu. CommandMenuLines pads thirteen fixed lines, three of them
 * labelled through the type code's row in kTypeLabels. ShowCommandMenu saves the screen under a
 * 780 x 492 box and draws a white, black and red frame with the lines on it. It then moves an XOR
 * highlight bar until a key maps to a command through MenuCommandOfKey, and puts the saved screen
 * back before returning that command.
 */
#include "shell/frame/command_menu.h"

#include <vector>

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "lib/keyboard.h"
#include "shell/frame/command_codes.h"
#include "shell/dialogs/dialog_font.h"
#include "shell/dialogs/screen_strips.h"

namespace shell {

namespace {

// The give, ask and check texts label the F7, F8 and F9 lines.
struct TypeLabels {
  std::string_view codes;  // two-character codes, one after another
  std::string_view give, ask, check;
};

// The first row whose codes hold the type code counts; the last row serves any other code.
constexpr TypeLabels kTypeLabels[] = {
    {"0910", "Give Answer", "Ask for Letter Search", "Show Errors"},
    {"121723", "Give Answer", "Ask for a Letter", "Show Errors"},
    {"06", "Give Answer", "Anagrammed Answer", "Show Errors"},
    {"03", "Give Answer", "Automated Entries", "Show Errors"},
    {"1129303118", "Give Answer", "Ask for Possibility", "Show Errors"},
    {"0524", "Scratch Draw Letters", "Anagram Draw Letters", "Erase Current Entry"},
    {"07", "Give Words to Current", "Give Current Word", "Drop Current Line"},
    {"1425262728", "Give Next Word", "Ask for a Letter", "Erase Unused Letters"},
    {"0402", "Give Answer", "Ask for Word Matches", "Show Errors"},
    {"01", "Give Answer", "Ask for a Number", "Show Errors"},
    {"13", "Give Number Group", "Give a Number", "Show Errors"},
    {"220816", "Give Current Word", "Give Current Letter", "Show Errors"},
    {"19", "Give Current Letter", "Give Next Letter", "Show Errors"},
    {"2021", "Give Word Pair", "Give Current Letter", "Show Errors"},
    {"", "Give Answer", "", "Show Errors"},
};

const TypeLabels& LabelsOf(std::string_view typeCode) {
  for (const TypeLabels& row : kTypeLabels) {
    // Only pairs at even offsets are compared, so "0910" matches "09" and "10" but never "91".
    // "29" is found at offset 2 of "1129303118". A code of any other length, or one in no row,
    // falls to the last row, whose empty codes never match.
    for (std::size_t i = 0; i + 1 < row.codes.size(); i += 2) {
      if (row.codes.substr(i, 2) == typeCode) return row;
    }
  }
  return kTypeLabels[std::size(kTypeLabels) - 1];
}

// Blanks pad the text to 35 characters; a longer text would be cut to 35.
std::string Padded(std::string text) {
  text.resize(kMenuLineLength, ' ');
  return text;
}

// The command code of each bar, 1 to 11.
constexpr std::array<int, 11> kBarCommands = {CMD_HELP,     CMD_SAVE, CMD_NEW_PUZZLE, CMD_NEW_TYPE,
                                              CMD_RESTART,  CMD_COMPLETE, CMD_GIVE, CMD_ASK,
                                              CMD_CHECK,    CMD_MENU, CMD_EXIT};

// Menu line p is drawn at y = 35p, so the title is at 35 and the first command line at 105.
constexpr int kLineHeight = 35;

void ToggleBar(int bar) {
  lib::GfxSetColor(lib::colour::kYellow);
  // Bar 1 is the third line: y = 35 x 3 = 105, lit from 102 to 136. XOR in the same colour twice
  // gives back the pixels, so toggling before and after each key leaves the text unchanged.
  const int y = kLineHeight * (bar + 2);
  lib::GfxFillBox(7, y - 3, 773, y + 31, lib::rop::kXor);
}

// The command a key in the menu gives, 0 for a key the menu ignores.
int MenuCommandOfKey(int key, int bar) {
  // Lower-case letters fold to capitals, so 'h' works like 'H'.
  if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
  if (key == lib::kKeyReturn) return kBarCommands[bar - 1];
  // Esc is tested before CommandOfKey, which would map it to CMD_EXIT; in the menu it gives
  // CMD_MENU instead.
  if (key == lib::kKeyEsc) return CMD_MENU;
  if (const int c = CommandOfLetter(key)) return c;
  // Function keys and Alt-letters still pick their command directly, whatever bar is lit.
  return CommandOfKey(key);
}

}  // namespace

std::array<std::string, kMenuLineCount> CommandMenuLines(std::string_view typeCode) {
  const TypeLabels& labels = LabelsOf(typeCode);
  return {
      Padded("          Menu Selections"),
      Padded(""),
      Padded("F1   Alt-H   Help"),
      Padded("F2   Alt-S   Save Current Puzzle"),
      Padded("F3   Alt-L   Select New Puzzle"),
      Padded("F4   Alt-T   Select New Puzzle Type"),
      Padded("F5   Alt-R   Re-Start Puzzle"),
      Padded("F6   Alt-C   Complete Puzzle"),
      Padded("F7   Alt-G   " + std::string(labels.give)),
      labels.ask.empty() ? Padded("") : Padded("F8   Alt-A   " + std::string(labels.ask)),
      Padded("F9   Alt-E   " + std::string(labels.check)),
      Padded("F10  Alt-M   Display This Menu"),
      Padded("Esc  Alt-X   Exit Program"),
  };
}

int ShowCommandMenu(std::string_view typeCode, const FontArray& font) {
  const lib::GfxDrawingGuard drawing;
  RegisterFontA(font);
  lib::GfxSetCharAdvance(10);
  const std::array<std::string, kMenuLineCount> lines = CommandMenuLines(typeCode);

  ScreenStrips under;
  // The same rectangle as the white fill below; Restore before returning puts it back.
  under.Save(0, 0, 780, 492);
  lib::GfxSetColor(lib::colour::kWhite);
  lib::GfxFillBox(0, 0, 780, 492, lib::rop::kSet);
  lib::GfxSetColor(lib::colour::kBlack);
  // Nested boxes inset by 5 and 7 pixels leave a white edge, then a black border, around the red
  // field.
  lib::GfxFillBox(5, 5, 775, 487, lib::rop::kSet);
  lib::GfxSetColor(lib::colour::kRed);
  lib::GfxFillBox(7, 7, 773, 485, lib::rop::kSet);
  lib::GfxSetColor(lib::colour::kWhite);
  for (int p = 1; p <= kMenuLineCount; ++p) {
    lib::GfxTextLarge(lines[p - 1], 40, kLineHeight * p, lib::rop::kSet);
  }
  // The title, already drawn in white, is redrawn as a black shadow 2 pixels left and down, then
  // in light cyan in its first place.
  lib::GfxSetColor(lib::colour::kBlack);
  lib::GfxTextLarge(lines[0], 38, kLineHeight + 2, lib::rop::kSet);
  lib::GfxSetColor(lib::colour::kLightCyan);
  lib::GfxTextLarge(lines[0], 40, kLineHeight, lib::rop::kSet);

  int bar = 1;
  int command = 0;
  // An ignored key gives 0 and the loop goes on; Esc gives CMD_MENU, which is not 0 and ends it.
  while (command == 0) {
    ToggleBar(bar);
    const int key = lib::KbdFlushAndWait();
    ToggleBar(bar);
    if (key == lib::kKeyDown) {
      // The bar wraps between 11 and 1 in both directions.
      bar = bar == 11 ? 1 : bar + 1;
    } else if (key == lib::kKeyUp) {
      bar = bar == 1 ? 11 : bar - 1;
    } else {
      command = MenuCommandOfKey(key, bar);
    }
  }
  under.Restore();
  return command;
}

}  // namespace shell
