#include <cerrno>
#include <string>

#include "lib/file_fault_injection.h"
#include "lib/scrambler.h"
#include "shell/dialogs/file_messages.h"
#include "shell/stored/chosen_puzzle.h"
#include "shell/stored/puzzle_file.h"
#include "shell/stored/saved_game.h"
#include "shell/context/suite_keys.h"
#include "support/shell_fixture.h"

namespace shell_test {
namespace {

std::string Bytes(std::size_t n, unsigned seed) {
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 37 + seed * 11 + i / 7) & 0xFF);
  return s;
}

class PuzzleFileTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    InstallConfig();
    Boot("");
    key_ = LoadedConfig()[0];
  }
  std::string key_;
};

TEST_F(PuzzleFileTest, ScramblingTwiceGivesTheFileBack) {
  for (const std::size_t n : {1u, 2u, 8u, 9u, 10u, 44u, 1000u, 11072u, 32767u}) {
    const std::string plain = Bytes(n, static_cast<unsigned>(n));
    WriteFile("07112345.PUZ", plain);
    const std::string keyBefore = key_;
    ASSERT_TRUE(shell::ScrambleFileInPlace("07112345.PUZ", key_)) << n;
    const std::string scrambled = ReadFile("07112345.PUZ");
    EXPECT_EQ(scrambled.size(), n);
    EXPECT_NE(scrambled, plain) << n;
    ASSERT_TRUE(shell::ScrambleFileInPlace("07112345.PUZ", key_)) << n;
    EXPECT_EQ(ReadFile("07112345.PUZ"), plain) << n;
    EXPECT_EQ(key_, keyBefore);
  }
}

TEST_F(PuzzleFileTest, KeyStreamDependsOnTheTransformedKeyAndPositionOnly) {
  const std::string plain(100, '\0');
  WriteFile("A.PUZ", plain);
  WriteFile("B.PUZ", plain);
  ASSERT_TRUE(shell::ScrambleFileInPlace("A.PUZ", key_));
  ASSERT_TRUE(shell::ScrambleFileInPlace("B.PUZ", key_));
  const std::string stream = ReadFile("A.PUZ");
  EXPECT_EQ(stream, ReadFile("B.PUZ"));

  // The transformed key is FileKey scrambled with the key constant; byte i of the stream is
  // transformed[i mod L] plus the addend once for every pass over the key.
  std::string transformed = key_;
  lib::ScrambleString(transformed, std::string(shell::keys::kKeyConstant), shell::keys::kScrambleAddend);
  EXPECT_EQ(shell::TransformedFileKey(key_), transformed);
  const std::size_t L = transformed.size();
  for (std::size_t i = 0; i < stream.size(); ++i) {
    const auto expected = static_cast<unsigned char>(
        static_cast<unsigned char>(transformed[i % L]) + shell::keys::kScrambleAddend * (i / L + 1));
    EXPECT_EQ(static_cast<unsigned char>(stream[i]), expected) << i;
  }

  // Another FileKey gives other bytes.
  WriteFile("C.PUZ", plain);
  ASSERT_TRUE(shell::ScrambleFileInPlace("C.PUZ", "other key"));
  EXPECT_NE(ReadFile("C.PUZ"), stream);
}

TEST_F(PuzzleFileTest, EmptyMissingAndOversizedFilesAreLeftAlone) {
  WriteFile("EMPTY.PUZ", "");
  EXPECT_TRUE(shell::ScrambleFileInPlace("EMPTY.PUZ", key_));
  EXPECT_EQ(ReadFile("EMPTY.PUZ"), "");

  EXPECT_FALSE(shell::ScrambleFileInPlace("GONE.PUZ", key_));
  EXPECT_FALSE(fs::exists("GONE.PUZ"));

  const std::string big = Bytes(32768, 3);
  WriteFile("BIG.PUZ", big);
  EXPECT_FALSE(shell::ScrambleFileInPlace("BIG.PUZ", key_));
  EXPECT_EQ(ReadFile("BIG.PUZ"), big);
}

