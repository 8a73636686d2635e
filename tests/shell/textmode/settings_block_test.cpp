/*
 * Tests LoadSettingsBlock, which finds a block starting with the marker inside the file named by
 * the settings directory and name texts. It fills 100 texts and 100 numbers from fixed offsets,
 * sets today's date texts, blinking, cursor and palette, and ends the program when the file or the
 * marker is missing. Block builds such a block with recognisable values, and each test writes a
 * file into the temp directory and loads it. ProgramLetterOf is tested on its own at the end.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/machine.h"
#include "shell/textmode/settings_block.h"
#include "support/temp_dir.h"

namespace {

using shell::SettingsNumbers;
using shell::SettingsTexts;

// A settings block with text k "T<k>" (padded), number k = k, and the palette numbers given.
std::string Block(int paletteLast = 63) {
  // Texts are written with two leading blanks, which the loader drops, and numbers as three
  // digits. Number 15 carries the palette value under test.
  std::string block(shell::kSettingsBlockLength, ' ');
  block.replace(0, 15, "C-F-G-PUZZLEKEY");
  for (int k = 1; k <= 100; ++k) {
    const std::string text = "  T" + std::to_string(k);
    block.replace(shell::SettingsTextOffset(k), text.size(), text);
    char number[16];
    snprintf(number, sizeof number, "%03d", k == 15 ? paletteLast : k);
    block.replace(shell::SettingsNumberOffset(k), 3, number);
  }
  return block;
}

class SettingsBlock : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    platform::machine().BootInProcess("");
    // An empty directory text and SETTINGS.DAT make the loader read the file from the test's temp
    // directory.
    texts_[shell::kSetSettingsDirText] = "";
    texts_[shell::kSetSettingsNameText] = "SETTINGS.DAT";
  }
  SettingsTexts texts_{};
  SettingsNumbers numbers_{};
};

TEST_F(SettingsBlock, FillsTextsAndNumbersFromTheBlock) {
  // The loader searches for the marker, so filler before and after the block is passed over.
  Write("SETTINGS.DAT", std::string(20000, 'z') + Block() + std::string(300, 'z'));
  shell::LoadSettingsBlock(texts_, numbers_);
  EXPECT_EQ(texts_[1], "T1");
  EXPECT_EQ(texts_[50], "T50");
  EXPECT_EQ(texts_[51], "T51");
  EXPECT_EQ(texts_[100], "T100");
  // Texts 2 to 8 come back with a backslash appended.
  for (int k = 2; k <= 8; ++k) EXPECT_EQ(texts_[k], "T" + std::to_string(k) + "\\") << k;
  EXPECT_EQ(texts_[9], "T9");
  EXPECT_EQ(texts_[25], "T25");  // the test program's name holds no program letter
  for (int k = 1; k <= 100; ++k) EXPECT_EQ(numbers_[k], k == 15 ? 63 : k) << k;
  // Today's date texts (the headless machine's 1 January 2000).
  EXPECT_EQ(texts_[21], "00001");
  EXPECT_EQ(texts_[22], "01 Jan 00");
  EXPECT_EQ(texts_[23], "Saturday");
  // Blinking off, cursor hidden, palette registers 1 to 6 and 8 to 15 from numbers 1 to 15.
  const platform::Machine& m = platform::machine();
  // Numbers 1 to 6 and 8 to 15 set the palette registers of the same index, so register 7 keeps
  // its default.
  EXPECT_FALSE(m.Blink());
  EXPECT_FALSE(m.CursorVisible());
  EXPECT_EQ(m.PaletteRegister(1), 1);
  EXPECT_EQ(m.PaletteRegister(6), 6);
  EXPECT_EQ(m.PaletteRegister(7), platform::kDefaultPalette[7]);
  EXPECT_EQ(m.PaletteRegister(14), 14);
  EXPECT_EQ(m.PaletteRegister(15), 63);
}

// The short block, cut at text 100's offset, still yields number 100, so all the numbers lie
// before text 100.
TEST_F(SettingsBlock, BlockAtEitherEndOfTheFileIsRead) {
  const struct {
    std::string file;
    const char* what;
  } cases[] = {
      {Block(), "the whole file is the block"},
      {Block() + std::string(10000 - shell::kSettingsBlockLength, 'z'), "a file of exactly 10000 bytes"},
      {std::string(30000, 'z') + Block(), "the block ends the file"},
      {std::string(30000, 'z') + Block().substr(0, shell::SettingsTextOffset(100)) + "LAST", "a short block"},
  };
  for (const auto& c : cases) {
    Write("SETTINGS.DAT", c.file);
    SettingsTexts texts = texts_;
    SettingsNumbers numbers{};
    shell::LoadSettingsBlock(texts, numbers);
    EXPECT_EQ(texts[1], "T1") << c.what;
    EXPECT_EQ(numbers[100], 100) << c.what;
  }
  // The last byte of the file belongs to the block.
  std::string block = Block();
  block.back() = 'Q';
  Write("SETTINGS.DAT", std::string(30000, 'z') + block);
  shell::LoadSettingsBlock(texts_, numbers_);
  // Text 100 runs to the block's last byte; its leading blanks are dropped but the inner ones are
  // kept.
  EXPECT_EQ(texts_[100], "T100" + std::string(41, ' ') + "Q");
}

// The block is cut at text 51's offset. Texts 1 to 50 and numbers up to 60 are still read, and
// texts past the end read as empty.
TEST_F(SettingsBlock, ShortBlockReadsAsBlanks) {
  Write("SETTINGS.DAT", std::string(100, 'z') + Block().substr(0, shell::SettingsTextOffset(51)));
  shell::LoadSettingsBlock(texts_, numbers_);
  EXPECT_EQ(texts_[50], "T50");
  EXPECT_EQ(numbers_[60], 60);
  EXPECT_EQ(texts_[51], "");
  EXPECT_EQ(texts_[100], "");
}

TEST_F(SettingsBlock, DirectoryAndNameMayUseBackslashes) {
  ASSERT_EQ(mkdir("SUB", 0755), 0);
  Write("SUB/SET.DAT", Block());
  // The backslash works as a directory separator, and the lower-case name still finds SET.DAT.
  texts_[shell::kSetSettingsDirText] = "SUB\\";
  texts_[shell::kSetSettingsNameText] = "set.dat";
  shell::LoadSettingsBlock(texts_, numbers_);
  EXPECT_EQ(texts_[3], "T3\\");
}

TEST_F(SettingsBlock, StandardPaletteWhenNoneIsStored) {
  // Stored palette values of 0, 256 and 999 each make the loader put the standard list into
  // numbers 1 to 15 and the registers.
  for (int stored : {0, 256, 999}) {
    Write("SETTINGS.DAT", Block(stored));
    SettingsTexts texts = texts_;
    SettingsNumbers numbers{};
    shell::LoadSettingsBlock(texts, numbers);
    const std::vector<int> want = {0, 1, 2, 3, 4, 5, 38, 7, 56, 9, 18, 27, 36, 45, 54, 63};
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(numbers[k], want[k]) << stored << " " << k;
    EXPECT_EQ(platform::machine().PaletteRegister(6), 38) << stored;
    EXPECT_EQ(platform::machine().PaletteRegister(8), 56) << stored;
  }
}

TEST_F(SettingsBlock, WithoutTheMarkerTheProgramEndsSilently) {
  // With only part of the marker, the program ends with a nonzero status and the screen is left
  // blank, with no message shown.
  Write("SETTINGS.DAT", std::string(5000, 'z') + "C-F-G-PUZZLE");
  try {
    shell::LoadSettingsBlock(texts_, numbers_);
    FAIL() << "went on without settings";
  } catch (const platform::ProgramEnd& end) {
    EXPECT_NE(end.status, 0);
  }
  for (const auto& cell : platform::machine().TextSurface()) ASSERT_EQ(cell.ch, ' ');
}

TEST_F(SettingsBlock, MissingFileIsNamedAndEndsTheProgram) {
  texts_[shell::kSetSettingsNameText] = "NONE.DAT";
  const std::string line = "The file NONE.DAT cannot be located";
  testing::internal::CaptureStderr();
  try {
    shell::LoadSettingsBlock(texts_, numbers_);
    FAIL() << "went on without settings";
  } catch (const platform::ProgramEnd& end) {
    EXPECT_NE(end.status, 0);
  }
  // The message goes to standard error and is centred on screen row 12, index 11: 22 blanks, 35
  // characters, then 23 blanks, in attribute 12, with the cursor visible.
  EXPECT_NE(testing::internal::GetCapturedStderr().find(line), std::string::npos);
  std::string row;
  for (int c = 0; c < 80; ++c) row += static_cast<char>(platform::machine().Text(11, c).ch);
  EXPECT_EQ(row, std::string(22, ' ') + line + std::string(23, ' '));
  EXPECT_EQ(platform::machine().Text(11, 30).attr, 12);
  EXPECT_TRUE(platform::machine().CursorVisible());
  EXPECT_EQ(platform::machine().CursorRow(), 21);
}

// Only the last path component counts: the letter comes after its dash and before the extension. A
// name without an extension gives none, and X-.EXE gives an empty letter.
TEST(ProgramLetterOf, TakenFromTheFileNameOnly) {
  const struct {
    const char* path;
    const char* want;  // nullptr: none
  } cases[] = {
      {"/tmp/b-lib.d/bin/PLAYR-C.EXE", "C"}, {"PLAYR-A.EXE", "A"},      {"/opt/x-y.z/PLAYR-F.EXE", "F"},
      {"/home/a-b.c/CPU.EXE", nullptr},      {"/x/y-z/PLAYR", nullptr}, {"/dir/PLAYR-F", nullptr},
      {"/dir/A.B-C.EXE", "C"},               {"/dir/X-.EXE", ""},       {"", nullptr},
  };
  for (const auto& c : cases) {
    const auto letter = shell::ProgramLetterOf(c.path);
    if (c.want == nullptr) {
      EXPECT_FALSE(letter.has_value()) << c.path;
    } else {
      ASSERT_TRUE(letter.has_value()) << c.path;
      EXPECT_EQ(*letter, c.want) << c.path;
    }
  }
}

}  // namespace
