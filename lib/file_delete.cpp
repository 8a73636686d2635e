// FileDelete and ProgramPathName.
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "lib/dos_error.h"
#include "lib/file_names.h"
#include "lib/files.h"

namespace lib {

void FileDelete(const std::string& name) {
  DosTrapBegin();
  files_detail::DosName dos;
  if (!files_detail::ConvertName(name, dos)) {
    MapDosError(kReasonBadName);
    return;
  }
  files_detail::DirFd dir(dos.dir);
  if (!dir.ok()) {
    files_detail::RecordDirError(dir.error());
    return;
  }
  files_detail::Lookup found;
  // The leaf must be a plain 8.3 name; a lookup error and a name that matches no regular file both
  // record file-not-found.
  if (!files_detail::IsValid83(dos.leaf) || files_detail::LookupName(dir, dos.leaf, found) != 0 ||
      !found.found) {
    MapDosError(kDosFileNotFound);
    return;
  }
  if (files_detail::IsReadOnly(found.entry.st)) {
    MapDosError(kDosAccessDenied);
    return;
  }
  // Removes the on-disk spelling the lookup found, so "readme.txt" deletes "README.TXT" when only
  // that file exists.
  if (unlinkat(dir.fd(), found.entry.name.c_str(), 0) != 0) MapHostError(errno);
}

std::string ProgramPathName() {
  char path[PATH_MAX];
  // readlink writes no terminating NUL, so the string is built from the returned length; a failure
  // gives an empty string.
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path);
  return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace lib
