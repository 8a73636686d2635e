/*
 * Loads a text-mode program's settings from the block that follows a marker near the end of its
 * settings file. The file name comes from texts 7 and 26. Only the file's tail is searched, and
 * the block is padded with blanks where it runs past the end of the file. Texts and numbers 1 to
 * 100 come from fixed offsets; then directories, today's date texts, the program letter and the
 * palette are set. A missing file ends the program with a message; a missing marker ends it
 * silently.
 */
#include "shell/textmode/settings_block.h"

#include <algorithm>
#include <cstdint>

#include "lib/files.h"
#include "lib/gfx/gfx.h"
#include "lib/strings.h"
#include "lib/text_screen.h"
#include "platform/machine.h"
#include "shell/fonts/palette.h"
#include "shell/context/config_block.h"
#include "shell/textmode/file_missing.h"
#include "shell/textmode/year_day.h"

namespace shell {

namespace {

// Number 15 is both the last palette colour and the guard: when it is outside 1 to 255, the block
// is taken to hold no palette.
constexpr int kPaletteGuard = kSetLastPaletteNumber;  // out of 1..255: no palette was stored
// Register 7 is neither replaced with a standard colour nor sent to GfxSetPalette.
constexpr int kUnsetRegister = 7;                     // the text colour register stays as it is

// The settings file's name; a backslash separates directories as on DOS.
std::string SettingsFileName(const SettingsTexts& texts) {
  std::string name = texts[kSetSettingsDirText] + texts[kSetSettingsNameText];
  // Only the name used to open the file is converted; the directory texts keep their backslashes.
  std::replace(name.begin(), name.end(), '\\', '/');
  return name;
}

// The end of the file in which the block is looked for: its last 10000 bytes and the one
// before them (the whole file when it is shorter).
std::string ReadFileTail(const std::string& name) {
  int handle = -1;
  lib::FileOpenReadOnly(name, handle);
  if (handle < 0) return {};
  const std::int32_t size = lib::FileSize(handle);
  std::string buffer;
  if (size > 0) {
    // The read starts 10001 bytes before the end. A 25000-byte file is read from byte 14999; a
    // file of 10001 bytes or fewer is read from byte 0.
    const std::int32_t start = std::max<std::int32_t>(0, size - static_cast<std::int32_t>(kSettingsTailBytes) - 1);
    buffer.assign(static_cast<std::size_t>(size - start), ' ');
    lib::FileSeek(handle, start);
    lib::FileReadString(handle, buffer);
  }
  lib::FileClose(handle);
  return buffer;
}

void FillFromBlock(std::string_view block, SettingsTexts& texts, SettingsNumbers& numbers) {
  for (int k = 1; k <= kSettingsCount; ++k) {
    // For k = 1 the text is 32 bytes at offset 66 and the number is at 1866. For k = 51 the text
    // is 48 bytes at 2174 and the number is at 2020.
    texts[k] = lib::StrTrimAlias(block.substr(SettingsTextOffset(k), SettingsTextLength(k)));
    numbers[k] = lib::StrToInt(block.substr(SettingsNumberOffset(k), kSettingsNumberLength));
  }
}

}  // namespace

std::optional<std::string> ProgramLetterOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::string_view base = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::size_t dash = base.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const std::size_t dot = base.find('.', dash + 1);
  if (dot == std::string_view::npos) return std::nullopt;
  // For example, "/bin/PLAYR-B.EXE" gives "B". A dash in a directory name is ignored because only
  // the last part is searched.
  return std::string(base.substr(dash + 1, dot - dash - 1));
}

void ApplyPaletteSettings(SettingsNumbers& values) {
  // With no stored palette, the standard colours replace numbers 1 to 15 except 7, and are then
  // written to the registers below.
  if (values[kPaletteGuard] < 1 || values[kPaletteGuard] > 255) {
    for (int k = 1; k <= kSetLastPaletteNumber; ++k)
      if (k != kUnsetRegister) values[k] = StandardPaletteColour(k);
  }
  for (int k = 1; k <= kSetLastPaletteNumber; ++k)
    if (k != kUnsetRegister) lib::GfxSetPalette(k, values[k]);
}

void LoadSettingsBlock(SettingsTexts& texts, SettingsNumbers& numbers) {
  lib::SetBlinkMode(0);
  lib::CursorHide();
  const std::string name = SettingsFileName(texts);
  // ShowFileMissingAndEnd does not return.
  if (lib::FileExists(name) == 0) ShowFileMissingAndEnd(name);

  std::string buffer = ReadFileTail(name);
  // Only the first marker in the tail is used.
  const std::size_t marker = buffer.find(kConfigMarker);
  if (marker == std::string::npos) platform::machine().Exit(kSettingsFailStatus);
  // Past the end of the file the block reads as blanks.
  buffer.resize(std::max(buffer.size(), marker + kSettingsBlockLength), ' ');
  FillFromBlock(std::string_view(buffer).substr(marker, kSettingsBlockLength), texts, numbers);

  for (int k = kSetFirstDirText; k <= kSetLastDirText; ++k) {
    std::string& dir = texts[k];
    // A blank directory text stays blank; any other gets a trailing backslash unless it already
    // has one.
    if (lib::StrIsBlank(dir) == 0 && dir.back() != '\\') dir += '\\';
  }
  std::string unused;
  // Today is read once, so the three date texts cannot straddle midnight.
  const long today = ParseDateToYearDay(kDateFormToday, unused);
  texts[kSetTodayYearDayText] = YearDayText(today);
  texts[kSetTodayShortText] = FormatYearDay(kYearDayDayMonYy, today);
  texts[kSetTodayWeekdayText] = FormatYearDay(kYearDayWeekday, today);
  // When the program path has no dash followed by a dot, text 25 keeps the value read from the
  // block.
  if (auto letter = ProgramLetterOf(lib::ProgramPathName())) texts[kSetProgramLetterText] = *letter;
  // The palette is applied last, after number 15 has been read from the block.
  ApplyPaletteSettings(numbers);
}

}  // namespace shell
