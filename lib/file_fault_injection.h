// Test seam for the file routines: makes a coming write report a host error, so that a full
// disk can be shown without filling one.
#pragma once

namespace lib {

// The write request that follows `skipWrites` successful ones fails with `hostErrno`
// (e.g. ENOSPC). 0 clears a pending injection.
void FileInjectWriteError(int hostErrno, int skipWrites = 0);

}  // namespace lib
