// Files and directories with DOS semantics on a POSIX file system. Only regular files with a
// valid 8.3 name are visible; names are matched without regard to case and created in upper
// case; trailing blanks of a blank-padded name are dropped; links are never followed. The
// read-only attribute is the owner's write bit, enforced here for every user. Handles are the
// library's own numbers from 5 up. Every routine clears the recorded library error code when
// it starts and records the code of its failure (dos_error.h); none aborts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace lib {

// Element type codes: n >= 0 fixed text of n bytes, else one of these.
inline constexpr int kElemInt16 = -1;
inline constexpr int kElemInt32 = -2;
inline constexpr int kElemFloat32 = -3;
inline constexpr int kElemFloat64 = -4;

// Size in bytes of one element of the given type code; 0 for a code that names no element.
int ElementSize(int typeCode);

// Directory record, one per matching file (DirReadEntries).
inline constexpr int kDirRecordSize = 30;
inline constexpr int kDirNameOffset = 0;   // 8 bytes, blank-padded
inline constexpr int kDirExtOffset = 8;    // 3 bytes, blank-padded
inline constexpr int kDirSizeOffset = 11;  // 4 bytes, little-endian
inline constexpr int kDirMonthOffset = 15;
inline constexpr int kDirDayOffset = 18;
inline constexpr int kDirYearOffset = 21;
inline constexpr int kDirHourOffset = 23;
inline constexpr int kDirMinuteOffset = 26;
inline constexpr int kDirAmPmOffset = 28;
inline constexpr int kDirAttrOffset = 29;
using DirRecord = std::array<char, kDirRecordSize>;
// A list of records is one block of 30-byte records, as SortRecords takes it.
static_assert(sizeof(DirRecord) == kDirRecordSize);

// DOS attribute bits reported in a directory record.
inline constexpr std::uint8_t kAttrReadOnly = 0x01;
inline constexpr std::uint8_t kAttrArchive = 0x20;

// -1 when a file matches the name (wildcards * and ? allowed), else 0. Finding nothing
// records no error.
int FileExists(const std::string& name);
// Number of files matching the pattern; 0 on failure.
int FileCountMatches(const std::string& pattern);
// One record per matching file, ordered by name; total := the sum of their sizes. A bad
// pattern records 64 and leaves total unchanged; any other failure gives no records, total 0
// and no error.
std::vector<DirRecord> DirReadEntries(const std::string& pattern, std::int32_t& total);

// Opens an existing file for reading and writing; handle := its number, -1 on failure. A
// read-only file records 75.
void FileOpen(const std::string& name, int& handle);
// Opens an existing file for reading only; handle := its number, -1 on failure.
void FileOpenReadOnly(const std::string& name, int& handle);
// Closes the handle; handles 0 to 4 are refused with 52.
void FileClose(int handle);
// The file's length in bytes, -1 on failure; the position is unchanged.
std::int32_t FileSize(int handle);
// Sets the position to the 0-based byte offset from the start (taken as unsigned 32 bits).
void FileSeek(int handle, std::int32_t position);
// Reads as many bytes as the buffer is long into it; its length never changes. A short read
// records 62 and leaves the rest of the buffer as it was; an empty buffer records 83.
void FileReadString(int handle, std::string& buffer);
// Writes every byte of the data; a short write records 61, empty data 83.
void FileWriteString(int handle, const std::string& data);

// Reads size x count bytes of the named file into the start of the area (count taken as an
// unsigned 16-bit number). A short file fills what it holds and records 62; a transfer larger
// than the area, or of nothing, records 83 and changes nothing.
void FileLoadArray(const std::string& name, std::span<std::byte> area, int typeCode,
                   int count);
// Writes size x count bytes from the start of the area as the whole named file. The new
// contents go to a temporary file in the same directory which then replaces the old file, so
// on any failure the old file stays as it was. Read-only target: 87; a transfer larger than
// the area, or of nothing: 83; full disk: 61.
void FileSaveArray(const std::string& name, std::span<const std::byte> area, int typeCode,
                   int count);
// Deletes the file; a missing file records 53, a read-only one 75.
void FileDelete(const std::string& name);

// Full path name of the running program.
std::string ProgramPathName();

}  // namespace lib
