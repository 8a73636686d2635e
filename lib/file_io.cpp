/*
 * Keeps the process-wide table that maps library handles to host descriptors, opens files found
 * through the case-insensitive 8.3 lookup, and moves whole buffers through read and write.
 * AddHandle, FindHandle and RemoveHandle share one map held in a function-local static, and
 * OpenVisibleFile supplies the descriptors that AddHandle stores. Each HostWrite first consults
 * the injected write fault, which FileInjectWriteError arms and which fires once.
 */
#include "lib/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <map>

#include "lib/dos_error.h"
#include "lib/file_fault_injection.h"

namespace lib::files_detail {

namespace {

// Open files of the process, by library handle.
struct HandleTable {
  std::map<int, OpenFile> open;
};

HandleTable& Handles() {
  static HandleTable table;
  return table;
}

struct WriteFault {
  int hostErrno = 0;
  int skipWrites = 0;
};

WriteFault& Fault() {
  static WriteFault fault;
  return fault;
}

// True when the test seam says this write request fails.
bool InjectedFailure(int& err) {
  WriteFault& f = Fault();
  if (f.hostErrno == 0) return false;
  // The countdown is per HostWrite call, not per host write: with skipWrites 2 the third request
  // fails, and the fault is then cleared so later writes succeed.
  if (f.skipWrites > 0) {
    --f.skipWrites;
    return false;
  }
  err = f.hostErrno;
  f.hostErrno = 0;
  return true;
}

}  // namespace

int AddHandle(int fd, bool writable) {
  auto& open = Handles().open;
  // Takes the lowest free number in 5..64, so the number of a closed handle is reused by the next
  // open.
  for (int h = kFirstHandle; h < kFirstHandle + kMaxOpenHandles; ++h) {
    if (open.count(h) == 0) {
      open[h] = OpenFile{fd, writable};
      return h;
    }
  }
  return -1;
}

OpenFile* FindHandle(int handle) {
  auto& open = Handles().open;
  const auto it = open.find(handle);
  // The pointer stays valid until that handle is removed, since std::map nodes do not move when
  // other entries are added or erased.
  return it == open.end() ? nullptr : &it->second;
}

void RemoveHandle(int handle) { Handles().open.erase(handle); }

int OpenVisibleFile(const std::string& name, bool forWriting, struct stat& out) {
  DosName dos;
  if (!ConvertName(name, dos)) {
    MapDosError(kReasonBadName);
    return -1;
  }
  DirFd dir(dos.dir);
  if (!dir.ok()) {
    RecordDirError(dir.error());
    return -1;
  }
  Lookup found;
  if (!IsValid83(dos.leaf) || LookupName(dir, dos.leaf, found) != 0 || !found.found) {
    MapDosError(kDosFileNotFound);
    return -1;
  }
  // This is checked on the looked-up entry and again after the open on the descriptor's own
  // status, because the directory entry may change in between.
  if (forWriting && IsReadOnly(found.entry.st)) {
    MapDosError(kDosAccessDenied);
    return -1;
  }
  // O_NONBLOCK: a FIFO swapped in after the lookup must not hang the open.
  const int flags = (forWriting ? O_RDWR : O_RDONLY) | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  const int fd = openat(dir.fd(), found.entry.name.c_str(), flags);
  if (fd < 0) {
    // O_NOFOLLOW yields ELOOP when the name now refers to a symbolic link; it is reported as a
    // missing file, like any other non-regular entry.
    if (errno == ELOOP) MapDosError(kDosFileNotFound);
    else MapHostError(errno);
    return -1;
  }
  int reason = 0;
  if (fstat(fd, &out) != 0 || !S_ISREG(out.st_mode)) reason = kDosFileNotFound;
  else if (forWriting && IsReadOnly(out)) reason = kDosAccessDenied;
  if (reason != 0) {
    close(fd);
    MapDosError(reason);
    return -1;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

std::size_t HostRead(int fd, void* buffer, std::size_t n, int& err) {
  err = 0;
  auto* p = static_cast<char*>(buffer);
  std::size_t done = 0;
  while (done < n) {
    const ssize_t got = read(fd, p + done, n - done);
    if (got < 0) {
      if (errno == EINTR) continue;
      err = errno;
      break;
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

std::size_t HostWrite(int fd, const void* data, std::size_t n, int& err) {
  err = 0;
  if (InjectedFailure(err)) return 0;
  const auto* p = static_cast<const char*>(data);
  std::size_t done = 0;
  while (done < n) {
    const ssize_t put = write(fd, p + done, n - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      err = errno;
      break;
    }
    if (put == 0) break;
    done += static_cast<std::size_t>(put);
  }
  return done;
}

}  // namespace lib::files_detail

namespace lib {

void FileInjectWriteError(int hostErrno, int skipWrites) {
  files_detail::Fault() = {hostErrno, skipWrites < 0 ? 0 : skipWrites};
}

}  // namespace lib
