/*
 * Tests the directory routines against files made in a temporary directory. DirReadEntries builds
 * one fixed-layout record per matching file and totals their sizes. FileCountMatches and
 * FileExists apply DOS-style wildcard patterns, and ProgramPathName names the running program.
 * After each call the outcome is read back through DosErrorCode.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "lib/dos_error.h"
#include "lib/files.h"
#include "support/temp_dir.h"

namespace {

class Directory : public TempDirTest {
 protected:
  // Stamps the file with a local date and time.
  static void Stamp(const std::string& name, int year, int month, int day, int hour, int minute) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    // -1 lets mktime decide whether summer time applies, so the stored time reads back as the
    // local hour given.
    t.tm_isdst = -1;
    // Access and modification time get the same value.
    const timespec times[2] = {{mktime(&t), 0}, {mktime(&t), 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, name.c_str(), times, 0), 0);
  }
  // Cuts len bytes starting at offset at out of a record.
  static std::string Field(const lib::DirRecord& r, int at, int len) {
    return std::string(r.data() + at, static_cast<std::size_t>(len));
  }
};

TEST_F(Directory, RecordsDescribeEachMatchingFile) {
  Write("01b.puz", std::string(300, 'x'));
  Write("01A.SAV", std::string(70000, 'y'));
  Write("01C", "z");
  Write("02D.PUZ", "other type");
  // A directory whose name matches the pattern, to show that it yields no record.
  std::filesystem::create_directory("01DIR.PUZ");
  Stamp("01b.puz", 1995, 3, 7, 0, 5);
  Stamp("01A.SAV", 2003, 11, 21, 13, 30);
  Stamp("01C", 2012, 1, 1, 12, 0);
  MakeReadOnly("01C");

  std::int32_t total = -9;
  const auto records = lib::DirReadEntries("01*.*", total);
  EXPECT_EQ(lib::DosErrorCode(), 0);
  ASSERT_EQ(records.size(), 3u);
  // 70000 + 300 + 1: the directory and 02D.PUZ add nothing.
  EXPECT_EQ(total, 70301);

  const auto& a = records[0];
  EXPECT_EQ(Field(a, lib::kDirNameOffset, 8), "01A     ");
  EXPECT_EQ(Field(a, lib::kDirExtOffset, 3), "SAV");
  // The size is stored as four little-endian bytes, since 70000 is 0x011170.
  EXPECT_EQ(Field(a, lib::kDirSizeOffset, 4), std::string("\x70\x11\x01\x00", 4));
  // Date then time: month, day and the year's two digits counted from 1900. 2003 is 103, so its
  // tens digit comes out as the character after 9. The hour is on a 12-hour clock with a or p, so
  // 13:30 is 1:30p and 00:05 is 12:05a, and one-digit months and hours are padded with a blank.
  EXPECT_EQ(Field(a, 15, 15), "11-21-:3 1:30p ");
  EXPECT_EQ(static_cast<unsigned char>(a[lib::kDirAttrOffset]), lib::kAttrArchive);

  const auto& b = records[1];
  EXPECT_EQ(Field(b, 0, 11), "01B     PUZ");  // shown upper case, as DOS spells it
  EXPECT_EQ(Field(b, 15, 14), " 3-07-9512:05a");

  const auto& c = records[2];
  EXPECT_EQ(Field(c, 0, 11), "01C        ");
  EXPECT_EQ(Field(c, 15, 14), " 1-01-;212:00p");
  // A read-only file gets the read-only bit as well as archive.
  EXPECT_EQ(static_cast<unsigned char>(c[lib::kDirAttrOffset]), lib::kAttrArchive | lib::kAttrReadOnly);
}

TEST_F(Directory, PatternsAndFailures) {
  Write("01A.PUZ", "1");
  Write("01B.SAV", "22");
  EXPECT_EQ(lib::FileCountMatches("*.PUZ"), 1);
  EXPECT_EQ(lib::FileCountMatches("01?.*"), 2);
  EXPECT_EQ(lib::FileCountMatches("0*.S*"), 1);
  EXPECT_EQ(lib::FileCountMatches("*.TXT"), 0);
  EXPECT_EQ(lib::DosErrorCode(), 0);  // nothing found is not an error
  EXPECT_EQ(lib::FileCountMatches("NODIR/*.*"), 0);
  EXPECT_EQ(lib::DosErrorCode(), 76);
  EXPECT_EQ(lib::FileExists("NODIR/*.*"), 0);
  EXPECT_EQ(lib::DosErrorCode(), 76);

  std::int32_t total = 5;
  // An empty pattern is refused with 64 and leaves total as it was, unlike the failures below,
  // which set it to 0.
  EXPECT_TRUE(lib::DirReadEntries("", total).empty());
  EXPECT_EQ(lib::DosErrorCode(), 64);
  EXPECT_EQ(total, 5);  // a bad pattern leaves the total alone
  EXPECT_TRUE(lib::DirReadEntries("NODIR/*.*", total).empty());
  EXPECT_EQ(lib::DosErrorCode(), 0);  // any other failure: no records, no code
  EXPECT_EQ(total, 0);
  EXPECT_TRUE(lib::DirReadEntries("*.TXT", total).empty());
  EXPECT_EQ(total, 0);
  EXPECT_EQ(lib::DirReadEntries("*.*", total).size(), 2u);
  EXPECT_EQ(total, 3);
}

TEST_F(Directory, ProgramPathNameIsThisProgram) {
  const std::string path = lib::ProgramPathName();
  EXPECT_FALSE(path.empty());
  EXPECT_EQ(path.front(), '/');
  // The test binary's own name appears in the path.
  EXPECT_NE(path.find("test_lib_files"), std::string::npos);
}

}  // namespace
