/*
 * Checks the file layer's rules for names and file types inside the TempDirTest fixture's
 * temporary directory. Only eight-dot-three names are seen, and case and blank padding are
 * ignored. A name longer than 64 characters, or an empty one, fails with error 64. Symbolic links,
 * FIFOs and directories are treated as absent. Each call leaves its outcome in
 * lib::DosErrorCode(), which the tests read straight after the call: 53 for a missing file, 75 for
 * a refused write or delete, and 76 for a missing directory. Write, Read, Exists and MakeReadOnly
 * come from the fixture.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "lib/dos_error.h"
#include "lib/files.h"
#include "support/temp_dir.h"

namespace {

class Names : public TempDirTest {
 protected:
  // Views the string's characters as writable bytes so FileLoadArray can fill it in place; the
  // string's length bounds what can be written.
  static std::span<std::byte> Bytes(std::string& s) { return std::as_writable_bytes(std::span(s)); }
};

TEST_F(Names, OnlyValidEightThreeNamesAreVisible) {
  // Each name paired with whether FileExists should find it: at most eight characters before the
  // dot and three after, with punctuation such as {, ~ and _ and a high byte allowed, but no
  // leading dot, inner blank, second dot or bare trailing dot.
  const std::pair<const char*, bool> files[] = {
      {"01ABCDEF.PUZ", true},   {"01ABCDEFG.PUZ", false}, {"01ABC.PUZZ", false},
      {".01ABC.PUZ", false},    {"01 ABC.PUZ", false},    {"01A.B.PUZ", false},
      {"01ABC.", false},        {"01{~}.P_Z", true},      {"01\x82" "X.PUZ", true},
      {"01ABC", true},
  };
  for (auto [name, visible] : files) {
    Write(name, "x");
    // FileExists answers -1 for found and 0 for not found; an invalid name is merely not found and
    // sets no error, as the next check requires.
    EXPECT_EQ(lib::FileExists(name), visible ? -1 : 0) << name;
    EXPECT_EQ(lib::DosErrorCode(), 0) << name;
  }
  // Exactly four names were visible, and "*.*" counts 01ABC too, so a pattern with an extension
  // also matches a name without one.
  EXPECT_EQ(lib::FileCountMatches("01*.*"), 4);
  EXPECT_EQ(lib::FileCountMatches("01*"), 1);  // no extension in the pattern: none in the name
}

TEST_F(Names, MatchingIgnoresCaseAndBlankPadding) {
  Write("01abcde.puz", "lower");
  EXPECT_EQ(lib::FileExists("01ABCDE.PUZ"), -1);
  EXPECT_EQ(lib::FileExists("01AbCdE.pUz"), -1);
  // A blank before the dot or after the extension is padding and is ignored in the match.
  EXPECT_EQ(lib::FileExists("01ABCDE .PUZ"), -1);
  EXPECT_EQ(lib::FileExists("01ABCDE.PUZ   "), -1);
  EXPECT_EQ(lib::FileExists("01??CDE.P?Z"), -1);
  // The extension must match in full: PU is not a prefix match for PUZ.
  EXPECT_EQ(lib::FileExists("01ABCDE.PU"), 0);
  std::string area(5, ' ');
  // Reading through the upper-case name returns the lower-case host file's contents.
  lib::FileLoadArray("01ABCDE.PUZ", Bytes(area), 5, 1);
  EXPECT_EQ(area, "lower");
  lib::FileDelete("01ABCDE.PUZ");
  EXPECT_EQ(lib::DosErrorCode(), 0);
  EXPECT_FALSE(Exists("01abcde.puz"));
}

TEST_F(Names, NameLengthLimit) {
  // 58 characters, a slash and A.PUZ make exactly 64, the limit; AB.PUZ on the next line makes 65.
  const std::string dir = std::string(58, 'D');
  std::filesystem::create_directory(dir);
  Write(dir + "/A.PUZ", "x");
  EXPECT_EQ(lib::FileExists(dir + "/A.PUZ"), -1);  // 64 characters
  EXPECT_EQ(lib::FileExists(dir + "/AB.PUZ"), 0);  // 65
  EXPECT_EQ(lib::DosErrorCode(), 64);
  EXPECT_EQ(lib::FileExists(""), 0);
  EXPECT_EQ(lib::DosErrorCode(), 64);
  // The program's own directory is a host path and may be longer.
  const std::string absolute = (dir_ / dir / "A.PUZ").string();
  // Guards that the absolute path really exceeds 64, so the check below proves it is not held to
  // the limit.
  ASSERT_GT(absolute.size(), 64u);
  EXPECT_EQ(lib::FileExists(absolute), -1);
}

TEST_F(Names, LinksAreNeverFollowed) {
  Write("TARGET.DAT", "secret");
  // One link points at a real file and one at nothing; every call below must treat both as if no
  // file were there.
  ASSERT_EQ(symlink("TARGET.DAT", "LINK.PUZ"), 0);
  ASSERT_EQ(symlink("/nonexistent/X", "DANGLE.SAV"), 0);
  EXPECT_EQ(lib::FileExists("LINK.PUZ"), 0);
  EXPECT_EQ(lib::FileCountMatches("*.PUZ"), 0);
  // The '#' fill shows that the failed load leaves the buffer untouched.
  std::string area(6, '#');
  lib::FileLoadArray("LINK.PUZ", Bytes(area), 6, 1);
  EXPECT_EQ(lib::DosErrorCode(), 53);
  EXPECT_EQ(area, "######");
  // Starting at 0 proves that the -1 below was written by FileOpen.
  int handle = 0;
  lib::FileOpen("LINK.PUZ", handle);
  EXPECT_EQ(handle, -1);
  EXPECT_EQ(lib::DosErrorCode(), 53);
  lib::FileDelete("LINK.PUZ");
  EXPECT_EQ(lib::DosErrorCode(), 53);
  EXPECT_TRUE(Exists("LINK.PUZ"));
  // A save onto a planted link writes neither through it nor over it.
  const std::string record = "hijack";
  // The lower-case name shows that case folding still finds the link; DANGLE.SAV shows that a link
  // to nothing is not replaced by a new file.
  for (const char* name : {"LINK.PUZ", "link.puz", "DANGLE.SAV"}) {
    lib::FileSaveArray(name, std::as_bytes(std::span(record)), 6, 1);
    EXPECT_EQ(lib::DosErrorCode(), 75) << name;
  }
  EXPECT_EQ(Read("TARGET.DAT"), "secret");
  EXPECT_TRUE(std::filesystem::is_symlink("LINK.PUZ"));
  EXPECT_FALSE(Exists("/nonexistent/X"));
}

TEST_F(Names, FifosDevicesAndDirectoriesAreNotFiles) {
  // A FIFO opened for reading blocks until a writer appears, which is why a load must not simply
  // open it.
  ASSERT_EQ(mkfifo("PIPE.PUZ", 0644), 0);
  std::filesystem::create_directory("FOLDER.PUZ");
  for (const char* name : {"PIPE.PUZ", "FOLDER.PUZ"}) {
    EXPECT_EQ(lib::FileExists(name), 0) << name;
    std::string area(4, '#');
    lib::FileLoadArray(name, Bytes(area), 4, 1);  // must not hang on the FIFO
    EXPECT_EQ(lib::DosErrorCode(), 53) << name;
    int handle = 0;
    lib::FileOpenReadOnly(name, handle);
    EXPECT_EQ(handle, -1);
    lib::FileSaveArray(name, std::as_bytes(std::span(area)), 4, 1);
    EXPECT_EQ(lib::DosErrorCode(), 75) << name;
  }
  // Neither the FIFO nor the directory counts toward a wildcard match.
  EXPECT_EQ(lib::FileCountMatches("*.*"), 0);
  // A name that only a directory answers to is not a file.
  EXPECT_EQ(lib::FileExists("FOLDER.*"), 0);
}

TEST_F(Names, DeleteRules) {
  Write("RO.PUZ", "x");
  // A read-only file refuses deletion with 75 and stays on disk.
  MakeReadOnly("RO.PUZ");
  lib::FileDelete("RO.PUZ");
  EXPECT_EQ(lib::DosErrorCode(), 75);
  EXPECT_TRUE(Exists("RO.PUZ"));
  lib::FileDelete("GONE.PUZ");
  EXPECT_EQ(lib::DosErrorCode(), 53);
  // A missing directory in the path gives 76, not the 53 of a missing file.
  lib::FileDelete("NODIR/GONE.PUZ");
  EXPECT_EQ(lib::DosErrorCode(), 76);
  lib::FileDelete("");
  EXPECT_EQ(lib::DosErrorCode(), 64);
  // A file standing where a directory should: the path is not found.
  lib::FileDelete("RO.PUZ/X.PUZ");
  EXPECT_EQ(lib::DosErrorCode(), 76);
}

}  // namespace
