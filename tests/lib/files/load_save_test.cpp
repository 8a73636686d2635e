/*
 * Tests FileLoadArray and FileSaveArray, which move a memory area to and from a whole file. A
 * positive type gives each element's size in bytes, and named kinds such as kElemInt16 carry fixed
 * sizes. Size times count must fit the area, or the call is refused with 83 and neither memory nor
 * file changes. The expectations show that a refused or failed save leaves the old file and no
 * extra entry. A save also removes the .playr-save temporaries of processes that have ended, and
 * TearDown clears any injected write error.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "lib/dos_error.h"
#include "lib/file_fault_injection.h"
#include "lib/files.h"
#include "support/temp_dir.h"

namespace {

class LoadSave : public TempDirTest {
 protected:
  void TearDown() override {
    lib::FileInjectWriteError(0);
    TempDirTest::TearDown();
  }
  static std::span<std::byte> Bytes(std::string& s) { return std::as_writable_bytes(std::span(s)); }
  static std::span<const std::byte> Bytes(const std::string& s) { return std::as_bytes(std::span(s)); }
};

// Each byte is seed plus seven times its index, so a shifted or partial copy shows up.
std::string Pattern(std::size_t n, char seed) {
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>(seed + i * 7);
  return s;
}

TEST_F(LoadSave, LoadFillsWhatTheFileHolds) {
  struct Case {
    std::size_t fileSize;
    int code;
  };
  // A file shorter than the 500-byte area, or empty, gives 62 and fills only its own length; a
  // longer file fills the area and gives 0.
  for (const Case c : {Case{300, 62}, Case{700, 0}, Case{500, 0}, Case{0, 62}}) {
    const std::string file = Pattern(c.fileSize, 'a');
    Write("01ABCDE.PUZ", file);
    std::string record(500, '#');
    lib::FileLoadArray("01ABCDE.PUZ", Bytes(record), 500, 1);
    EXPECT_EQ(lib::DosErrorCode(), c.code) << c.fileSize;
    // The bytes past the file's end keep their # fill.
    const std::size_t filled = std::min<std::size_t>(c.fileSize, 500);
    EXPECT_EQ(record.substr(0, filled), file.substr(0, filled));
    EXPECT_EQ(record.substr(filled), std::string(500 - filled, '#'));
  }
}

TEST_F(LoadSave, LargeAreasGoWholeInChunks) {
  for (std::size_t size : {32768u, 70000u}) {
    const std::string data = Pattern(size, 'q');
    // Each size goes out as size / 8 elements of 8 bytes, so 70000 becomes 8750 elements.
    lib::FileSaveArray("BIG.DAT", Bytes(data), static_cast<int>(size / 8), 8);
    EXPECT_EQ(lib::DosErrorCode(), 0);
    EXPECT_TRUE(Read("BIG.DAT") == data) << size;
    std::string back(size, '\0');
    lib::FileLoadArray("BIG.DAT", Bytes(back), static_cast<int>(size / 8), 8);
    EXPECT_EQ(lib::DosErrorCode(), 0);
    EXPECT_TRUE(back == data) << size;
  }
}

TEST_F(LoadSave, LoadFailuresLeaveMemoryAlone) {
  Write("A.PUZ", "contents");
  struct Case {
    std::string name;
    int type, count, code;
  };
  // With an 8-byte area, type 9 asks for 9 bytes and kElemFloat64 times 2 asks for 16. Both are
  // too large, and type 0, count 0 and type -5 are refused the same way.
  const Case cases[] = {
      {"MISSING.PUZ", 4, 1, 53},  {"NODIR/A.PUZ", 4, 1, 76}, {"A.PUZ", -5, 1, 83},
      {"A.PUZ", 0, 1, 83},        {"A.PUZ", 4, 0, 83},       {"A.PUZ", 9, 1, 83},  // area of 8
      {"A.PUZ", lib::kElemFloat64, 2, 83}, {"", 4, 1, 64},   {std::string(65, 'A'), 4, 1, 64},
      {"A.PUZ", 4, -1, 83},  // count 65535
  };
  for (const Case& c : cases) {
    std::string area(8, '#');
    lib::FileLoadArray(c.name, Bytes(area), c.type, c.count);
    EXPECT_EQ(lib::DosErrorCode(), c.code) << c.name << " " << c.type << " " << c.count;
    EXPECT_EQ(area, std::string(8, '#')) << c.name;
  }
  // A 64-character name is taken (and then simply not found).
  std::string area(8, '#');
  lib::FileLoadArray(std::string(55, 'D') + "/A.PUZ" + "   ", Bytes(area), 4, 1);
  // 55 + 6 + 3 = 64 characters pass the length check, and the missing directory then gives 76.
  EXPECT_EQ(lib::DosErrorCode(), 76);
}

TEST_F(LoadSave, ElementTypesGiveTheirSizes) {
  std::vector<std::int16_t> ints = {1, -2, 3};
  lib::FileSaveArray("INTS.DAT", std::as_bytes(std::span(ints)), lib::kElemInt16, 3);
  // Elements are stored little-endian, so -2 becomes FE FF.
  EXPECT_EQ(Read("INTS.DAT"), std::string("\x01\x00\xFE\xFF\x03\x00", 6));
  std::vector<double> d = {1.5, -2.0};
  lib::FileSaveArray("D.DAT", std::as_bytes(std::span(d)), lib::kElemFloat64, 2);
  EXPECT_EQ(Read("D.DAT").size(), 16u);
  EXPECT_EQ(lib::ElementSize(lib::kElemInt32), 4);
  EXPECT_EQ(lib::ElementSize(lib::kElemFloat32), 4);
  // An unknown negative type has size 0, and a positive type is its own size.
  EXPECT_EQ(lib::ElementSize(-5), 0);
  EXPECT_EQ(lib::ElementSize(30), 30);
}

TEST_F(LoadSave, SaveReplacesTheWholeFile) {
  Write("01ABCDE.SAV", std::string(900, 'o'));
  const std::string record = Pattern(500, 'n');
  lib::FileSaveArray("01ABCDE.SAV", Bytes(record), 500, 1);
  EXPECT_EQ(lib::DosErrorCode(), 0);
  EXPECT_EQ(Read("01ABCDE.SAV"), record);
  EXPECT_EQ(EntryCount(), 1u);  // no temporary file left behind
}

TEST_F(LoadSave, SaveCreatesUpperCaseAndReusesAnExistingSpelling) {
  const std::string record = "RECORD";
  lib::FileSaveArray("01new.sav", Bytes(record), 6, 1);
  // A new file is created with its name in upper case.
  EXPECT_TRUE(Exists("01NEW.SAV"));
  EXPECT_FALSE(Exists("01new.sav"));
  Write("01old.sav", "old");
  // An existing file whose name differs only in case is written under its own spelling.
  lib::FileSaveArray("01OLD.SAV", Bytes(record), 6, 1);
  EXPECT_EQ(Read("01old.sav"), record);
  EXPECT_FALSE(Exists("01OLD.SAV"));
  // Blank padding of the name and of the extension is dropped.
  lib::FileSaveArray("01PAD   .SA ", Bytes(record), 6, 1);
  EXPECT_EQ(lib::DosErrorCode(), 0);
  // So 01PAD   .SA  becomes 01PAD.SA.
  EXPECT_EQ(Read("01PAD.SA"), record);
}

TEST_F(LoadSave, RefusedSavesKeepTheOldFile) {
  Write("KEEP.SAV", "old contents");
  const std::string record = Pattern(20, 'x');
  struct Case {
    std::string name;
    int type, count, code;
  };
  // Too large a request, names longer than eight characters or containing + or ?, missing
  // directories and an empty name are all refused without touching KEEP.SAV.
  const Case cases[] = {
      {"KEEP.SAV", 21, 1, 83},  // more than the area: the old code emptied the file first
      {"KEEP.SAV", 0, 1, 83},   {"KEEP.SAV", 20, 0, 83}, {"KEEP.SAV", -7, 1, 83},
      {"TOOLONGNAME.SAV", 20, 1, 64}, {"BAD+NAME.SAV", 20, 1, 64}, {"K?EP.SAV", 20, 1, 64},
      {"NODIR/KEEP.SAV", 20, 1, 76},  {"", 20, 1, 64},
  };
  for (const Case& c : cases) {
    lib::FileSaveArray(c.name, Bytes(record), c.type, c.count);
    EXPECT_EQ(lib::DosErrorCode(), c.code) << c.name << " " << c.type << " " << c.count;
    EXPECT_EQ(Read("KEEP.SAV"), "old contents") << c.name;
  }
  EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(LoadSave, ReadOnlyFileIsNotSavedOverEvenByRoot) {
  Write("RO.SAV", "precious");
  MakeReadOnly("RO.SAV");
  const std::string record = "new data";
  // Even when the test runs as root, a read-only file is refused with 87 and keeps its contents.
  lib::FileSaveArray("ro.sav", Bytes(record), 8, 1);
  EXPECT_EQ(lib::DosErrorCode(), 87);
  EXPECT_EQ(Read("RO.SAV"), "precious");
  EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(LoadSave, FullDiskKeepsTheOldFile) {
  Write("GAME.SAV", "the last good save");
  const std::string record = Pattern(70000, 'f');
  // skip is how many writes succeed before the injected one fails.
  for (int skip : {0, 1, 2}) {  // fail the first, second or last chunk
    lib::FileInjectWriteError(ENOSPC, skip);
    // 7000 elements of 10 bytes is the full 70000-byte pattern.
    lib::FileSaveArray("GAME.SAV", Bytes(record), 7000, 10);
    EXPECT_EQ(lib::DosErrorCode(), 61) << skip;
    EXPECT_EQ(Read("GAME.SAV"), "the last good save") << skip;
    EXPECT_EQ(EntryCount(), 1u) << skip;
  }
  // Device failures: a general failure and a write-protected disk.
  for (auto [err, code] : {std::pair{EIO, 57}, std::pair{EROFS, 70}}) {
    // An injected EIO gives 57 and EROFS gives 70, and neither touches the saved file.
    lib::FileInjectWriteError(err);
    lib::FileSaveArray("GAME.SAV", Bytes(record), 7000, 10);
    EXPECT_EQ(lib::DosErrorCode(), code) << err;
    EXPECT_EQ(Read("GAME.SAV"), "the last good save") << err;
  }
  // The seam fires once: the next save goes through.
  lib::FileSaveArray("GAME.SAV", Bytes(record), 7000, 10);
  EXPECT_EQ(lib::DosErrorCode(), 0);
  EXPECT_TRUE(Read("GAME.SAV") == record);
}

TEST_F(LoadSave, SaveKeepsTheFilesPermissions) {
  Write("PERM.SAV", "x");
  chmod("PERM.SAV", 0640);
  const std::string record = "y";
  lib::FileSaveArray("PERM.SAV", Bytes(record), 1, 1);
  struct stat st;
  ASSERT_EQ(stat("PERM.SAV", &st), 0);
  // The replacing file keeps the old file's mode rather than a default one.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// A process id that no longer runs.
pid_t DeadPid() {
  const pid_t child = fork();
  // The child exits at once and is reaped, so its id no longer names a running process.
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

TEST_F(LoadSave, SaveRemovesOnlyTheStaleTemporaryFilesOfEndedSaves) {
  const std::string dead = std::to_string(DeadPid());
  // The test's parent runs for the whole test, so its id stands for a save still under way.
  const std::string live = std::to_string(getppid());
  Write(".playr-save-" + dead + "-1", "left by a killed save");
  Write(".playr-save-" + live + "-1", "a save still running");
  Write(".playr-save-x-1", "not a name of ours");
  Write("OUTSIDE.TXT", "kept");
  // A symbolic link bearing a dead process's temporary name, pointing at a real file.
  ASSERT_EQ(symlink("OUTSIDE.TXT", (".playr-save-" + dead + "-2").c_str()), 0);

  std::string area = "NEW!";
  lib::FileSaveArray("GAME.SAV", Bytes(area), 4, 1);

  EXPECT_EQ(Read("GAME.SAV"), "NEW!");
  // Only the dead process's regular temporary file goes. The live process's file, the name without
  // a number and the link itself all stay.
  EXPECT_FALSE(Exists(".playr-save-" + dead + "-1"));
  EXPECT_TRUE(Exists(".playr-save-" + live + "-1"));
  EXPECT_TRUE(Exists(".playr-save-x-1"));
  EXPECT_EQ(Read("OUTSIDE.TXT"), "kept");  // a link is never taken for a temporary file
  struct stat st {};
  EXPECT_EQ(lstat((".playr-save-" + dead + "-2").c_str(), &st), 0);
}

TEST_F(LoadSave, ErrorCodeDescribesOnlyTheLastRoutine) {
  std::string area(4, ' ');
  lib::FileLoadArray("MISSING.PUZ", Bytes(area), 4, 1);
  EXPECT_EQ(lib::DosErrorFlag(), -1);
  lib::FileSaveArray("OK.SAV", Bytes(area), 4, 1);
  // The failed load set the flag to -1, and the successful save that follows resets it to 0, so
  // the flag never carries over.
  EXPECT_EQ(lib::DosErrorFlag(), 0);
}

}  // namespace
