// puzzlefile: scrambles in place exactly as the programs unscramble when they load a puzzle,
// and refuses, changing nothing, whatever is no puzzle file it may rewrite.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "support/run_process.h"
#include "shell/stored/puzzle_file.h"
#include "shell/context/shell_config.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFileBytes;
using testsupport::RunProcess;
using testsupport::WriteFileBytes;

// Byte i is (7i + 3) mod 256, for example i = 0 gives 3, i = 1 gives 10, and i = 37 gives 262 -
// 256 = 6. Because 7 and 256 share no factor, every 256 bytes take every value once.
std::string Plain(std::size_t n) {
  std::string bytes(n, '\0');
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>((i * 7 + 3) % 256);
  return bytes;
}

// Each test gets its own scratch directory, plus the FileKey loaded the way the programs load it,
// to check the tool's output with the programs' own reader.
class PuzzleFileTool : public ::testing::Test {
 protected:
  void SetUp() override {
    // FileKey as the programs take it from CPU.EXE.
    platform::machine().BootInProcess("", "", fs::path(CPU_EXE).parent_path().string());
    shell::ShellConfig config;
    shell::LoadShellConfig(config);
    // Kept for ReadPuzzleRecord, which must undo what the tool did with the key it builds for
    // itself.
    fileKey_ = config[shell::kConfigFileKey];
  }

  // Runs puzzlefile with the scratch directory as the third field; the bare file names the tests
  // pass are the files written inside it.
  testsupport::ProcessResult Tool(std::vector<std::string> args) {
    return RunProcess({PUZZLEFILE_EXE, std::move(args), dir_.path(), {}, {}});
  }

  // Full path of a file in the scratch directory, for writing and reading it from the test.
  fs::path At(const std::string& name) const { return dir_.path() / name; }

  testsupport::ScratchDir dir_;
  std::string fileKey_;
};

// Sizes from one byte to 32767; the latter is the largest accepted, since the 32768-byte case
// below is refused. The same file is rewritten each round.
TEST_F(PuzzleFileTool, ScrambledFileLoadsAsThePlainRecordAndUnscramblesBack) {
  for (std::size_t n : {std::size_t{1}, std::size_t{9}, std::size_t{500}, std::size_t{11072},
                        std::size_t{32767}}) {
    const std::string plain = Plain(n);
    const fs::path file = At("03512345.PUZ");
    WriteFileBytes(file, plain);

    auto r = Tool({"scramble", "03512345.PUZ"});
    ASSERT_EQ(r.status, 0) << n << r.err;
    const std::string scrambled = ReadFileBytes(file);
    ASSERT_EQ(scrambled.size(), n);
    // Scrambling must change the bytes, even for the single-byte file.
    EXPECT_NE(scrambled, plain) << n;

    // The programs' in-memory loader sees the plain record and leaves the file alone.
    std::string record(n, ' ');
    // The record is sized to n before the call, so the comparison covers exactly the file's bytes.
    ASSERT_TRUE(shell::ReadPuzzleRecord(file.string(), fileKey_, record)) << n;
    EXPECT_EQ(record, plain) << n;
    EXPECT_EQ(ReadFileBytes(file), scrambled) << n;

    // Unscrambling is the same operation applied again, so it must give back the plain bytes
    // exactly.
    r = Tool({"unscramble", "03512345.PUZ"});
    ASSERT_EQ(r.status, 0) << n << r.err;
    EXPECT_EQ(ReadFileBytes(file), plain) << n;
  }
}

// The name given for the third file is upper case while the file on disk is lower case.
TEST_F(PuzzleFileTool, SeveralFilesAndAnEmptyOne) {
  WriteFileBytes(At("10100001.PUZ"), Plain(300));
  WriteFileBytes(At("10100002.PUZ"), "");
  WriteFileBytes(At("06800003.puz"), Plain(40));  // names are matched without regard to case
  const auto r = Tool({"scramble", "10100001.PUZ", "10100002.PUZ", "06800003.PUZ"});
  ASSERT_EQ(r.status, 0) << r.err;
  // An empty file is accepted and stays empty.
  EXPECT_EQ(ReadFileBytes(At("10100002.PUZ")), "");
  std::string record(40, ' ');
  ASSERT_TRUE(shell::ReadPuzzleRecord(At("06800003.puz").string(), fileKey_, record));
  EXPECT_EQ(record, Plain(40));
  // Only checked as changed; the 40-byte file above is the one checked through the loader.
  EXPECT_NE(ReadFileBytes(At("10100001.PUZ")), Plain(300));
}

