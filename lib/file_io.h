// Internal to the file routines: the library's handle table, opening a visible file, and
// whole reads and writes of the host descriptors (writes pass the test seam of
// file_fault_injection.h).
#pragma once

#include <cstddef>
#include <string>

#include "lib/file_names.h"

namespace lib::files_detail {

inline constexpr int kFirstHandle = 5;
inline constexpr int kMaxOpenHandles = 60;

struct OpenFile {
  int fd = -1;
  bool writable = false;
};

// The handle of a newly opened descriptor, or -1 when the table is full.
int AddHandle(int fd, bool writable);
// nullptr for a handle that is not open.
OpenFile* FindHandle(int handle);
void RemoveHandle(int handle);

// Opens the regular file that answers to `name` (never through a link, never a FIFO or
// device). On failure records the code and returns -1. `out` gets its status.
int OpenVisibleFile(const std::string& name, bool forWriting, struct stat& out);

// Transfers up to n bytes, going on after partial transfers; returns the count moved, and
// err = the host error that stopped it early (0 at end of file or when all moved).
std::size_t HostRead(int fd, void* buffer, std::size_t n, int& err);
std::size_t HostWrite(int fd, const void* data, std::size_t n, int& err);

}  // namespace lib::files_detail
