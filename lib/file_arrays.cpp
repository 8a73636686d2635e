// Whole-file transfer of a memory area: FileLoadArray and FileSaveArray.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string_view>

#include "lib/dos_error.h"
#include "lib/file_io.h"
#include "lib/files.h"

namespace lib {

namespace {

constexpr std::size_t kChunk = 32768;

// Bytes of size x count (count taken as an unsigned 16-bit number); 0 records 83, and so
// does a transfer larger than the caller's area.
std::size_t TransferSize(int typeCode, int count, std::size_t areaSize) {
  const auto size = static_cast<std::size_t>(ElementSize(typeCode));
  const auto n = static_cast<std::size_t>(static_cast<std::uint16_t>(count));
  const std::size_t total = size * n;
  if (total == 0 || total > areaSize) {
    MapDosError(kReasonNothingToTransfer);
    return 0;
  }
  return total;
}

constexpr std::string_view kTempPrefix = ".playr-save-";

// The process id in a temporary file's name (".playr-save-<pid>-<serial>"), or 0 when the name
// is not one of ours.
pid_t TemporaryOwner(std::string_view name) {
  if (!name.starts_with(kTempPrefix)) return 0;
  name.remove_prefix(kTempPrefix.size());
  const std::size_t dash = name.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash + 1 == name.size()) return 0;
  long long pid = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (i == dash) continue;
    if (c < '0' || c > '9') return 0;
    if (i < dash) {
      pid = pid * 10 + (c - '0');
      if (pid > 0x7FFFFFFF) return 0;
    }
  }
  return static_cast<pid_t>(pid);
}

// A save killed between writing its temporary file and the rename leaves that file behind for
// good: remove the regular temporary files whose process no longer runs.
void RemoveStaleTemporaries(const files_detail::DirFd& dir) {
  const int fd = openat(dir.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  DIR* listing = fdopendir(fd);
  if (listing == nullptr) {
    close(fd);
    return;
  }
  while (const dirent* entry = readdir(listing)) {
    const pid_t owner = TemporaryOwner(entry->d_name);
    if (owner <= 0 || owner == getpid()) continue;
    if (kill(owner, 0) == 0 || errno != ESRCH) continue;  // still running, or not ours to judge
    struct stat st {};
    if (fstatat(dir.fd(), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(st.st_mode)) unlinkat(dir.fd(), entry->d_name, 0);
  }
  closedir(listing);
}

// A name in the save's directory that no listing shows (not an 8.3 name).
int CreateTemporary(const files_detail::DirFd& dir, std::string& tempName) {
  static unsigned serial = 0;
  RemoveStaleTemporaries(dir);
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempName = std::string(kTempPrefix) + std::to_string(getpid()) + "-" + std::to_string(++serial);
    const int fd = openat(dir.fd(), tempName.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Records a write or sync failure; a full disk is a short write.
void RecordWriteError(int err) {
  if (err == ENOSPC || err == EDQUOT) MapDosError(kReasonShortWrite);
  else MapHostError(err);
}

}  // namespace

int ElementSize(int typeCode) {
  switch (typeCode) {
    case kElemInt16: return 2;
    case kElemInt32: return 4;
    case kElemFloat32: return 4;
    case kElemFloat64: return 8;
    default: return typeCode >= 0 ? typeCode : 0;
  }
}

void FileLoadArray(const std::string& name, std::span<std::byte> area, int typeCode,
                   int count) {
  DosTrapBegin();
  struct stat st {};
  const int fd = files_detail::OpenVisibleFile(name, false, st);
  if (fd < 0) return;
  const std::size_t total = TransferSize(typeCode, count, area.size());
  for (std::size_t at = 0; at < total; at += kChunk) {
    const std::size_t want = std::min(kChunk, total - at);
    int err = 0;
    const std::size_t got = files_detail::HostRead(fd, area.data() + at, want, err);
    if (err != 0) {
      MapHostError(err);
      break;
    }
    if (got < want) {
      MapDosError(kReasonShortRead);
      break;
    }
  }
  close(fd);
}

void FileSaveArray(const std::string& name, std::span<const std::byte> area, int typeCode,
                   int count) {
  DosTrapBegin();
  // Everything is checked before the disk is touched, so a refused save changes nothing.
  files_detail::DosName dos;
  if (!files_detail::ConvertName(name, dos) || !files_detail::IsValid83(dos.leaf)) {
    MapDosError(kReasonBadName);
    return;
  }
  const std::size_t total = TransferSize(typeCode, count, area.size());
  if (total == 0) return;
  files_detail::DirFd dir(dos.dir);
  if (!dir.ok()) {
    files_detail::RecordDirError(dir.error());
    return;
  }
  files_detail::Lookup found;
  if (const int err = files_detail::LookupName(dir, dos.leaf, found); err != 0) {
    files_detail::RecordDirError(err);
    return;
  }
  if (found.found && files_detail::IsReadOnly(found.entry.st)) {
    MapDosError(kReasonReadOnly);
    return;
  }
  if (!found.found && found.occupied) {  // a directory, link, FIFO or device has the name
    MapDosError(kDosAccessDenied);
    return;
  }
  const std::string target = found.found ? found.entry.name : files_detail::UpperAscii(dos.leaf);

  // The new contents go to a temporary file that replaces the old one only when complete.
  std::string tempName;
  const int fd = CreateTemporary(dir, tempName);
  if (fd < 0) {
    RecordWriteError(errno);
    return;
  }
  if (found.found) fchmod(fd, found.entry.st.st_mode & 07777);
  bool ok = true;
  for (std::size_t at = 0; ok && at < total; at += kChunk) {
    const std::size_t want = std::min(kChunk, total - at);
    int err = 0;
    const std::size_t put = files_detail::HostWrite(fd, area.data() + at, want, err);
    if (err != 0) {
      RecordWriteError(err);
      ok = false;
    } else if (put < want) {
      MapDosError(kReasonShortWrite);
      ok = false;
    }
  }
  if (ok && fsync(fd) != 0) {
    RecordWriteError(errno);
    ok = false;
  }
  if (close(fd) != 0 && ok) {
    RecordWriteError(errno);
    ok = false;
  }
  if (ok && renameat(dir.fd(), tempName.c_str(), dir.fd(), target.c_str()) != 0) {
    MapHostError(errno);
    ok = false;
  }
  if (!ok) unlinkat(dir.fd(), tempName.c_str(), 0);
}

}  // namespace lib
