#include "shell/context/shell_config.h"

#include <cstdint>

#include "lib/dos_error.h"
#include "lib/files.h"
#include "lib/strings.h"
#include "shell/context/config_block.h"
#include "shell/handover/handover.h"
#include "shell/context/suite_keys.h"

namespace shell {

namespace {

// The configuration area: the last kConfigTailBytes of the file, or the whole of a shorter
// file followed by blanks; `held` counts the bytes that came from the file.
struct ConfigArea {
  std::string bytes = std::string(kConfigTailBytes, ' ');
  std::size_t held = 0;
  bool readable = false;
};

ConfigArea ReadConfigArea(const std::string& path) {
  ConfigArea area;
  int handle = -1;
  lib::FileOpenReadOnly(path, handle);
  if (handle < 0) return area;
  const std::int32_t size = lib::FileSize(handle);
  if (size > 0) {
    const auto tail = static_cast<std::int32_t>(kConfigTailBytes);
    if (size >= tail) {
      lib::FileSeek(handle, size - tail);
      lib::FileReadString(handle, area.bytes);
      area.held = kConfigTailBytes;
    } else {
      std::string whole(static_cast<std::size_t>(size), ' ');
      lib::FileSeek(handle, 0);
      lib::FileReadString(handle, whole);
      area.bytes.replace(0, whole.size(), whole);
      area.held = whole.size();
    }
    area.readable = lib::DosErrorFlag() == 0;
  }
  lib::FileClose(handle);
  return area;
}

}  // namespace

void ParseShellConfig(std::string_view area, ShellConfig& config) {
  // 1-based position of the marker, 0 when missing (the offsets then count from just before
  // the area, as they always did).
  const int p = lib::StrFindWild(1, area, kConfigMarker);
  const auto at = [&](std::size_t offset, std::size_t length) {
    return lib::StrMidAlias(area, p + static_cast<int>(offset), static_cast<int>(length));
  };

  std::array<std::string, kKeyFieldCount> fields;
  for (std::size_t k = 1; k <= kKeyFieldCount; ++k) {
    fields[k - 1] = at(KeyFieldOffset(k), kKeyFieldLength);
  }
  config[kConfigLetterMap] = at(kProgramLetterMapOffset, kProgramLetterMapLength);
  for (std::size_t i = 1; i <= kTypeCount; ++i) {
    config[i] = at(TypeRecordOffset(i), kTypeRecordLength);
  }
  config[kConfigFileKey] = keys::MakeFileKey(fields);
}

bool ConfigBlockIsWhole(std::string_view area, std::size_t held) {
  const std::size_t marker = area.substr(0, held).find(kConfigMarker);
  return marker != std::string_view::npos && marker + kConfigBlockLength <= held;
}

bool ConfigNamesAProgram(const ShellConfig& config) {
  for (int n = 1; n <= static_cast<int>(kTypeCount); ++n) {
    if (ProgramLetter(config, n) != ' ') return true;
  }
  return false;
}

void LoadShellConfig(ShellConfig& config) {
  if (!ProgramFileExists(kMainProgramFile)) FailMissingMainProgram();
  if (ProgramFileIsLink(kMainProgramFile)) FailLinkedMainProgram();
  const ConfigArea area = ReadConfigArea(ProgramPath(kMainProgramFile));
  // Without its block no type has a name, a program or a FileKey: nothing could be played.
  if (!area.readable || !ConfigBlockIsWhole(area.bytes, area.held)) FailDamagedConfigBlock();
  ParseShellConfig(area.bytes, config);
  // A block whose letter map names no program serves no type at all.
  if (!ConfigNamesAProgram(config)) FailDamagedConfigBlock();
}

int TypeCodeNumber(std::string_view typeCode) {
  if (typeCode.size() != 2) return 0;
  const char hi = typeCode[0];
  const char lo = typeCode[1];
  if (hi < '0' || hi > '9' || lo < '0' || lo > '9') return 0;
  return (hi - '0') * 10 + (lo - '0');
}

std::string TypeName(const ShellConfig& config, std::string_view typeCode) {
  const int n = TypeCodeNumber(typeCode);
  if (n < 1) return {};
  return lib::StrTrimAlias(lib::StrRightAlias(config[n], static_cast<int>(kTypeNameLength)));
}

char ProgramLetter(const ShellConfig& config, int n) {
  if (n < 1 || n > static_cast<int>(kTypeCount)) return ' ';
  const std::string& map = config[kConfigLetterMap];
  if (static_cast<std::size_t>(n) > map.size()) return ' ';
  const char letter = map[n - 1];
  return letter >= 'A' && letter <= 'F' ? letter : ' ';
}

}  // namespace shell
