/*
 * Checks the handle-based file routines. FileOpen and FileOpenReadOnly give handles numbered from
 * 5 up over host descriptors, and each read, write, seek, size and close reports through
 * DosErrorCode. FileInjectWriteError makes a later write fail, and TearDown turns it off so it
 * never reaches another test. DescriptorsOn looks in /proc/self/fd to see which host descriptors
 * are really open on a file.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "lib/dos_error.h"
#include "lib/file_fault_injection.h"
#include "lib/files.h"
#include "support/temp_dir.h"

namespace {

class Handles : public TempDirTest {
 protected:
  void TearDown() override {
    lib::FileInjectWriteError(0);
    TempDirTest::TearDown();
  }
  // The host descriptors open on a file of the test directory.
  std::vector<int> DescriptorsOn(const std::string& name) const {
    std::vector<int> fds;
    // weakly_canonical resolves the path the way the descriptor links do, so the two compare
    // equal.
    const auto want = std::filesystem::weakly_canonical(dir_ / name);
    for (auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
      std::error_code ec;
      if (std::filesystem::read_symlink(e.path(), ec) == want)
        fds.push_back(std::stoi(e.path().filename().string()));
    }
    return fds;
  }
};

TEST_F(Handles, OpenReadSeekSizeClose) {
  Write("CPU.EXE", "0123456789");
  int handle = -7;
  // The name's case need not match: cpu.exe opens CPU.EXE.
  lib::FileOpen("cpu.exe", handle);
  ASSERT_GE(handle, 5);
  EXPECT_EQ(lib::DosErrorCode(), 0);
  std::string buf(4, '.');
  lib::FileReadString(handle, buf);
  EXPECT_EQ(buf, "0123");
  EXPECT_EQ(lib::FileSize(handle), 10);
  lib::FileReadString(handle, buf);  // the position survived FileSize
  EXPECT_EQ(buf, "4567");
  lib::FileSeek(handle, 8);
  lib::FileReadString(handle, buf);
  EXPECT_EQ(buf, "8967");  // short read: the rest keeps what it held
  // A read that came up short gives 62.
  EXPECT_EQ(lib::DosErrorCode(), 62);
  std::string empty;
  lib::FileReadString(handle, empty);
  // An empty buffer reads nothing and gives 83, and an empty write does the same below.
  EXPECT_EQ(lib::DosErrorCode(), 83);
  lib::FileSeek(handle, 0);
  lib::FileWriteString(handle, "AB");
  EXPECT_EQ(lib::DosErrorCode(), 0);
  lib::FileWriteString(handle, "");
  EXPECT_EQ(lib::DosErrorCode(), 83);
  lib::FileClose(handle);
  EXPECT_EQ(lib::DosErrorCode(), 0);
  EXPECT_EQ(Read("CPU.EXE"), "AB23456789");
  lib::FileClose(handle);  // already closed
  EXPECT_EQ(lib::DosErrorCode(), 52);
  // A closed handle gives 52, and FileSize then returns -1.
  EXPECT_EQ(lib::FileSize(handle), -1);
  EXPECT_EQ(lib::DosErrorCode(), 52);
}

TEST_F(Handles, StandardHandlesAreRefused) {
  // Handles 0 to 4 are refused with 52 and left open, and so is -1.
  for (int h : {0, 1, 2, 3, 4}) {
    lib::FileClose(h);
    EXPECT_EQ(lib::DosErrorCode(), 52) << h;
  }
  EXPECT_NE(fcntl(2, F_GETFD), -1);  // still open
  lib::FileSeek(0, 0);
  EXPECT_EQ(lib::DosErrorCode(), 52);
  lib::FileClose(-1);
  EXPECT_EQ(lib::DosErrorCode(), 52);
}

TEST_F(Handles, ReadOnlyFileOpensOnlyForReading) {
  Write("CPU.EXE", "config");
  MakeReadOnly("CPU.EXE");
  int handle = 0;
  lib::FileOpen("CPU.EXE", handle);
  EXPECT_EQ(handle, -1);
  EXPECT_EQ(lib::DosErrorCode(), 75);
  lib::FileOpenReadOnly("CPU.EXE", handle);
  ASSERT_GE(handle, 5);
  std::string buf(6, ' ');
  lib::FileReadString(handle, buf);
  EXPECT_EQ(buf, "config");
  lib::FileWriteString(handle, "x");
  EXPECT_EQ(lib::DosErrorCode(), 75);
  lib::FileClose(handle);
  EXPECT_EQ(Read("CPU.EXE"), "config");
}

TEST_F(Handles, HandlesCountFromFiveAndDescriptorsCloseOnExec) {
  Write("A.DAT", "a");
  Write("B.DAT", "b");
  int a = 0, b = 0;
  lib::FileOpen("A.DAT", a);
  lib::FileOpenReadOnly("B.DAT", b);
  EXPECT_EQ(a, 5);
  EXPECT_EQ(b, 6);
  for (const char* name : {"A.DAT", "B.DAT"}) {
    const auto fds = DescriptorsOn(name);
    ASSERT_EQ(fds.size(), 1u) << name;
    // Each host descriptor is marked close-on-exec, so a started program does not inherit it.
    EXPECT_TRUE(fcntl(fds[0], F_GETFD) & FD_CLOEXEC) << name;
  }
  lib::FileClose(a);
  EXPECT_TRUE(DescriptorsOn("A.DAT").empty());
  int again = 0;
  lib::FileOpen("A.DAT", again);
  EXPECT_EQ(again, 5);  // the lowest free number is reused
  lib::FileClose(again);
  lib::FileClose(b);
}

TEST_F(Handles, FailedLoadClosesWhatItOpened) {
  Write("A.PUZ", "abcd");
  std::string area(4, ' ');
  // Type -5 makes the load fail with 83, and no descriptor on the file may stay open afterwards.
  lib::FileLoadArray("A.PUZ", std::as_writable_bytes(std::span(area)), -5, 1);
  EXPECT_EQ(lib::DosErrorCode(), 83);
  EXPECT_TRUE(DescriptorsOn("A.PUZ").empty());
}

TEST_F(Handles, ShortWriteIsDiskFull) {
  Write("F.DAT", "");
  int handle = 0;
  lib::FileOpen("F.DAT", handle);
  // The next write fails as if the disk were full, which maps to 61.
  lib::FileInjectWriteError(ENOSPC);
  lib::FileWriteString(handle, "data");
  EXPECT_EQ(lib::DosErrorCode(), 61);
  lib::FileClose(handle);
}

TEST_F(Handles, OpenFailures) {
  int handle = 0;
  lib::FileOpen("NONE.DAT", handle);
  EXPECT_EQ(handle, -1);
  EXPECT_EQ(lib::DosErrorCode(), 53);
  lib::FileOpen("NODIR/NONE.DAT", handle);
  EXPECT_EQ(lib::DosErrorCode(), 76);
  // A 65-character name gives 64. FileOpen does not expand wildcards, so *.DAT is simply not
  // found.
  lib::FileOpen(std::string(65, 'N'), handle);
  EXPECT_EQ(lib::DosErrorCode(), 64);
  lib::FileOpen("*.DAT", handle);
  EXPECT_EQ(lib::DosErrorCode(), 53);
}

}  // namespace
