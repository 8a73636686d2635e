// The library error state and the two tables that turn reasons and critical errors into
// library error codes.
#include <array>
#include <cerrno>

#include "lib/dos_error.h"

namespace lib {

namespace {

// The one error record of the library, shared by every file routine.
struct DosErrorState {
  // 0 means no failure is recorded; any other value is a library error code.
  int code = 0;
};

// A function-local static created on first use, so every routine reads and writes the same record.
DosErrorState& State() {
  static DosErrorState state;
  return state;
}

constexpr std::array<int, 34> kCodeOfReason = {
    0,  127, 53, 76, 78, 75, 52, 127, 127, 127, 127, 127, 127, 127, 127, 77, 75,
    74, 53,  64, 58, 61, 67, 62, 80,  81,  82,  83,  84,  73,  85,  86,  87, 127};

constexpr std::array<int, 14> kCodeOfCritical = {70, 68, 71, 57, 57, 57, 57,
                                                 72, 57, 27, 25, 57, 57, 127};

}  // namespace

int DosErrorFlag() { return State().code != 0 ? -1 : 0; }
int DosErrorCode() { return State().code; }
void DosSetErrorCode(int code) { State().code = code; }
void DosTrapBegin() { State().code = 0; }

// An out-of-range reason falls to kReasonOther before indexing, so the table is never read outside
// its 34 entries.
int DosErrorCodeOfReason(int reason) {
  if (reason < 0 || reason > kReasonOther) reason = kReasonOther;
  return kCodeOfReason[static_cast<std::size_t>(reason)];
}

// The same clamping for the 14-entry critical table: -2 and 20 both read entry 13.
int DosErrorCodeOfCritical(int critical) {
  if (critical < 0 || critical > 13) critical = 13;
  return kCodeOfCritical[static_cast<std::size_t>(critical)];
}

void MapDosError(int reason) { State().code = DosErrorCodeOfReason(reason); }
void MapCriticalError(int critical) { State().code = DosErrorCodeOfCritical(critical); }

// Splits a host errno two ways: some become critical-error numbers, the rest DOS or library reason
// codes. An unlisted errno becomes kReasonOther, and 0 gives reason 0.
DosFailure ClassifyHostError(int hostErrno) {
  switch (hostErrno) {
    case 0: return {false, 0};
    case ENOENT: return {false, kDosFileNotFound};
    case ENOTDIR: return {false, kDosPathNotFound};
    case EACCES:
    case EPERM:
    case EISDIR: return {false, kDosAccessDenied};
    case EMFILE:
    case ENFILE: return {false, kDosTooManyOpenFiles};
    case EBADF: return {false, kDosInvalidHandle};
    case ENOMEM: return {false, kDosNotEnoughMemory};
    case EXDEV: return {false, kDosNotSameDevice};
    case ENAMETOOLONG: return {false, kReasonBadName};
    case EEXIST: return {false, kReasonExists};
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return {false, kReasonShortWrite};
    case ETXTBSY:
    case EBUSY: return {false, kReasonSharingViolation};
    case EROFS: return {true, kCritWriteProtected};
    case ENXIO:
    case ENODEV: return {true, kCritUnknownUnit};
    case ENOMEDIUM: return {true, kCritDriveNotReady};
    case EMEDIUMTYPE: return {true, kCritUnknownMedia};
    case EIO: return {true, kCritGeneralFailure};
    default: return {false, kReasonOther};
  }
}

// Both tables lead to one numbering. ENOENT becomes reason kDosFileNotFound and then passes
// through kCodeOfReason to the recorded code, while EROFS passes through the critical table
// instead.
void MapHostError(int hostErrno) {
  const DosFailure failure = ClassifyHostError(hostErrno);
  if (failure.critical) MapCriticalError(failure.number);
  else MapDosError(failure.number);
}

}  // namespace lib
