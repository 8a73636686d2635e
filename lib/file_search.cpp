// Directory searches: FileExists, FileCountMatches, DirReadEntries.
#include <algorithm>
#include <ctime>

#include "lib/dos_error.h"
#include "lib/file_names.h"
#include "lib/files.h"

namespace lib {

namespace {

using files_detail::DirEntry;

enum class Search { kBadPattern, kNoDirectory, kDone };

// Lists the visible files matching the pattern. A name that cannot be an 8.3 pattern
// matches nothing.
Search Find(const std::string& pattern, std::vector<DirEntry>& out, int& dirError) {
  files_detail::DosName dos;
  if (!files_detail::ConvertName(pattern, dos)) return Search::kBadPattern;
  files_detail::DirFd dir(dos.dir);
  if (!dir.ok()) {
    dirError = dir.error();
    return Search::kNoDirectory;
  }
  // A leaf that is not a valid pattern leaves out empty and still returns kDone, so it matches
  // nothing without recording an error.
  if (files_detail::IsValid83Pattern(dos.leaf))
    files_detail::ListMatches(dir, files_detail::PatternFcb(dos.leaf), out);
  return Search::kDone;
}

// The search's answer: bad patterns and missing directories are recorded.
bool Run(const std::string& pattern, std::vector<DirEntry>& out) {
  int dirError = 0;
  switch (Find(pattern, out, dirError)) {
    case Search::kBadPattern: MapDosError(kReasonBadName); return false;
    case Search::kNoDirectory: files_detail::RecordDirError(dirError); return false;
    case Search::kDone: break;
  }
  return true;
}

void PutTwo(DirRecord& r, int at, int value, char leadingZero) {
  // Values under 10 get the given lead character in the tens place: month 3 gives " 3", day 7
  // gives "07".
  r[static_cast<std::size_t>(at)] = value < 10 ? leadingZero : static_cast<char>('0' + value / 10);
  r[static_cast<std::size_t>(at) + 1] = static_cast<char>('0' + value % 10);
}

DirRecord MakeRecord(const DirEntry& e) {
  DirRecord r;
  r.fill(' ');
  // Name at 0, extension at 8 without the dot, as DOS spells them (upper case).
  const std::string upper = files_detail::UpperAscii(e.name);
  const std::size_t dot = upper.find('.');
  // At most 8 name bytes before the dot and 3 after it are copied; the rest of those fields stays
  // blank.
  upper.copy(r.data(), std::min<std::size_t>(dot == std::string::npos ? upper.size() : dot, 8));
  if (dot != std::string::npos) upper.copy(r.data() + kDirExtOffset, 3, dot + 1);
  const auto size = static_cast<std::uint32_t>(e.st.st_size);
  // Little-endian, low byte first: a size of 70000 (0x11170) is stored as 0x70, 0x11, 0x01, 0x00.
  for (int k = 0; k < 4; ++k)
    r[static_cast<std::size_t>(kDirSizeOffset + k)] = static_cast<char>((size >> (8 * k)) & 0xFF);

  std::tm t{};
  const std::time_t mtime = e.st.st_mtime;
  // Converted in the host's local time zone.
  localtime_r(&mtime, &t);
  // DOS stamps cover 1980 to 2107.
  const int year = std::clamp(t.tm_year + 1900, 1980, 2107);
  PutTwo(r, kDirMonthOffset, t.tm_mon + 1, ' ');
  r[kDirMonthOffset + 2] = '-';
  PutTwo(r, kDirDayOffset, t.tm_mday, '0');
  r[kDirDayOffset + 2] = '-';
  // The two bytes are the tens and units of year - 1900, each added to 48: 1995 gives "95".
  r[kDirYearOffset] = static_cast<char>(48 + (year - 1900) / 10);
  r[kDirYearOffset + 1] = static_cast<char>(48 + (year - 1900) % 10);
  // Midnight shows as 12 a and noon as 12 p; hour 13 gives 1 p.
  const int hour12 = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
  PutTwo(r, kDirHourOffset, hour12, ' ');
  r[kDirHourOffset + 2] = ':';
  PutTwo(r, kDirMinuteOffset, t.tm_min, '0');
  r[kDirAmPmOffset] = t.tm_hour < 12 ? 'a' : 'p';
  // Every record carries the archive bit, 0x20, and carries 0x21 when the owner's write bit is
  // clear.
  const std::uint8_t attr = kAttrArchive | (files_detail::IsReadOnly(e.st) ? kAttrReadOnly : 0);
  r[kDirAttrOffset] = static_cast<char>(attr);
  return r;
}

}  // namespace

int FileExists(const std::string& name) {
  DosTrapBegin();
  std::vector<DirEntry> found;
  // A missing directory or bad name records an error through Run and returns 0; an existing
  // directory with no match returns 0 with no error.
  return Run(name, found) && !found.empty() ? -1 : 0;
}

int FileCountMatches(const std::string& pattern) {
  DosTrapBegin();
  std::vector<DirEntry> found;
  return Run(pattern, found) ? static_cast<int>(found.size()) : 0;
}

std::vector<DirRecord> DirReadEntries(const std::string& pattern, std::int32_t& total) {
  DosTrapBegin();
  std::vector<DirEntry> found;
  int dirError = 0;
  // Find is called directly rather than through Run, so a missing directory records nothing and
  // leaves found empty, giving total 0.
  const Search s = Find(pattern, found, dirError);
  if (s == Search::kBadPattern) {
    MapDosError(kReasonBadName);
    return {};
  }
  std::vector<DirRecord> records;
  std::uint32_t sum = 0;  // 32-bit, wrapping as it always did
  for (const DirEntry& e : found) {
    records.push_back(MakeRecord(e));
    sum += static_cast<std::uint32_t>(e.st.st_size);
  }
  total = static_cast<std::int32_t>(sum);
  return records;
}

}  // namespace lib
