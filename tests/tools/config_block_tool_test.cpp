// configblock: the block it writes is what CPU.EXE ends with and what the programs read; the
// tails it prints are the ones the programs expect.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "support/run_process.h"
#include "shell/context/shell_config.h"
#include "shell/context/suite_keys.h"

namespace {

using testsupport::ReadFileBytes;
using testsupport::RunProcess;

// How many bytes at the end of CPU.EXE the programs search for the marker. The test requires
// CPU.EXE to be at least this long before subtracting, so the unsigned start offset cannot wrap.
constexpr std::size_t kWindow = 18000;
// Exact length of what configblock writes with no arguments, and so of the bytes CPU.EXE must end
// with.
constexpr std::size_t kBlockLength = 3666;
// The text the block starts with. Its first occurrence inside the window is what the programs
// locate.
constexpr std::string_view kMarker = "C-F-G-PUZZLEKEY";

// The puzzle types of the suite as players know them: code, name, serving program.
struct KnownType {
  // Two-digit code as the shell takes it, for example "03".
  std::string_view code;
  std::string_view name;
  // Letter of the serving program. ProgramLetter gives ' ' for any code outside this table.
  char letter;
};
// Thirty entries for codes 01 to 31, with 15 absent. Ten Frames and Lone Tiles each appear under
// two codes.
constexpr KnownType kKnownTypes[] = {
    {"01", "Block Totals", 'D'},         {"02", "Fit-In Words", 'D'},
    {"03", "Falling Phrase", 'A'},       {"04", "Fit-In Digits", 'D'},
    {"05", "Lone Tiles", 'C'},           {"06", "Step Scrambles", 'B'},
    {"07", "Drop Lines", 'E'},           {"08", "Clue Quotation", 'C'},
    {"09", "Coded Items", 'A'},          {"10", "Cipher Quote", 'A'},
    {"11", "Letter Quotient", 'A'},      {"12", "Ten Frames", 'B'},
    {"13", "Nine Grid", 'E'},            {"14", "Letter Hunt", 'F'},
    {"16", "Clue Sentence", 'C'},        {"17", "Letter Morphs", 'B'},
    {"18", "Clue Digits", 'A'},          {"19", "Fit-In Letters", 'D'},
    {"20", "Like Pairs", 'E'},           {"21", "Opposite Pairs", 'E'},
    {"22", "Column Pick", 'E'},          {"23", "Ten Frames", 'B'},
    {"24", "Lone Tiles", 'C'},           {"25", "Wraparound Letter Hunt", 'F'},
    {"26", "Bent Letter Hunt", 'F'},     {"27", "Scrambled Letter Hunt", 'F'},
    {"28", "Blind Letter Hunt", 'F'},    {"29", "Letter Product", 'A'},
    {"30", "Letter Sum", 'A'},           {"31", "Letter Difference", 'A'},
};

// Runs the built configblock with the given arguments and hands back its exit status, standard
// output and standard error, which the tests read as status, out and err.
testsupport::ProcessResult ConfigBlock(std::vector<std::string> args) {
  return RunProcess({CONFIGBLOCK_EXE, std::move(args), {}, {}, {}});
}

// The bytes written with no arguments must be a marker-led block of exactly kBlockLength bytes,
// identical to the last kBlockLength bytes of CPU.EXE.
TEST(ConfigBlockTool, WritesExactlyTheBytesCpuExeEndsWith) {
  const auto r = ConfigBlock({});
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.out.size(), kBlockLength);
  EXPECT_EQ(r.out.substr(0, kMarker.size()), kMarker);

  // ReadFileBytes returns the whole file as a string, so the comparison below is byte for byte,
  // including bytes above 127.
  const std::string cpu = ReadFileBytes(CPU_EXE);
  ASSERT_GE(cpu.size(), kWindow);
  EXPECT_EQ(cpu.substr(cpu.size() - kBlockLength), r.out);
  // The programs take the first marker of the last 18000 bytes: it must be the block's, not
  // the marker text inside the program's own code.
  EXPECT_EQ(cpu.find(kMarker, cpu.size() - kWindow), cpu.size() - kBlockLength);
}

