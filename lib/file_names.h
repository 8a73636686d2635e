// Internal to the file routines: DOS names on a POSIX directory. A name is split into its
// directory part (used as the host gives it) and its last part, which must be an 8.3 name;
// lookups go through a descriptor of the directory and never follow a link.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>
#include <vector>

namespace lib::files_detail {

struct DosName {
  std::string dir;   // "." when the name has no directory part
  std::string leaf;  // trailing blanks of the name and of the extension dropped
};

// Splits and checks a name: empty, holding a NUL byte, or longer than 64 characters (an
// absolute host path: longer than the host allows) fails.
bool ConvertName(const std::string& name, DosName& out);

std::string UpperAscii(std::string_view text);
// A plain 8.3 name: 1-8 name characters, optionally "." and 1-3 extension characters.
bool IsValid83(std::string_view leaf);
// The same with the wildcards * and ?.
bool IsValid83Pattern(std::string_view leaf);
// 11-character upper-case forms (name blank-padded to 8, extension to 3); in a pattern "*"
// fills the rest of its part with "?".
std::string NameFcb(std::string_view leaf);
std::string PatternFcb(std::string_view pattern);
bool FcbMatches(const std::string& patternFcb, const std::string& nameFcb);

// An open directory; close-on-exec.
class DirFd {
 public:
  explicit DirFd(const std::string& path);
  ~DirFd();
  DirFd(const DirFd&) = delete;
  DirFd& operator=(const DirFd&) = delete;
  bool ok() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  int error() const { return error_; }

 private:
  int fd_ = -1;
  int error_ = 0;
};

// Records the failure to open a directory: a missing one is "path not found".
void RecordDirError(int hostErrno);

struct DirEntry {
  std::string name;  // as on disk
  struct stat st {};
};

// Regular files with a valid 8.3 name matching the pattern, ordered by upper-case name.
// Returns 0 or the host error of reading the directory.
int ListMatches(const DirFd& dir, const std::string& patternFcb, std::vector<DirEntry>& out);

struct Lookup {
  bool found = false;     // a regular file answers to the name
  bool occupied = false;  // something else (directory, link, FIFO, device) bears the name
  DirEntry entry;
};
// Finds the regular file that answers to an 8.3 name, ignoring case (an exact spelling
// first, then the upper-case one, then the first in byte order).
int LookupName(const DirFd& dir, const std::string& leaf, Lookup& out);

bool IsReadOnly(const struct stat& st);

}  // namespace lib::files_detail
