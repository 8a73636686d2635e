/*
 * Reads and writes a .SAV as one plain block the size of the record. Reading fills a separate
 * buffer and only moves it into the caller's record on success. Writing uses the library's atomic
 * save, and SaveGame adds the player's message box on failure.
 */
#include "shell/stored/saved_game.h"

#include <cstddef>
#include <cstdint>
#include <span>

#include "lib/dos_error.h"
#include "lib/files.h"
#include "shell/dialogs/file_messages.h"

namespace shell {

bool ReadSavedRecord(const std::string& fileName, std::string& record) {
  // An empty record is never read or written; both functions return false for it.
  if (record.empty()) return false;
  int handle = -1;
  lib::FileOpenReadOnly(fileName, handle);
  if (handle < 0) return false;
  const std::int32_t size = lib::FileSize(handle);
  // A file shorter than the record is refused. A longer one has only its first record.size() bytes
  // read.
  bool ok = size >= 0 && static_cast<std::size_t>(size) >= record.size();
  std::string bytes;
  if (ok) {
    bytes.assign(record.size(), ' ');
    lib::FileReadString(handle, bytes);
    // The read's outcome is taken from the library's DOS error flag, checked right after the read.
    ok = lib::DosErrorFlag() == 0;
  }
  lib::FileClose(handle);
  // The record changes only on success, so a failed read leaves the caller's contents as they
  // were.
  if (ok) record = std::move(bytes);
  return ok;
}

bool WriteSavedRecord(const std::string& fileName, const std::string& record) {
  if (record.empty()) return false;
  // FileSaveArray writes a temporary file and renames it over the old one.
  lib::FileSaveArray(fileName, std::as_bytes(std::span(record.data(), record.size())),
                     static_cast<int>(record.size()), 1);
  // Success is judged by the DOS error flag after FileSaveArray returns.
  return lib::DosErrorFlag() == 0;
}

bool SaveGame(const std::string& fileName, const std::string& record) {
  if (WriteSavedRecord(fileName, record)) return true;
  ShowSaveFailed();
  return false;
}

}  // namespace shell