// Boots the platform in this process with CPU.EXE's directory, then loads the shell configuration
// the way the programs do, so the names and letters checked are the ones a running program gets.
TEST(ConfigBlockTool, CpuExeGivesTheProgramsEveryTypeNameAndLetter) {
  const std::string binDir = std::filesystem::path(CPU_EXE).parent_path().string();
  platform::machine().BootInProcess("", "", binDir);
  shell::ShellConfig config;
  shell::LoadShellConfig(config);

  for (const KnownType& t : kKnownTypes) {
    // TypeName takes the two-digit text, while ProgramLetter takes the number that TypeCodeNumber
    // derives from it.
    EXPECT_EQ(shell::TypeName(config, t.code), t.name) << t.code;
    EXPECT_EQ(shell::ProgramLetter(config, shell::TypeCodeNumber(t.code)), t.letter) << t.code;
  }
  // Every other code names no type and no program.
  for (int n = 1; n <= 99; ++n) {
    // Two-digit text of n, for example 7 gives "07" and 15 gives "15", so codes below 10 are
    // checked in the same form the table uses.
    const std::string code{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
    bool known = false;
    // Linear search of the table; codes found there were already checked above.
    for (const KnownType& t : kKnownTypes) known = known || t.code == code;
    if (known) continue;
    EXPECT_EQ(shell::TypeName(config, code), "") << code;
    EXPECT_EQ(shell::ProgramLetter(config, n), ' ') << code;
  }
  // FileKey, the key the puzzle files are scrambled with, must be exactly 9 bytes.
  EXPECT_EQ(config[shell::kConfigFileKey].size(), 9u);
}

// Code 99 names no type yet still gets a tail. The tool asks only for a two-digit code from 01 to
// 99.
TEST(ConfigBlockTool, TailStartsTheGivenType) {
  for (const char* code : {"01", "03", "31", "99"}) {
    const auto r = ConfigBlock({"--tail", code});
    ASSERT_EQ(r.status, 0) << code << r.err;
    EXPECT_EQ(r.out, std::string(code) + std::string(shell::keys::kLaunchToken)) << code;
    // The launch token's shape: a blank, one byte above 127, three capitals; no newline.
    ASSERT_EQ(r.out.size(), 7u);
    EXPECT_EQ(r.out[2], ' ');
    EXPECT_GT(static_cast<unsigned char>(r.out[3]), 127);
    for (std::size_t i = 4; i < 7; ++i) EXPECT_TRUE(r.out[i] >= 'A' && r.out[i] <= 'Z') << code;
  }
}

// No argument selects the tail; the output must be exactly kReturnTail with no newline.
TEST(ConfigBlockTool, ReturnTailIsThreeCapitals) {
  const auto r = ConfigBlock({"--return-tail"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, shell::keys::kReturnTail);
  ASSERT_EQ(r.out.size(), 3u);
  for (char c : r.out) EXPECT_TRUE(c >= 'A' && c <= 'Z');
}

// Cases: a missing code, 00 below the range, one digit, three digits, a non-digit, extra arguments
// after either option, an unknown option, and a bare code without --tail. Each must give status 2,
// empty output and a message.
TEST(ConfigBlockTool, RefusesBadUsageWithStatus2AndNoOutput) {
  const std::vector<std::vector<std::string>> cases = {
      {"--tail"},        {"--tail", "00"},       {"--tail", "1"},     {"--tail", "100"},
      {"--tail", "a1"},  {"--tail", "03", "x"},  {"--return-tail", "x"}, {"--bogus"},
      {"03"},
  };
  for (const auto& args : cases) {
    const auto r = ConfigBlock(args);
    // args[0] only labels the failing case; several cases share it.
    EXPECT_EQ(r.status, 2) << args[0];
    EXPECT_EQ(r.out, "") << args[0];
    EXPECT_NE(r.err, "") << args[0];
  }
}

}  // namespace
