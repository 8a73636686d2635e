/*
 * Drives the command menu and the Complete confirmation box through scripted keys. The tests check
 * which key or bar position gives which command code, how the labels follow the type code, and
 * that both dialogs draw in the expected places. They also check that each dialog hands back the
 * screen, font, advance and colour. Each run boots with a key script. When a dialog waits for a
 * key that the script no longer has, ProgramEnd is thrown, and the drawing tests use this to
 * inspect the screen while the dialog is still up.
 */
#include <string>
#include <vector>

#include "lib/gfx/gfx_state.h"
#include "shell/frame/command_codes.h"
#include "shell/frame/command_menu.h"
#include "shell/dialogs/confirm_complete.h"
#include "support/shell_fixture.h"

namespace shell_test {
namespace {

class CommandMenuTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    font_ = SolidFont();
  }

  // Boots with the script and runs the menu once, for type 07 unless the test names another code.
  int RunMenu(std::string_view script, std::string_view typeCode = "07") {
    Boot(script);
    return shell::ShowCommandMenu(typeCode, font_);
  }

  shell::FontArray font_;
};

TEST_F(CommandMenuTest, KeysGiveTheirCommandCodes) {
  struct Case {
    const char* script;
    int command;
  };
  // The bar opens on Help, so a bare Enter gives CMD_HELP. Its stops run Help, Save, New Puzzle,
  // New Type, Restart, Complete, Give, Ask, Check, Menu, Exit: four Downs reach Restart, one Up
  // wraps to Exit and two Ups reach Menu. Left and Right do not move the bar.
  const Case cases[] = {
      {"F1", shell::CMD_HELP},       {"A-H", shell::CMD_HELP},     {"h", shell::CMD_HELP},
      {"F2", shell::CMD_SAVE},       {"A-S", shell::CMD_SAVE},     {"s", shell::CMD_SAVE},
      {"S", shell::CMD_SAVE},        {"F3", shell::CMD_NEW_PUZZLE}, {"l", shell::CMD_NEW_PUZZLE},
      {"A-T", shell::CMD_NEW_TYPE},  {"T", shell::CMD_NEW_TYPE},   {"F5", shell::CMD_RESTART},
      {"r", shell::CMD_RESTART},     {"A-C", shell::CMD_COMPLETE}, {"c", shell::CMD_COMPLETE},
      {"F7", shell::CMD_GIVE},       {"g", shell::CMD_GIVE},       {"A-A", shell::CMD_ASK},
      {"a", shell::CMD_ASK},         {"F9", shell::CMD_CHECK},     {"e", shell::CMD_CHECK},
      {"F10", shell::CMD_MENU},      {"A-M", shell::CMD_MENU},     {"m", shell::CMD_MENU},
      {"Esc", shell::CMD_MENU},      {"A-X", shell::CMD_EXIT},     {"x", shell::CMD_EXIT},
      {"X", shell::CMD_EXIT},        {"Enter", shell::CMD_HELP},   {"Up Enter", shell::CMD_EXIT},
      {"Down Down Down Down Enter", shell::CMD_RESTART},
      {"Up Down Enter", shell::CMD_HELP},
      {"Up Up Enter", shell::CMD_MENU},
      {"Down Left Right Enter", shell::CMD_SAVE},
      // Keys that name no command are ignored.
      {"z 5 Space F11 Del Enter", shell::CMD_HELP},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RunMenu(c.script), c.command) << c.script;
  }
}

// With eleven stops, eleven Downs come back to Help, and twelve Ups, one more than a full round,
// stop on Exit.
TEST_F(CommandMenuTest, DownFromExitWrapsToHelp) {
  std::string script;
  for (int i = 0; i < 11; ++i) script += "Down ";
  EXPECT_EQ(RunMenu(script + "Enter"), shell::CMD_HELP);
  EXPECT_EQ(RunMenu("Up Up Up Up Up Up Up Up Up Up Up Up Enter"), shell::CMD_EXIT);
}