// Each case puts one bad name next to a good file: the tool refuses with status 2, names the
// bad one and changes neither.
TEST_F(PuzzleFileTool, RefusesWhatItMustNotRewriteAndChangesNothing) {
  // what labels the failure, name is the bad name passed to the tool, and make builds whatever
  // should stand under that name in a fresh directory.
  struct Case {
    const char* what;
    std::string name;
    void (*make)(const fs::path& dir);
  };
  // A missing file, one byte over the size limit, a read-only file, a name that is not 8.3, a
  // symbolic link to a regular file, and a directory.
  const std::vector<Case> cases = {
      {"missing", "01199999.PUZ", [](const fs::path&) {}},
      {"32768 bytes", "01100001.PUZ",
       [](const fs::path& d) { WriteFileBytes(d / "01100001.PUZ", Plain(32768)); }},
      {"read-only", "01100002.PUZ",
       [](const fs::path& d) {
         WriteFileBytes(d / "01100002.PUZ", Plain(50));
         // ScratchDir restores write permission before removing, so this file does not stop the
         // clean-up.
         chmod((d / "01100002.PUZ").c_str(), 0444);
       }},
      {"not an 8.3 name", "notapuzzle.bin",
       [](const fs::path& d) { WriteFileBytes(d / "notapuzzle.bin", Plain(50)); }},
      {"link", "01100003.PUZ",
       [](const fs::path& d) {
         WriteFileBytes(d / "target", Plain(50));
         // The link's target is an ordinary, writable puzzle-sized file, yet the link itself must
         // still be refused.
         fs::create_symlink(d / "target", d / "01100003.PUZ");
       }},
      {"directory", "01100004.PUZ", [](const fs::path& d) { fs::create_directory(d / "01100004.PUZ"); }},
  };
  for (const Case& c : cases) {
    // A fresh directory for each case, removed at the end of the iteration, so one case's files
    // cannot affect another.
    testsupport::ScratchDir dir;
    c.make(dir.path());
    // The good file is named first on the command line, so its being unchanged shows that every
    // name is checked before any file is rewritten.
    WriteFileBytes(dir.path() / "02100001.PUZ", Plain(60));
    // Whatever ReadFileBytes gives for the bad name before the run must be the same after it.
    const auto before = ReadFileBytes(dir.path() / c.name);
    const auto r = RunProcess({PUZZLEFILE_EXE, {"scramble", "02100001.PUZ", c.name}, dir.path(), {}, {}});
    EXPECT_EQ(r.status, 2) << c.what;
    // The refusal message must name the bad entry, not just report failure.
    EXPECT_NE(r.err.find(c.name), std::string::npos) << c.what << ": " << r.err;
    EXPECT_EQ(ReadFileBytes(dir.path() / "02100001.PUZ"), Plain(60)) << c.what;
    EXPECT_EQ(ReadFileBytes(dir.path() / c.name), before) << c.what;
  }
}

// Cases: no arguments, a command with no file, an unknown command, and a file with no command. All
// must print the usage text.
TEST_F(PuzzleFileTool, RefusesBadUsageWithStatus2) {
  WriteFileBytes(At("03100001.PUZ"), Plain(20));
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {}, {"scramble"}, {"unscramble"}, {"shuffle", "03100001.PUZ"}, {"03100001.PUZ"}}) {
    const auto r = Tool(args);
    EXPECT_EQ(r.status, 2) << args.size();
    EXPECT_NE(r.err.find("usage"), std::string::npos);
  }
  // None of the refused runs may touch the file.
  EXPECT_EQ(ReadFileBytes(At("03100001.PUZ")), Plain(20));
}

}  // namespace
