#include "shell/stored/puzzle_file.h"

#include <algorithm>
#include <cstdint>

#include "lib/dos_error.h"
#include "lib/files.h"
#include "lib/scrambler.h"
#include "shell/context/suite_keys.h"

namespace shell {

std::string TransformedFileKey(const std::string& fileKey) {
  std::string work = fileKey;
  lib::ScrambleString(work, std::string(keys::kKeyConstant), keys::kScrambleAddend);
  return work;
}

bool ScrambleFileInPlace(const std::string& fileName, const std::string& key) {
  const std::string transformed = TransformedFileKey(key);
  int handle = -1;
  lib::FileOpen(fileName, handle);
  if (handle < 0) return false;
  const std::int32_t size = lib::FileSize(handle);
  bool done = false;
  if (size == 0) {
    done = true;
  } else if (size > 0 && size <= kMaxPuzzleFileBytes) {
    std::string buffer(static_cast<std::size_t>(size), ' ');
    lib::FileReadString(handle, buffer);
    // A file not read whole would get blanks written over its unread part.
    if (lib::DosErrorFlag() == 0) {
      lib::ScrambleString(buffer, transformed, keys::kScrambleAddend);
      lib::FileSeek(handle, 0);
      if (lib::DosErrorFlag() == 0) {
        lib::FileWriteString(handle, buffer);
        done = lib::DosErrorFlag() == 0;
      }
    }
  }
  lib::FileClose(handle);
  return done;
}

bool ReadPuzzleRecord(const std::string& fileName, const std::string& fileKey,
                      std::string& record) {
  int handle = -1;
  lib::FileOpenReadOnly(fileName, handle);
  if (handle < 0) return false;
  const std::int32_t size = lib::FileSize(handle);
  bool ok = size >= 0;
  std::string bytes;
  if (ok) {
    bytes.assign(std::min(static_cast<std::size_t>(size), record.size()), ' ');
    if (!bytes.empty()) {
      lib::FileReadString(handle, bytes);
      ok = lib::DosErrorFlag() == 0;
    }
  }
  lib::FileClose(handle);
  if (!ok) return false;
  // The key stream depends only on the byte position, so unscrambling the record's part alone
  // gives the bytes an unscramble of the whole file would.
  lib::ScrambleString(bytes, TransformedFileKey(fileKey), keys::kScrambleAddend);
  record.replace(0, bytes.size(), bytes);
  return true;
}

}  // namespace shell