// Each line is 35 characters. The title and a blank line come first, then the eleven entries from
// index 2. Each entry is a 13-character key column followed by a 22-character label, which puts
// F7, F8 and F9 at indexes 8, 9 and 10.
TEST_F(CommandMenuTest, LabelsFollowTheTypeCode) {
  const auto lines07 = shell::CommandMenuLines("07");
  EXPECT_EQ(lines07[0], "          Menu Selections          ");
  EXPECT_EQ(lines07[1], std::string(35, ' '));
  EXPECT_EQ(lines07[2], "F1   Alt-H   Help                  ");
  EXPECT_EQ(lines07[8], "F7   Alt-G   Give Words to Current ");
  EXPECT_EQ(lines07[9], "F8   Alt-A   Give Current Word     ");
  EXPECT_EQ(lines07[10], "F9   Alt-E   Drop Current Line     ");
  EXPECT_EQ(lines07[11], "F10  Alt-M   Display This Menu     ");
  EXPECT_EQ(lines07[12], "Esc  Alt-X   Exit Program          ");

  struct Case {
    const char* code;
    const char* f7;
    const char* f8;
    const char* f9;
  };
  // Labels are compared after padding to 22 characters and cutting there. A null f8 means the
  // whole F8 line, key names included, is blank for that code.
  const Case cases[] = {
      {"09", "Give Answer", "Ask for Letter Search", "Show Errors"},
      {"23", "Give Answer", "Ask for a Letter", "Show Errors"},
      {"06", "Give Answer", "Anagrammed Answer", "Show Errors"},
      {"03", "Give Answer", "Automated Entries", "Show Errors"},
      {"18", "Give Answer", "Ask for Possibility", "Show Errors"},
      {"24", "Scratch Draw Letters", "Anagram Draw Letters", "Erase Current Entry"},
      {"28", "Give Next Word", "Ask for a Letter", "Erase Unused Letters"},
      {"02", "Give Answer", "Ask for Word Matches", "Show Errors"},
      {"01", "Give Answer", "Ask for a Number", "Show Errors"},
      {"13", "Give Number Group", "Give a Number", "Show Errors"},
      {"16", "Give Current Word", "Give Current Letter", "Show Errors"},
      {"19", "Give Current Letter", "Give Next Letter", "Show Errors"},
      {"21", "Give Word Pair", "Give Current Letter", "Show Errors"},
      {"15", "Give Answer", nullptr, "Show Errors"},
      {"99", "Give Answer", nullptr, "Show Errors"},
  };
  for (const Case& c : cases) {
    const auto lines = shell::CommandMenuLines(c.code);
    for (const std::string& line : lines) EXPECT_EQ(line.size(), 35u) << c.code;
    EXPECT_EQ(lines[8].substr(13, 22), (std::string(c.f7) + std::string(22, ' ')).substr(0, 22)) << c.code;
    if (c.f8 != nullptr) {
      EXPECT_EQ(lines[9].substr(0, 13), "F8   Alt-A   ") << c.code;
      EXPECT_EQ(lines[9].substr(13, 22), (std::string(c.f8) + std::string(22, ' ')).substr(0, 22)) << c.code;
    } else {
      EXPECT_EQ(lines[9], std::string(35, ' ')) << c.code;
    }
    EXPECT_EQ(lines[10].substr(13, 22), (std::string(c.f9) + std::string(22, ' ')).substr(0, 22)) << c.code;
  }
}

// Type 15 has a blank F8 line, yet seven Downs from Help land on it and Enter still returns
// CMD_ASK. The blank line keeps both its stop and its command.
TEST_F(CommandMenuTest, BlankF8LineStillTakesTheBar) {
  EXPECT_EQ(RunMenu("Down Down Down Down Down Down Down Enter", "15"), shell::CMD_ASK);
}

