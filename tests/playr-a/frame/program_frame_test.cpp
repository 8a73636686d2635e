// The program frame through PLAYR-A: the command tail and launch token, the select-a-puzzle
// point, the common command keys, the font restored after help, and the exit path.
#include <gtest/gtest.h>

#include <string>

#include "lib/gfx/gfx_state.h"
#include "playr-a/falling_phrase/falling_phrase_records.h"
#include "support/play_dir.h"
#include "support/screen_probe.h"
#include "shell/frame/program_frame.h"
#include "shell/context/suite_keys.h"

namespace playra_test {
namespace {

std::string Lower(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return s;
}

TEST(ProgramFrame, ReadsTheCommandTailAsTheProgramsDo) {
  const struct {
    std::string raw;
    std::string tail;
  } cases[] = {
      {"  03 abc  ", "03 ABC"},
      {"03 X\rrest", "03 X"},
      {std::string("03 Y\0rest", 9), "03 Y"},
      {"", ""},
      {"   ", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(shell::ReadCommandTail(c.raw), c.tail) << c.raw;
}

TEST(ProgramFrame, FindsTheEngineOfATypeCode) {
  static const shell::EngineRow table[] = {
      {.typeCodes = "03", .recordSize = 500, .cellWidth = 26, .make = nullptr, .options = {}},
      {.typeCodes = "11 29 30 31", .recordSize = 152, .cellWidth = 36, .make = nullptr,
       .options = {}},
  };
  shell::PlayerProgram program;
  program.engines = table;
  EXPECT_EQ(shell::FindEngineRow(program, "03"), &table[0]);
  for (const char* code : {"11", "29", "30", "31"}) {
    EXPECT_EQ(shell::FindEngineRow(program, code), &table[1]) << code;
  }
  for (const char* code : {"1", "12", "9 ", " 2", "", "3 ", "130", "15"}) {
    EXPECT_EQ(shell::FindEngineRow(program, code), nullptr) << code;
  }
}

class ProgramFrameRun : public ::testing::Test {
 protected:
  void SetUp() override { dir.WritePuzzle("0310SOIT", MakeRecord03("SO, IT GO.", 3)); }
  PlayDir dir;
};

TEST_F(ProgramFrameRun, TailsThatReachTheEngineAndTailsThatGoBack) {
  const std::string token(shell::keys::kLaunchToken);
  const struct {
    std::string tail;
    bool plays;
  } cases[] = {
      {"03" + token, true},
      {Lower("03" + token), true},   // upper-cased before the check
      {"  03" + token + "  ", true},
      {token, false},                // trimmed, only four characters are left
      {"03", false},
      {"", false},
      {"07" + token, false},         // a type of another program: no start of it
      {"15" + token, false},
      {"06" + token, false},
  };
  for (const auto& c : cases) {
    const platform::ProgramEnd end = dir.Run("", c.tail);
    if (c.plays) {
      EXPECT_EQ(end.status, 3) << c.tail;
      EXPECT_EQ(Pixel(5, 5), 6) << "header bar drawn";
    } else {
      EXPECT_EQ(end.program, "CPU.EXE") << c.tail;
      EXPECT_EQ(end.tail, shell::keys::kReturnTail) << c.tail;
    }
  }
}

TEST_F(ProgramFrameRun, HelpRestoresHalfTheCellWidthAndFontA) {
  // The menu leaves advance 10; after the help window (left with F1 or Esc) the frame
  // restores 13 with FontA.
  EXPECT_EQ(dir.Run("F10 Esc F1 F1").status, 3);
  EXPECT_EQ(lib::GfxGetState().advance, 13);
  EXPECT_EQ(lib::GfxGetState().fontRows, 14);
  EXPECT_EQ(dir.Run("F10 Esc A-H Esc").status, 3);
  EXPECT_EQ(lib::GfxGetState().advance, 13);
  EXPECT_EQ(lib::GfxGetState().fontRows, 14);
}

TEST_F(ProgramFrameRun, ExitKeysLeaveWithoutSaving) {
  for (const char* key : {"Esc", "A-X", "F10 Up Enter"}) {
    const platform::ProgramEnd end = dir.Run(std::string("s ") + key);
    EXPECT_EQ(end.program, "CPU.EXE") << key;
    EXPECT_EQ(end.tail, shell::keys::kReturnTail);
    EXPECT_FALSE(dir.Exists("0310SOIT.SAV"));
  }
}

TEST_F(ProgramFrameRun, NewPuzzleShowsTheListAgain) {
  dir.WritePuzzle("0380HARD", MakeRecord03("HARD WORK PAYS.", 5));
  // Enter takes the first puzzle; F3 (or Alt-L) brings the list back; Esc there leaves.
  for (const char* key : {"F3", "A-L"}) {
    const platform::ProgramEnd end = dir.Run(std::string("Enter s ") + key + " Esc");
    EXPECT_EQ(end.program, "CPU.EXE") << key;
    EXPECT_FALSE(dir.Exists("0310SOIT.SAV"));
  }
}

TEST_F(ProgramFrameRun, NewTypeStaysOrHandsOver) {
  // Only type 03 here: the one type is chosen without a list, and play goes on.
  EXPECT_EQ(dir.Run("F4 s F2").status, 3);
  EXPECT_TRUE(dir.Exists("0310SOIT.SAV"));

  // A type of PLAYR-B: the list, then PLAYR-B started with the type and the launch token.
  PlayDir::WriteFile(dir.play() / "0610STEP.PUZ", "x");
  PlayDir::WriteFile(dir.bin() / "PLAYR-B.EXE", "#!/bin/sh\n");
  const platform::ProgramEnd end = dir.Run("F4 Down Enter");
  EXPECT_EQ(end.program, "PLAYR-B.EXE");
  EXPECT_EQ(end.tail, TailFor("06"));
}

TEST_F(ProgramFrameRun, NoPuzzleOfTheTypeGoesBackToTheMenu) {
  std::filesystem::remove(dir.play() / "0310SOIT.PUZ");
  const platform::ProgramEnd end = dir.Run("Space");  // the "No ... Found" message takes it
  EXPECT_EQ(end.program, "CPU.EXE");
}

}  // namespace
}  // namespace playra_test