TEST_F(PuzzleFileTest, LoaderGivesTheBytesOfAnUnscrambleAndNeverWritesTheFile) {
  const std::string plain = Bytes(500, 9);
  WriteFile("01500001.PUZ", plain);
  ASSERT_TRUE(shell::ScrambleFileInPlace("01500001.PUZ", key_));
  const std::string onDisk = ReadFile("01500001.PUZ");
  // Read-only, so any attempt to write it would fail.
  ::chmod("01500001.PUZ", 0444);
  const auto stamp = fs::last_write_time("01500001.PUZ");

  std::string record(500, '#');
  ASSERT_TRUE(shell::ReadPuzzleRecord("01500001.PUZ", key_, record));
  EXPECT_EQ(record, plain);
  EXPECT_EQ(ReadFile("01500001.PUZ"), onDisk);
  EXPECT_EQ(fs::last_write_time("01500001.PUZ"), stamp);

  // A file shorter than the record fills its length; the rest keeps what it held.
  std::string longer(700, '#');
  ASSERT_TRUE(shell::ReadPuzzleRecord("01500001.PUZ", key_, longer));
  EXPECT_EQ(longer.substr(0, 500), plain);
  EXPECT_EQ(longer.substr(500), std::string(200, '#'));

  // A record shorter than the file takes the file's first bytes.
  std::string shorter(100, '#');
  ASSERT_TRUE(shell::ReadPuzzleRecord("01500001.PUZ", key_, shorter));
  EXPECT_EQ(shorter, plain.substr(0, 100));
}

TEST_F(PuzzleFileTest, LoaderRefusesWhatIsNoRegularFile) {
  std::string record(50, '#');
  EXPECT_FALSE(shell::ReadPuzzleRecord("07199999.PUZ", key_, record));
  fs::create_directory("07188888.PUZ");
  EXPECT_FALSE(shell::ReadPuzzleRecord("07188888.PUZ", key_, record));
  WriteFile("target.bin", std::string(50, 'x'));
  fs::create_symlink(play_ / "target.bin", "07177777.PUZ");
  EXPECT_FALSE(shell::ReadPuzzleRecord("07177777.PUZ", key_, record));
  EXPECT_EQ(record, std::string(50, '#'));
}

TEST_F(PuzzleFileTest, SavedGameShorterThanItsRecordIsIgnored) {
  std::string record(20, '-');
  WriteFile("07112345.SAV", std::string(19, 'S'));
  EXPECT_FALSE(shell::ReadSavedRecord("07112345.SAV", record));
  EXPECT_EQ(record, std::string(20, '-'));
  EXPECT_FALSE(shell::ReadSavedRecord("07100000.SAV", record));

  WriteFile("07112345.SAV", std::string(20, 'S') + "extra");
  EXPECT_TRUE(shell::ReadSavedRecord("07112345.SAV", record));
  EXPECT_EQ(record, std::string(20, 'S'));
}

TEST_F(PuzzleFileTest, SaveWritesTheWholeRecordAndAFailedSaveKeepsTheOldOne) {
  const std::string first = Bytes(300, 1);
  ASSERT_TRUE(shell::WriteSavedRecord("07112345.SAV", first));
  EXPECT_EQ(ReadFile("07112345.SAV"), first);

  const std::string second = Bytes(300, 2);
  lib::FileInjectWriteError(ENOSPC);
  EXPECT_FALSE(shell::WriteSavedRecord("07112345.SAV", second));
  lib::FileInjectWriteError(0);
  EXPECT_EQ(ReadFile("07112345.SAV"), first);

  ::chmod("07112345.SAV", 0444);
  EXPECT_FALSE(shell::WriteSavedRecord("07112345.SAV", second));
  EXPECT_EQ(ReadFile("07112345.SAV"), first);
}

TEST_F(PuzzleFileTest, FailedSaveIsToldInAMessageBox) {
  WriteFile("07112345.SAV", "old");
  ::chmod("07112345.SAV", 0444);
  const shell::FontArray font = SolidFont();

  // With no key to read, the run ends while the box is on the screen.
  Boot("");
  lib::GfxSetFont(std::span<const std::int16_t>(font), 0, 14, 16);
  PaintPattern();
  try {
    shell::SaveGame("07112345.SAV", std::string(10, 'n'));
    ADD_FAILURE() << "no message box waited for a key";
  } catch (const platform::ProgramEnd& end) {
    EXPECT_EQ(end.status, 3);
  }
  // Four lines, the longest 33 characters: a box of 740 x 188 at (142, 156).
  EXPECT_EQ(Pixel(142, 156), 12);
  EXPECT_EQ(Pixel(151, 170), 6);
  EXPECT_EQ(Pixel(170, 180), 15);
  EXPECT_EQ(ReadFile("07112345.SAV"), "old");

  // With a key, the box goes and the screen is as it was.
  Boot("Space");
  lib::GfxSetFont(std::span<const std::int16_t>(font), 0, 14, 16);
  PaintPattern();
  const std::vector<std::uint8_t> before = Screen();
  EXPECT_FALSE(shell::SaveGame("07112345.SAV", std::string(10, 'n')));
  EXPECT_EQ(Screen(), before);
  EXPECT_EQ(ReadFile("07112345.SAV"), "old");
}

