/*
 * Reads the shell configuration block from CPU.EXE in the program's own directory and checks what
 * LoadShellConfig and ParseShellConfig make of it. Field 0 is the nine-character FileKey, fields 1
 * to 99 are the thirty-character type records read by TypeName, and field 100 is the hundred-byte
 * program letter map read by ProgramLetter. Each fixture test writes the main program file, calls
 * Boot, then Load, in that order. A file that is missing, linked, without a whole block or serving
 * no type ends the run with a ProgramEnd of nonzero status and a line on standard error and on
 * text row 12.
 */
#include <string>

#include "shell/context/config_block.h"
#include "shell/handover/handover.h"
#include "shell/context/shell_config.h"
#include "shell/context/suite_keys.h"
#include "support/shell_fixture.h"

namespace shell_test {
namespace {

using shell::ShellConfig;

// Builds the FileKey a whole block must yield from the nine key fields in order; comparing
// config[0] with it shows the block was found and read.
std::string ExpectedFileKey() {
  std::array<std::string, 9> fields;
  for (std::size_t k = 0; k < 9; ++k) fields[k] = std::string(shell::keys::kKeyFields[k]);
  return shell::keys::MakeFileKey(fields);
}

class ShellConfigTest : public ShellTest {
 protected:
  // Every field starts as "untouched", so a field the loader never writes fails the checks instead
  // of passing as an empty string.
  ShellConfig Load() {
    ShellConfig config;
    config.fill("untouched");
    shell::LoadShellConfig(config);
    return config;
  }
};

TEST_F(ShellConfigTest, BlockAtTheEndOfALongFileGivesEveryField) {
  // The block sits at the end of a long file, so it has to be found by its marker, not by its
  // place.
  InstallConfig(50000);
  Boot("");
  const ShellConfig config = Load();
  EXPECT_EQ(config[0], ExpectedFileKey());
  EXPECT_EQ(config[0].size(), 9u);
  EXPECT_EQ(shell::TypeName(config, "07"), "Drop Lines");
  EXPECT_EQ(shell::TypeName(config, "25"), "Wraparound Letter Hunt");
  EXPECT_EQ(shell::TypeName(config, "15"), "");
  EXPECT_EQ(config[7].size(), 30u);
  EXPECT_EQ(config[100].size(), 100u);
  EXPECT_EQ(shell::ProgramLetter(config, 3), 'A');
  EXPECT_EQ(shell::ProgramLetter(config, 31), 'A');
  EXPECT_EQ(shell::ProgramLetter(config, 14), 'F');
  EXPECT_EQ(shell::ProgramLetter(config, 15), ' ');
}

TEST_F(ShellConfigTest, MarkerAnywhereInTheLastBytesCountsFirstOccurrenceOnly) {
  // A decoy block lies before the last 18000 bytes; two blocks lie within them, and only the
  // first of those counts.
  std::string block = shell::BuildConfigBlock();
  std::string second = block;
  // Ten bytes from the fourth byte of type 07's record get another name, so TypeName(config, "07")
  // shows which block was read.
  second.replace(shell::TypeRecordOffset(7) + 3, 10, "Other Name");
  std::string decoy = block;
  decoy.replace(shell::TypeRecordOffset(7) + 3, 10, "Decoy Name");
  std::string file = decoy + std::string(20000, 'z');
  file += std::string(100, 'q') + block + second + std::string(500, 'q');
  // The decoy must end before the last 18000 bytes begin; inside them it would be searched and the
  // test would prove nothing.
  ASSERT_GT(file.size() - 18000, decoy.size());
  WriteFile(own_ / "CPU.EXE", file);
  Boot("");
  const ShellConfig config = Load();
  EXPECT_EQ(shell::TypeName(config, "07"), "Drop Lines");
  EXPECT_EQ(config[0], ExpectedFileKey());
}

TEST_F(ShellConfigTest, FileShorterThanTheAreaIsReadWhole) {
  // Three hundred bytes plus one block is shorter than the searched area, so the search must start
  // at the file's first byte.
  WriteFile(own_ / "CPU.EXE", std::string(300, 'x') + shell::BuildConfigBlock());
  Boot("");
  const ShellConfig config = Load();
  EXPECT_EQ(shell::TypeName(config, "13"), "Nine Grid");
  EXPECT_EQ(config[0], ExpectedFileKey());
}

TEST_F(ShellConfigTest, ReadOnlyMainProgramIsStillRead) {
  // The file is made read-only before Boot, so loading has to open it for reading alone.
  InstallConfig();
  ::chmod((own_ / "CPU.EXE").c_str(), 0444);
  Boot("");
  const ShellConfig config = Load();
  EXPECT_EQ(shell::TypeName(config, "01"), "Block Totals");
  EXPECT_EQ(config[0], ExpectedFileKey());
}

TEST_F(ShellConfigTest, BlankRecordsAndForeignLettersGiveNothing) {
  std::string block = shell::BuildConfigBlock();
  block.replace(shell::TypeRecordOffset(9), shell::kTypeRecordLength, std::string(30, ' '));
  // Letters beyond A to F, lower case and control bytes name no program.
  block[shell::kProgramLetterMapOffset + 8] = 'G';
  // Map byte k belongs to type k + 1: bytes 8, 9 and 10 set types 9, 10 and 11, while numbers 0
  // and 100 lie outside the map.
  block[shell::kProgramLetterMapOffset + 9] = 'a';
  block[shell::kProgramLetterMapOffset + 10] = '/';
  WriteFile(own_ / "CPU.EXE", std::string(20000, 'x') + block);
  Boot("");
  const ShellConfig config = Load();
  EXPECT_EQ(shell::TypeName(config, "09"), "");
  EXPECT_EQ(shell::ProgramLetter(config, 9), ' ');
  EXPECT_EQ(shell::ProgramLetter(config, 10), ' ');
  EXPECT_EQ(shell::ProgramLetter(config, 11), ' ');
  EXPECT_EQ(shell::ProgramLetter(config, 0), ' ');
  EXPECT_EQ(shell::ProgramLetter(config, 100), ' ');
}

TEST_F(ShellConfigTest, MissingMarkerGivesBlanksFromTheAreasStart) {
  ShellConfig config;
  // Thirty thousand blanks hold no marker; the fields are still filled from the area's first
  // bytes, with the lengths a block gives.
  shell::ParseShellConfig(std::string(30000, ' '), config);
  for (int i = 1; i <= 99; ++i) EXPECT_EQ(config[i], std::string(30, ' ')) << i;
  EXPECT_EQ(config[100], std::string(100, ' '));
  EXPECT_EQ(config[0].size(), 9u);
}

// A CPU.EXE without a whole block ends the program with a line naming the block, on the text
// screen and on standard error, instead of running with no types, names or FileKey.
TEST_F(ShellConfigTest, MissingOrShortBlockIsFatalAndNamed) {
  const std::string block = shell::BuildConfigBlock();
  const std::string cases[] = {
      std::string(30000, ' '),                                 // no marker
      std::string(20000, 'x') + block.substr(0, 1000),         // cut short at the end
      block.substr(0, 400),                                    // a file shorter than a block
      std::string(),                                           // empty
  };
  for (const std::string& file : cases) {
    WriteFile(own_ / "CPU.EXE", file);
    Boot("");
    testing::internal::CaptureStderr();
    try {
      Load();
      ADD_FAILURE() << "LoadShellConfig returned for a file of " << file.size() << " bytes";
    } catch (const platform::ProgramEnd& end) {
      EXPECT_NE(end.status, 0);
      EXPECT_EQ(end.program, "");
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(shell::kDamagedConfigLine), std::string::npos) << file.size();
    EXPECT_NE(TextRow(12).find(shell::kDamagedConfigLine), std::string::npos) << file.size();
  }
  // A block counts as whole only at its full length; one byte short fails.
  EXPECT_TRUE(shell::ConfigBlockIsWhole(block, block.size()));
  EXPECT_FALSE(shell::ConfigBlockIsWhole(block, block.size() - 1));
}

// A block that serves no type, or a CPU.EXE that is a link (never read through), ends the
// program with its own line instead of a menu without types or a damaged-block line.
TEST_F(ShellConfigTest, ABlockWithoutProgramsOrALinkedMainProgramIsFatalAndTold) {
  std::string letterless = shell::BuildConfigBlock();
  letterless.replace(shell::kProgramLetterMapOffset, shell::kProgramLetterMapLength,
                     std::string(shell::kProgramLetterMapLength, 'G'));
  std::string oneLetter = letterless;
  // Byte 40 of the map is type 41, and one served type is enough for the configuration to load.
  oneLetter[shell::kProgramLetterMapOffset + 40] = 'F';
  struct Case {
    const char* what;
    std::string block;
    bool link;
    std::string_view line;  // empty: the configuration loads
  };
  const Case cases[] = {
      {"letter map without A to F", letterless, false, shell::kDamagedConfigLine},
      {"one type served", oneLetter, false, ""},
      {"CPU.EXE through a link", shell::BuildConfigBlock(), true, shell::kLinkedMainProgramLine},
  };
  for (const Case& c : cases) {
    // create_symlink fails when CPU.EXE already exists, and a link left by a linked case would
    // send the next write on to REAL.EXE.
    std::filesystem::remove(own_ / "CPU.EXE");
    std::filesystem::remove(own_ / "REAL.EXE");
    const std::string file = std::string(20000, 'x') + c.block;
    if (c.link) {
      WriteFile(own_ / "REAL.EXE", file);
      std::filesystem::create_symlink(own_ / "REAL.EXE", own_ / "CPU.EXE");
    } else {
      WriteFile(own_ / "CPU.EXE", file);
    }
    Boot("");
    testing::internal::CaptureStderr();
    bool ended = false;
    try {
      Load();
    } catch (const platform::ProgramEnd& end) {
      ended = true;
      EXPECT_NE(end.status, 0) << c.what;
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ended, !c.line.empty()) << c.what;
    if (c.line.empty()) continue;
    EXPECT_NE(err.find(c.line), std::string::npos) << c.what;
    EXPECT_NE(TextRow(12).find(c.line), std::string::npos) << c.what;
  }
}

TEST_F(ShellConfigTest, OnlyTheProgramsOwnDirectoryCounts) {
  // A CPU.EXE in the current (puzzle) directory is never taken.
  WriteFile(play_ / "CPU.EXE", std::string(20000, 'x') + shell::BuildConfigBlock());
  // The only CPU.EXE lies in the puzzle directory play_, so loading ends as if there were none.
  Boot("");
  testing::internal::CaptureStderr();
  try {
    Load();
    ADD_FAILURE() << "LoadShellConfig returned without CPU.EXE";
  } catch (const platform::ProgramEnd& end) {
    EXPECT_NE(end.status, 0);
    EXPECT_EQ(end.program, "");
  }
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("The main program module, CPU.EXE, cannot be located"), std::string::npos);
  EXPECT_EQ(TextRow(12).substr(15, 51), "The main program module, CPU.EXE, cannot be located");
  // The message also carries attribute 12 and leaves the machine in text mode.
  EXPECT_EQ(platform::machine().Text(11, 15).attr, 12);
  EXPECT_EQ(platform::machine().BiosMode(), platform::kModeText);
}

TEST(TypeCodeNumber, AcceptsOnlyTwoDigitsFrom01To99) {
  struct Case {
    const char* code;
    int number;
  };
  // "00" gives 0 like any malformed code, so 0 means no type; a code must be exactly two decimal
  // digits.
  const Case cases[] = {{"01", 1}, {"99", 99}, {"31", 31}, {"00", 0}, {"1A", 0},
                        {"A1", 0}, {" 1", 0},  {"1", 0},   {"123", 0}, {"+1", 0}};
  for (const Case& c : cases) EXPECT_EQ(shell::TypeCodeNumber(c.code), c.number) << c.code;
}

}  // namespace
}  // namespace shell_test
