// Handle-level file routines: open, close, size, seek, read and write of strings.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "lib/dos_error.h"
#include "lib/file_io.h"
#include "lib/files.h"

namespace lib {

namespace {

using files_detail::FindHandle;
using files_detail::OpenFile;

void Open(const std::string& name, int& handle, bool forWriting) {
  DosTrapBegin();
  // Set before any check, so every failure path leaves the caller with -1.
  handle = -1;
  struct stat st {};
  const int fd = files_detail::OpenVisibleFile(name, forWriting, st);
  if (fd < 0) return;
  handle = files_detail::AddHandle(fd, forWriting);
  if (handle < 0) {
    // The table is full (60 handles in use); the host descriptor is closed so it is not left open
    // without a handle.
    close(fd);
    MapDosError(kDosTooManyOpenFiles);
  }
}

// The open file of a handle; records "invalid handle" when there is none.
OpenFile* Resolve(int handle) {
  OpenFile* f = FindHandle(handle);
  if (f == nullptr) MapDosError(kDosInvalidHandle);
  return f;
}

}  // namespace

void FileOpen(const std::string& name, int& handle) { Open(name, handle, true); }

void FileOpenReadOnly(const std::string& name, int& handle) { Open(name, handle, false); }

void FileClose(int handle) {
  DosTrapBegin();
  if (handle >= 0 && handle <= 4) {  // the standard handles stay open
    MapDosError(kDosInvalidHandle);
    return;
  }
  OpenFile* f = Resolve(handle);
  if (f == nullptr) return;
  const int fd = f->fd;
  // The handle is removed before the host close, so it is freed even when close fails; an
  // interrupted close records nothing.
  files_detail::RemoveHandle(handle);
  if (close(fd) != 0 && errno != EINTR) MapHostError(errno);
}

std::int32_t FileSize(int handle) {
  DosTrapBegin();
  OpenFile* f = Resolve(handle);
  if (f == nullptr) return -1;
  const off_t here = lseek(f->fd, 0, SEEK_CUR);
  const off_t end = here < 0 ? -1 : lseek(f->fd, 0, SEEK_END);
  if (here < 0 || end < 0 || lseek(f->fd, here, SEEK_SET) < 0) {
    MapHostError(errno);
    return -1;
  }
  // Only the low 32 bits of the end offset are kept, read as signed: a file of 3,000,000,000 bytes
  // gives -1,294,967,296.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(end));
}

void FileSeek(int handle, std::int32_t position) {
  DosTrapBegin();
  // Handle 0 is refused here; handles 1 to 4 reach Resolve, which finds no table entry for them
  // because numbering starts at 5.
  if (handle == 0) {
    MapDosError(kDosInvalidHandle);
    return;
  }
  OpenFile* f = Resolve(handle);
  if (f == nullptr) return;
  // The position is an unsigned 32-bit offset, as DOS took it.
  if (lseek(f->fd, static_cast<off_t>(static_cast<std::uint32_t>(position)), SEEK_SET) < 0)
    MapHostError(errno);
}

void FileReadString(int handle, std::string& buffer) {
  DosTrapBegin();
  if (buffer.empty()) {
    MapDosError(kReasonNothingToTransfer);
    return;
  }
  OpenFile* f = Resolve(handle);
  if (f == nullptr) return;
  int err = 0;
  const std::size_t got = files_detail::HostRead(f->fd, buffer.data(), buffer.size(), err);
  // A host error takes precedence; otherwise fewer bytes than the buffer length, such as 40 of 100
  // at end of file, records a short read.
  if (err != 0) MapHostError(err);
  else if (got < buffer.size()) MapDosError(kReasonShortRead);
}

void FileWriteString(int handle, const std::string& data) {
  DosTrapBegin();
  if (data.empty()) {
    MapDosError(kReasonNothingToTransfer);
    return;
  }
  OpenFile* f = Resolve(handle);
  if (f == nullptr) return;
  if (!f->writable) {
    MapDosError(kDosAccessDenied);
    return;
  }
  int err = 0;
  const std::size_t put = files_detail::HostWrite(f->fd, data.data(), data.size(), err);
  // A full disk (ENOSPC, real or injected) is reported not as a host error but as a short write,
  // since fewer bytes than requested were written.
  if (err != 0 && err != ENOSPC) MapHostError(err);
  else if (put < data.size()) MapDosError(kReasonShortWrite);
}

}  // namespace lib
