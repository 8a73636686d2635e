/*
 * Pins down how lib turns failures into its error codes. DOS reason numbers, critical-error
 * numbers and host errno values each land on one code, with 127 for anything unlisted.
 * DosErrorFlag is -1 while a code is set, and DosTrapBegin clears both.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "lib/dos_error.h"

namespace {

TEST(DosError, ReasonTable) {
  const std::pair<int, int> table[] = {
      {0, 0},   {1, 127}, {2, 53},  {3, 76},  {4, 78},  {5, 75},  {6, 52},  {7, 127}, {14, 127},
      {15, 77}, {16, 75}, {17, 74}, {18, 53}, {19, 64}, {20, 58}, {21, 61}, {22, 67}, {23, 62},
      {24, 80}, {25, 81}, {26, 82}, {27, 83}, {28, 84}, {29, 73}, {30, 85}, {31, 86}, {32, 87},
      {33, 127}, {34, 127}, {500, 127},
  };
  // Listed reasons with no code of their own, such as 7, 33 and 500, give 127.
  for (auto [reason, code] : table) EXPECT_EQ(lib::DosErrorCodeOfReason(reason), code) << reason;
}

TEST(DosError, CriticalTable) {
  const int codes[] = {70, 68, 71, 57, 57, 57, 57, 72, 57, 27, 25, 57, 57, 127, 127};
  for (int n = 0; n < 15; ++n) EXPECT_EQ(lib::DosErrorCodeOfCritical(n), codes[n]) << n;
  // A number past the fifteen-entry table, such as 255, also gives 127.
  EXPECT_EQ(lib::DosErrorCodeOfCritical(255), 127);
}

TEST(DosError, HostErrorsLandOnTheirLibraryCodes) {
  const std::pair<int, int> table[] = {
      {ENOENT, 53}, {ENOTDIR, 76},     {EACCES, 75}, {EPERM, 75},  {EISDIR, 75},
      {EMFILE, 78}, {EBADF, 52},       {EXDEV, 74},  {ENOSPC, 61}, {EDQUOT, 61},
      {EEXIST, 58}, {ENAMETOOLONG, 64}, {EROFS, 70},  {EIO, 57},    {ENXIO, 68},
      {ENOMEDIUM, 71}, {EBUSY, 86},    {EINVAL, 127},
  };
  for (auto [err, code] : table) {
    // MapHostError stores its code for DosErrorCode to read rather than returning it.
    lib::MapHostError(err);
    EXPECT_EQ(lib::DosErrorCode(), code) << err;
  }
}

TEST(DosError, FlagFollowsTheCode) {
  lib::DosSetErrorCode(53);
  EXPECT_EQ(lib::DosErrorFlag(), -1);
  lib::DosTrapBegin();
  EXPECT_EQ(lib::DosErrorFlag(), 0);
  EXPECT_EQ(lib::DosErrorCode(), 0);
}

}  // namespace
