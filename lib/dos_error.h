// Library error codes: every file routine clears the recorded code when it starts and leaves
// the code of its last failure behind. Host (POSIX) errors are classified into DOS error
// numbers, the library's own failure reasons and critical-error numbers, and from those
// into one numbering of library error codes.
#pragma once

namespace lib {

// Library error codes (what DosErrorCode reports).
inline constexpr int kErrNone = 0;
inline constexpr int kErrDeviceFault = 25;
inline constexpr int kErrOutOfPaper = 27;
inline constexpr int kErrBadFileNumber = 52;
inline constexpr int kErrFileNotFound = 53;
inline constexpr int kErrDeviceIo = 57;
inline constexpr int kErrFileExists = 58;
inline constexpr int kErrDiskFull = 61;
inline constexpr int kErrInputPastEnd = 62;
inline constexpr int kErrBadFileName = 64;
inline constexpr int kErrTooManyFiles = 67;
inline constexpr int kErrDeviceUnavailable = 68;
inline constexpr int kErrPermissionDenied = 70;
inline constexpr int kErrDiskNotReady = 71;
inline constexpr int kErrDiskMedia = 72;
inline constexpr int kErrFeatureUnavailable = 73;
inline constexpr int kErrRenameAcrossDisks = 74;
inline constexpr int kErrAccess = 75;
inline constexpr int kErrPathNotFound = 76;
inline constexpr int kErrInvalidDrive = 77;
inline constexpr int kErrTooManyOpenFiles = 78;
inline constexpr int kErrNothingToTransfer = 83;
inline constexpr int kErrLockViolation = 85;
inline constexpr int kErrSharingViolation = 86;
inline constexpr int kErrReadOnlyFile = 87;
inline constexpr int kErrOther = 127;

// Reason codes 0..33: DOS error numbers 0..18, then the library's own failure reasons.
inline constexpr int kDosInvalidFunction = 1;
inline constexpr int kDosFileNotFound = 2;
inline constexpr int kDosPathNotFound = 3;
inline constexpr int kDosTooManyOpenFiles = 4;
inline constexpr int kDosAccessDenied = 5;
inline constexpr int kDosInvalidHandle = 6;
inline constexpr int kDosNotEnoughMemory = 8;
inline constexpr int kDosInvalidDrive = 15;
inline constexpr int kDosRemoveCurrentDir = 16;
inline constexpr int kDosNotSameDevice = 17;
inline constexpr int kDosNoMoreFiles = 18;
inline constexpr int kReasonBadName = 19;
inline constexpr int kReasonExists = 20;
inline constexpr int kReasonShortWrite = 21;
inline constexpr int kReasonDirectoryFull = 22;
inline constexpr int kReasonShortRead = 23;
inline constexpr int kReasonNothingToTransfer = 27;
inline constexpr int kReasonNotSupported = 29;
inline constexpr int kReasonLockViolation = 30;
inline constexpr int kReasonSharingViolation = 31;
inline constexpr int kReasonReadOnly = 32;
inline constexpr int kReasonOther = 33;

// Critical-error numbers (what a device reports when it stops answering).
inline constexpr int kCritWriteProtected = 0;
inline constexpr int kCritUnknownUnit = 1;
inline constexpr int kCritDriveNotReady = 2;
inline constexpr int kCritUnknownMedia = 7;
inline constexpr int kCritWriteFault = 10;
inline constexpr int kCritReadFault = 11;
inline constexpr int kCritGeneralFailure = 12;

// -1 when the recorded code is not 0, else 0.
int DosErrorFlag();
// The recorded library error code.
int DosErrorCode();
void DosSetErrorCode(int code);

// The library error code of a reason code (above 33 counts as 33; below 0 as 33).
int DosErrorCodeOfReason(int reason);
// The library error code of a critical-error number (13 and above count as 13).
int DosErrorCodeOfCritical(int critical);
// Record the code of a reason / of a critical error.
void MapDosError(int reason);
void MapCriticalError(int critical);

// How a host error number (errno) is seen in DOS terms.
struct DosFailure {
  bool critical = false;  // true: `number` is a critical-error number, else a reason code
  int number = 0;
};
DosFailure ClassifyHostError(int hostErrno);
// Record the library error code of a host error number.
void MapHostError(int hostErrno);

// Start of every file routine: clears the recorded code, so it always describes the most
// recent file routine.
void DosTrapBegin();

}  // namespace lib
