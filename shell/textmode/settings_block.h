// Reading the settings of a text-mode program from the settings block of a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/textmode/settings.h"

namespace shell {

// Layout of the settings block: offsets from the first byte of its marker (the marker of the
// configuration block); numbers are three-digit decimal text.
inline constexpr std::size_t kSettingsTailBytes = 10000;
inline constexpr std::size_t SettingsTextOffset(int k) {  // k = 1 to 100
  return k <= 50 ? 30 + 36 * static_cast<std::size_t>(k) : 2122 + 52 * static_cast<std::size_t>(k - 50);
}
inline constexpr std::size_t SettingsTextLength(int k) { return k <= 50 ? 32 : 48; }
inline constexpr std::size_t SettingsNumberOffset(int k) {  // k = 1 to 100
  return k <= 50 ? 1863 + 3 * static_cast<std::size_t>(k) : 2017 + 3 * static_cast<std::size_t>(k - 50);
}
inline constexpr std::size_t kSettingsNumberLength = 3;
inline constexpr std::size_t kSettingsBlockLength = SettingsTextOffset(100) + SettingsTextLength(100);

// Blinking off, cursor hidden; reads the settings file named by texts 7 + 26 (a backslash in
// it separates directories); when it is missing, ShowFileMissingAndEnd. Without a settings
// block the program ends at once, silently. Fills texts and numbers 1 to 100, ends the
// directory texts with a backslash, sets today's date texts and the program letter, and
// applies the palette numbers.
void LoadSettingsBlock(SettingsTexts& texts, SettingsNumbers& numbers);

// Numbers 1 to 15 become the standard palette when number 15 is outside 1 to 255 (7 stays);
// then palette registers 1 to 6 and 8 to 15 are set from them.
void ApplyPaletteSettings(SettingsNumbers& values);

// The program letter of a program file ("PLAYR-" + letter + ".EXE"): the characters of the
// path's last part between its first "-" and the first "." after it; nothing without both.
std::optional<std::string> ProgramLetterOf(std::string_view path);

}  // namespace shell
