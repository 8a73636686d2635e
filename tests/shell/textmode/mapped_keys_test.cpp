/*
 * Checks that ReadMappedKey turns each key from the headless keyboard into one number. A plain key
 * gives 300 plus its key number, Alt adds 400, Ctrl 500 and Shift 600, where F1 to F12 are 1 to 12
 * and Enter to Tab are 13 to 25. Alt digits and Alt letters start at 448 and 465, and other keys
 * keep their code. Most control bytes are skipped, and running out of keys ends the program.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/machine.h"
#include "shell/textmode/mapped_keys.h"

namespace {

struct MappedCase {
  std::string token;
  int want;
};

// Every key the reader numbers, as the headless keyboard delivers it.
std::vector<MappedCase> AllMappedKeys() {
  std::vector<MappedCase> cases;
  // Each F-key appears under all four prefixes, so C-F3 must read 503.
  for (int n = 1; n <= 12; ++n) {
    std::string f = "F";
    f += std::to_string(n);
    cases.push_back({f, 300 + n});
    cases.push_back({"A-" + f, 400 + n});
    cases.push_back({"C-" + f, 500 + n});
    cases.push_back({"S-" + f, 600 + n});
  }
  const std::vector<std::pair<std::string, int>> keys = {
      {"Enter", 13}, {"End", 14},  {"Esc", 15},  {"Home", 16}, {"Ins", 17},   {"Del", 18},
      {"PgUp", 19},  {"PgDn", 20}, {"Up", 21},   {"Left", 22}, {"Right", 23}, {"Down", 24}, {"Tab", 25},
  };
  for (const auto& [name, n] : keys) {
    cases.push_back({name, 300 + n});
    cases.push_back({"A-" + name, 400 + n});
    // Esc has no Ctrl case, and S-Tab below is the one Shift form among these named keys.
    if (name != "Esc") cases.push_back({"C-" + name, 500 + n});
  }
  cases.push_back({"S-Tab", 625});
  for (int d = 0; d <= 9; ++d) cases.push_back({"A-" + std::to_string(d), 448 + d});
  // Alt letters run from 465 for A-A to 490 for A-Z.
  for (int k = 0; k < 26; ++k) cases.push_back({std::string("A-") + static_cast<char>('A' + k), 465 + k});
  return cases;
}

TEST(ReadMappedKey, NumbersEveryFunctionNavigationAndAltKey) {
  shell::SettingsNumbers settings{};
  for (const MappedCase& c : AllMappedKeys()) {
    platform::machine().BootInProcess(c.token);
    EXPECT_EQ(shell::ReadMappedKey(settings), c.want) << c.token;
  }
}

TEST(ReadMappedKey, OtherKeysKeepTheirKeyCode) {
  shell::SettingsNumbers settings{};
  // A "#n" token delivers the raw byte n; Alt-Backspace is the only case here that yields a
  // negative number.
  const std::vector<MappedCase> cases = {
      {"a", 97}, {"Z", 90}, {"Space", 32}, {"#35", 35}, {"#176", 176}, {"#127", 127}, {"A-Bksp", -14},
  };
  for (const MappedCase& c : cases) {
    platform::machine().BootInProcess(c.token);
    EXPECT_EQ(shell::ReadMappedKey(settings), c.want) << c.token;
  }
}

TEST(ReadMappedKey, SkipsControlCharactersButTabLineFeedReturnAndEsc) {
  shell::SettingsNumbers settings{};
  // Bksp, C-A and bytes 1 and 31 are skipped. The line feed from C-Enter and the one from #10 both
  // read as 513, byte 27 reads as Esc's 315 and byte 9 as Tab's 325.
  platform::machine().BootInProcess("Bksp #1 C-A #31 C-Enter #10 #27 #9 x");
  EXPECT_EQ(shell::ReadMappedKey(settings), 513);  // Ctrl-Return types a line feed
  EXPECT_EQ(shell::ReadMappedKey(settings), 513);
  EXPECT_EQ(shell::ReadMappedKey(settings), 315);
  EXPECT_EQ(shell::ReadMappedKey(settings), 325);
  EXPECT_EQ(shell::ReadMappedKey(settings), 'x');
}

TEST(ReadMappedKey, EndsTheProgramWhenTheKeysRunOut) {
  shell::SettingsNumbers settings{};
  // Bksp is skipped, which empties the script, so the read ends the program with status 3.
  platform::machine().BootInProcess("Bksp");
  try {
    shell::ReadMappedKey(settings);
    FAIL() << "returned without a key";
  } catch (const platform::ProgramEnd& end) {
    EXPECT_EQ(end.status, 3);
  }
}

TEST(ReadMappedKey, ShowsTheClockLineOnItsRow) {
  shell::SettingsNumbers settings{};
  settings[shell::kSetClockRowNumber] = 25;
  platform::machine().BootInProcess("F1");
  EXPECT_EQ(shell::ReadMappedKey(settings), 301);
  std::string row;
  // Screen row 25 and columns 49 to 79, given to Text as 0-based indices.
  for (int c = 49; c <= 79; ++c) row += static_cast<char>(platform::machine().Text(24, c - 1).ch);
  EXPECT_EQ(row, "  Saturday  01 Jan 00  12:00 PM");
}

}  // namespace