// With no keys the menu throws while waiting, so it stays on the screen. Colour 15 at (780, 492),
// with (781, 0) still holding the pattern, marks the menu's right edge. The title's first ten
// characters are blanks, so with 20 pixels a character, x = 40 + 10 * 20 falls on its first
// letter.
TEST_F(CommandMenuTest, MenuDrawsAndPutsTheScreenBack) {
  Boot("");
  PaintPattern();
  const std::vector<std::uint8_t> before = Screen();
  EXPECT_THROW(shell::ShowCommandMenu("07", font_), platform::ProgramEnd);
  EXPECT_EQ(Pixel(0, 0), 15);
  EXPECT_EQ(Pixel(780, 492), 15);
  EXPECT_EQ(Pixel(6, 6), 6);
  EXPECT_EQ(Pixel(20, 20), 4);
  EXPECT_EQ(Pixel(781, 0), before[781]);
  // The bar on line 3 (Help): XOR with 14 over red gives 4 ^ 14.
  EXPECT_EQ(Pixel(10, 35 * 3 - 3), 4 ^ 14);
  // The title in light cyan at (40, 35) from its tenth character.
  EXPECT_EQ(Pixel(40 + 10 * 20, 35), 11);

  // Advance 13 and colour 5 are set only so the test can see the menu put them back. Down Up
  // returns the bar to Help before Esc leaves with CMD_MENU.
  Boot("Down Up Esc");
  PaintPattern();
  lib::GfxSetCharAdvance(13);
  lib::GfxSetColor(5);
  const lib::GfxDrawing entered = lib::GfxKeepDrawing();
  EXPECT_EQ(shell::ShowCommandMenu("07", font_), shell::CMD_MENU);
  EXPECT_EQ(Screen(), before);
  // The menu registers FontA for itself; the caller's font, advance and colour come back.
  const lib::GfxDrawing left = lib::GfxKeepDrawing();
  EXPECT_TRUE(left.font == entered.font);
  EXPECT_EQ(left.fontRows, entered.fontRows);
  EXPECT_EQ(left.advance, 13);
  EXPECT_EQ(lib::GfxForeground(lib::GfxGetState()), 5);
}

// Only y and Y confirm; Esc, n, F6 and z all decline. Either way, the box must leave the screen,
// the advance of 13 and the colour 5 as they were before the call.
TEST_F(CommandMenuTest, ConfirmCompleteTakesOnlyYAndy) {
  struct Case {
    const char* script;
    bool sure;
  };
  const Case cases[] = {{"y", true},  {"Y", true},   {"Esc", false},
                        {"n", false}, {"F6", false}, {"z", false}};
  for (const Case& c : cases) {
    Boot(c.script);
    lib::GfxSetFont(std::span<const std::int16_t>(font_), 0, 14, 16);
    PaintPattern();
    lib::GfxSetCharAdvance(13);
    lib::GfxSetColor(5);
    const std::vector<std::uint8_t> before = Screen();
    EXPECT_EQ(shell::ConfirmComplete(), c.sure) << c.script;
    EXPECT_EQ(Screen(), before) << c.script;
    EXPECT_EQ(lib::GfxGetState().advance, 13);
    EXPECT_EQ(lib::GfxForeground(lib::GfxGetState()), 5);
  }
}

// The box spans (232, 76) to (792, 424) in colour 12. The pixels one step outside it on the left
// and right are still 0 from boot.
TEST_F(CommandMenuTest, ConfirmCompleteBox) {
  Boot("");
  lib::GfxSetFont(std::span<const std::int16_t>(font_), 0, 14, 16);
  EXPECT_THROW(shell::ConfirmComplete(), platform::ProgramEnd);
  EXPECT_EQ(Pixel(232, 76), 12);
  EXPECT_EQ(Pixel(792, 424), 12);
  EXPECT_EQ(Pixel(231, 76), 0);
  EXPECT_EQ(Pixel(793, 424), 0);
  EXPECT_EQ(Pixel(375, 108), 4);    // "Are you sure ?"
  EXPECT_EQ(Pixel(285, 172), 1);    // "Press Y ..."
  EXPECT_EQ(Pixel(405, 172), 12);   // its Y in light red
  EXPECT_EQ(Pixel(420, 199), 12);
  EXPECT_EQ(Pixel(425, 172), 15);   // the blank after it
  EXPECT_EQ(Pixel(445, 172), 1);
}

}  // namespace
}  // namespace shell_test
