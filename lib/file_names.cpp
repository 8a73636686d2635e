/*
 * Turns a program's file names into a host directory path and a leaf, checks leaves against the
 * 8.3 rules, and builds their 11-character padded forms for wildcard matching. Directory scans
 * read names through a duplicate descriptor of a DirFd. ListMatches collects every matching
 * regular file and LookupName picks the single file a name answers to; both stat entries without
 * following links. Callers first call ConvertName, then open a DirFd on dos.dir, then list or look
 * up.
 */
#include "lib/file_names.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "lib/dos_error.h"

namespace lib::files_detail {

namespace {

constexpr std::size_t kMaxDosName = 64;

bool IsNameChar(unsigned char c) {
  // Bytes 0x80 and up are all accepted; blank and '.' are not name characters, so a second dot
  // fails the check.
  if (c >= 0x80) return true;
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!#$%&'()-@^_`{}~").find(static_cast<char>(c)) !=
         std::string_view::npos;
}

std::string_view DropTrailingBlanks(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

bool Valid(std::string_view leaf, bool wildcards) {
  const std::size_t dot = leaf.find('.');
  const std::string_view base = leaf.substr(0, dot);
  const std::string_view ext =
      dot == std::string_view::npos ? std::string_view() : leaf.substr(dot + 1);
  if (base.empty() || base.size() > 8 || ext.size() > 3) return false;
  if (dot != std::string_view::npos && ext.empty()) return false;
  for (std::string_view part : {base, ext})
    for (char c : part) {
      const auto u = static_cast<unsigned char>(c);
      if (!IsNameChar(u) && !(wildcards && (c == '*' || c == '?'))) return false;
    }
  return true;
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

void FillPart(std::string_view part, std::string& out, std::size_t at, std::size_t width,
              bool wildcards) {
  for (std::size_t k = 0; k < part.size() && k < width; ++k) {
    if (wildcards && part[k] == '*') {
      std::fill(out.begin() + static_cast<std::ptrdiff_t>(at + k),
                out.begin() + static_cast<std::ptrdiff_t>(at + width), '?');
      return;
    }
    out[at + k] = Upper(part[k]);
  }
}

std::string Fcb(std::string_view leaf, bool wildcards) {
  std::string out(11, ' ');
  const std::size_t dot = leaf.find('.');
  FillPart(leaf.substr(0, dot), out, 0, 8, wildcards);
  if (dot != std::string_view::npos) FillPart(leaf.substr(dot + 1), out, 8, 3, wildcards);
  return out;
}

// Reads the directory's names through a second descriptor, so `dir` keeps its position.
template <class Visit>
int ReadNames(const DirFd& dir, Visit visit) {
  const int copy = fcntl(dir.fd(), F_DUPFD_CLOEXEC, 0);
  if (copy < 0) return errno;
  DIR* d = fdopendir(copy);
  if (d == nullptr) {
    const int err = errno;
    close(copy);
    return err;
  }
  // Each scan starts from the first entry, wherever an earlier scan through the same directory
  // stopped.
  rewinddir(d);
  int err = 0;
  for (;;) {
    // readdir returns null both at the end and on error; clearing errno first tells the two apart,
    // with 0 meaning the end.
    errno = 0;
    const dirent* e = readdir(d);
    if (e == nullptr) {
      err = errno;
      break;
    }
    visit(std::string_view(e->d_name));
  }
  closedir(d);
  return err;
}

}  // namespace

bool ConvertName(const std::string& name, DosName& out) {
  if (name.empty() || name.find('\0') != std::string::npos) return false;
  // Relative names keep the DOS limit; the program's own directory comes from the host and
  // may lie deeper than DOS paths could.
  const std::size_t limit = name.front() == '/' ? static_cast<std::size_t>(PATH_MAX) - 1 : kMaxDosName;
  if (name.size() > limit) return false;
  const std::size_t slash = name.rfind('/');
  const bool hasDir = slash != std::string::npos;
  // Split at the last slash: "PUZ/01A.PUZ" gives dir "PUZ", "/X" gives dir "/", and "X" gives ".".
  out.dir = !hasDir ? std::string(".") : (slash == 0 ? std::string("/") : name.substr(0, slash));
  const std::string_view leaf = hasDir ? std::string_view(name).substr(slash + 1) : std::string_view(name);
  // A blank-padded name ("01A     .PUZ", "CPU.EXE   ") names the file without the blanks.
  const std::size_t dot = leaf.find('.');
  const std::string_view base = DropTrailingBlanks(leaf.substr(0, dot));
  const std::string_view ext =
      dot == std::string_view::npos ? std::string_view() : DropTrailingBlanks(leaf.substr(dot + 1));
  out.leaf = std::string(base);
  if (!ext.empty()) {
    out.leaf.push_back('.');
    out.leaf.append(ext);
  }
  // A name of blanks only fails; a name ending in a slash passes with an empty leaf, which later
  // fails IsValid83.
  return !out.leaf.empty() || hasDir;
}

std::string UpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = Upper(c);
  return out;
}

bool IsValid83(std::string_view leaf) { return Valid(leaf, false); }
bool IsValid83Pattern(std::string_view leaf) { return Valid(leaf, true); }
std::string NameFcb(std::string_view leaf) { return Fcb(leaf, false); }
std::string PatternFcb(std::string_view pattern) { return Fcb(pattern, true); }

bool FcbMatches(const std::string& patternFcb, const std::string& nameFcb) {
  for (std::size_t k = 0; k < 11; ++k)
    if (patternFcb[k] != '?' && patternFcb[k] != nameFcb[k]) return false;
  return true;
}

DirFd::DirFd(const std::string& path) {
  fd_ = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) error_ = errno;
}

DirFd::~DirFd() {
  if (fd_ >= 0) close(fd_);
}

void RecordDirError(int hostErrno) {
  if (hostErrno == ENOENT || hostErrno == ENOTDIR) MapDosError(kDosPathNotFound);
  else MapHostError(hostErrno);
}

int ListMatches(const DirFd& dir, const std::string& patternFcb, std::vector<DirEntry>& out) {
  const int err = ReadNames(dir, [&](std::string_view name) {
    if (!IsValid83(name) || !FcbMatches(patternFcb, NameFcb(name))) return;
    DirEntry entry{std::string(name), {}};
    // Entries that vanish before fstatat are skipped; AT_SYMLINK_NOFOLLOW stats a link itself, so
    // links fail the S_ISREG test and are left out.
    if (fstatat(dir.fd(), entry.name.c_str(), &entry.st, AT_SYMLINK_NOFOLLOW) != 0) return;
    if (S_ISREG(entry.st.st_mode)) out.push_back(std::move(entry));
  });
  std::sort(out.begin(), out.end(), [](const DirEntry& a, const DirEntry& b) {
    const std::string ua = UpperAscii(a.name), ub = UpperAscii(b.name);
    // Names that differ only in case are ordered by their bytes, so the order does not depend on
    // the order of the directory's entries.
    return ua != ub ? ua < ub : a.name < b.name;
  });
  return err;
}

int LookupName(const DirFd& dir, const std::string& leaf, Lookup& out) {
  out = Lookup{};
  const std::string upper = UpperAscii(leaf);
  // Example: for leaf "Readme.txt" with "README.TXT" and "readme.txt" on disk, neither is exact,
  // so "README.TXT" (rank 1) wins over "readme.txt" (rank 2).
  auto rank = [&](const std::string& name) { return name == leaf ? 0 : (name == upper ? 1 : 2); };
  return ReadNames(dir, [&](std::string_view name) {
    if (!IsValid83(name) || UpperAscii(name) != upper) return;
    DirEntry entry{std::string(name), {}};
    if (fstatat(dir.fd(), entry.name.c_str(), &entry.st, AT_SYMLINK_NOFOLLOW) != 0) return;
    if (!S_ISREG(entry.st.st_mode)) {
      // A directory, link or device with the name is noted but does not stop the search, so found
      // and occupied may both be true.
      out.occupied = true;
      return;
    }
    if (!out.found || rank(entry.name) < rank(out.entry.name) ||
        (rank(entry.name) == rank(out.entry.name) && entry.name < out.entry.name)) {
      out.found = true;
      out.entry = std::move(entry);
    }
  });
}

// Only the owner's write bit counts, whichever user runs the program.
bool IsReadOnly(const struct stat& st) { return (st.st_mode & S_IWUSR) == 0; }

}  // namespace lib::files_detail