TEST_F(PuzzleFileTest, UnreadablePuzzleBoxNamesTheFile) {
  const shell::FontArray font = SolidFont();
  Boot("");
  lib::GfxSetFont(std::span<const std::int16_t>(font), 0, 14, 16);
  EXPECT_THROW(shell::ShowUnreadablePuzzle("07112345.PUZ"), platform::ProgramEnd);
  // "The puzzle 07112345.PUZ", "cannot be read.", spacer, "Press any key to continue":
  // 25 characters at most, four lines: a box of 580 x 188 at (222, 156).
  EXPECT_EQ(Pixel(222, 156), 12);
  EXPECT_EQ(Pixel(221, 156), 0);
  EXPECT_EQ(Pixel(802, 344), 12);
  EXPECT_EQ(Pixel(803, 344), 0);
  EXPECT_EQ(Pixel(512 - 230 + 3, 156 + 30), 4);  // line 1, 23 characters

  // A long reason is wrapped into lines the box can hold.
  const std::string reason =
      "cannot be played because its grid holds a letter outside the alphabet of the puzzle";
  Boot("");
  lib::GfxSetFont(std::span<const std::int16_t>(font), 0, 14, 16);
  EXPECT_THROW(shell::ShowUnreadablePuzzle("07112345.PUZ", reason), platform::ProgramEnd);
  for (int y = 0; y < 500; ++y) {
    ASSERT_EQ(Pixel(0, y), 0) << y;
    ASSERT_EQ(Pixel(1023, y), 0) << y;
  }

  Boot("Enter");
  lib::GfxSetFont(std::span<const std::int16_t>(font), 0, 14, 16);
  PaintPattern();
  const std::vector<std::uint8_t> before = Screen();
  shell::ShowUnreadablePuzzle("07112345.PUZ", reason);
  EXPECT_EQ(Screen(), before);
}

// A short name is padded to eight characters in the list; the box names the file as it is.
TEST_F(PuzzleFileTest, RefusalBoxNamesAShortFileWithoutItsPadding) {
  const shell::FontArray font = SolidFont();
  shell::FrameContext ctx;
  ctx.fileName = "14CODD  ";
  EXPECT_EQ(shell::PuzzleFile(ctx, ".SAV"), "14CODD.SAV");
  Boot("");
  lib::GfxSetFont(std::span<const std::int16_t>(font), 0, 14, 16);
  EXPECT_THROW(shell::ShowUnplayablePuzzle(ctx), platform::ProgramEnd);
  // Line 1, "The puzzle 14CODD.PUZ", is 21 characters of 20 pixels centred on x 512.
  EXPECT_EQ(Pixel(512 - 210 + 3, 156 + 30), 4);
  EXPECT_NE(Pixel(512 - 210 - 17, 156 + 30), 4);
  EXPECT_EQ(Pixel(512 + 210 - 7, 156 + 30), 4);
  EXPECT_NE(Pixel(512 + 210 + 3, 156 + 30), 4);
}

// The refusal box leaves its empty row with the program's own spacer line. The test font draws
// 0xB1 solid and 0xFE blank.
TEST_F(PuzzleFileTest, RefusedPuzzleBoxUsesTheProgramsSpacerLine) {
  shell::FontArray font = SolidFont();
  for (int k = 0; k < 7; ++k) font[static_cast<std::size_t>(8 * 0xB1 + k)] = static_cast<std::int16_t>(0xFFFF);
  // Four lines: a box from y 156; line 3, the spacer, 32 rows below line 2 at y 156 + 94.
  const auto spacerRowDrawn = [] {
    for (int y = 156 + 94; y < 156 + 94 + 7; ++y) {
      for (int x = 480; x <= 544; ++x) {
        if (Pixel(x, y) == 4) return true;
      }
    }
    return false;
  };
  struct Case {
    char spacer;
    bool drawn;
  };
  for (const Case& c : {Case{'\xFE', false}, Case{'\xB1', true}}) {
    shell::PlayerProgram program;
    program.messageSpacer = c.spacer;
    shell::FrameContext ctx;
    ctx.program = &program;
    ctx.fileName = "07112345";
    Boot("");
    lib::GfxSetFont(std::span<const std::int16_t>(font), 0, 14, 16);
    EXPECT_THROW(shell::ShowUnplayablePuzzle(ctx), platform::ProgramEnd);
    EXPECT_EQ(spacerRowDrawn(), c.drawn) << static_cast<int>(static_cast<unsigned char>(c.spacer));
  }
}

}  // namespace
}  // namespace shell_test
