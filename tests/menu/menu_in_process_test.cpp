// The main menu run in process on the headless machine: which types it offers, what it shows,
// and what it starts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "lib/keyboard.h"
#include "menu/main_menu.h"
#include "menu/puzzle_types.h"
#include "menu_fixture.h"
#include "platform/machine.h"
#include "shell/context/suite_keys.h"

namespace {

namespace fs = std::filesystem;

// Runs the menu in process and checks which types it lists, what it draws on each row and what it
// starts.
class MainMenu : public ::testing::Test {
 protected:
  // Every test runs inside the play directory, so the menu lists that directory's files; TearDown
  // goes back to the old directory so that later tests are not affected.
  void SetUp() override {
    old_ = fs::current_path();
    fs::current_path(dirs_.play());
  }
  void TearDown() override { fs::current_path(old_); }

  void Boot(std::string_view script) {
    // The program directory is handed to the boot; the solving programs are looked for there, and
    // a copy in the play directory is not used.
    platform::machine().BootInProcess(script, "", dirs_.bin().string());
  }

  // Boots with an empty script and loads the shell configuration before FindPuzzleTypes, so the
  // codes come back in the order the menu would list them.
  std::vector<std::string> Codes() {
    Boot("");
    shell::ShellConfig config;
    shell::LoadShellConfig(config);
    std::vector<std::string> codes;
    for (const menu::MenuType& t : menu::FindPuzzleTypes(config)) codes.push_back(t.code);
    return codes;
  }

  // Runs the menu with the key script; the end of the run: a return (status only) or a
  // hand-over (program and tail) or a script that ran out (status 3).
  platform::ProgramEnd Run(std::string_view script) {
    Boot(script);
    try {
      // A normal return from RunMainMenu becomes a ProgramEnd with an empty program and tail, so
      // every way a run can end is checked the same way.
      return platform::ProgramEnd{menu::RunMainMenu(), "", ""};
    } catch (const platform::ProgramEnd& end) {
      return end;
    }
  }

  // Reads all kTextCols cells of a one-based row as text.
  static std::string Row(int row) {
    std::string text;
    for (int col = 0; col < platform::kTextCols; ++col) {
      text.push_back(static_cast<char>(platform::machine().Text(row - 1, col).ch));
    }
    return text;
  }
  static bool RowHas(int row, const std::string& text) {
    return Row(row).find(text) != std::string::npos;
  }
  // Gives the attribute of the cell where the text starts on the row, or -1 if the row does not
  // hold it; this is how the highlighted entry is told from the others.
  static int AttrAt(int row, const std::string& text) {
    const std::size_t col = Row(row).find(text);
    return col == std::string::npos
               ? -1
               : platform::machine().Text(row - 1, static_cast<int>(col)).attr;
  }

  menutest::MenuDirs dirs_;
  fs::path old_;
};

TEST_F(MainMenu, OffersEachServedTypeOfThePuzzleAndSaveFilesOnceByName) {
  // The .PUZ and .SAV files of type 03 give a single entry. Type 10 is listed from a save file
  // alone, and "06abc.puz" counts despite lower case and a short name.
  dirs_.AddPuzzles({"03100001.PUZ", "03100001.SAV", "10600002.SAV", "12100001.PUZ",
                    "23100001.PUZ", "06abc.puz",
                    // no type, no program, no digits, not .PUZ/.SAV, not 8.3, too short
                    "15100001.PUZ", "45100001.PUZ", "00100001.PUZ", "AB100001.PUZ",
                    "09100001.TXT", "071234567.PUZ", "2.PUZ"});
  // A directory and a symbolic link named like puzzle files; types 13 and 14 are missing from the
  // result, so neither counts.
  fs::create_directory(dirs_.play() / "13DIR.PUZ");
  testsupport::WriteFileBytes(dirs_.play() / "target", "");
  fs::create_symlink(dirs_.play() / "target", dirs_.play() / "14LINK.PUZ");

  // Cipher Quote, Falling Phrase, Step Scrambles, Ten Frames (12, then 23).
  EXPECT_EQ(Codes(), (std::vector<std::string>{"10", "03", "06", "12", "23"}));
}

TEST_F(MainMenu, ShowsTitleTypesAndHelpWithTheFirstHighlighted) {
  dirs_.AddPuzzles({"03100001.PUZ", "10100001.PUZ"});
  // With an empty script the menu draws once and then the script runs out (status 3), leaving the
  // first screen to inspect.
  const auto end = Run("");
  EXPECT_EQ(end.status, 3);
  EXPECT_TRUE(RowHas(menu::kTitleRow, "PLAYR Puzzle Suite"));
  EXPECT_TRUE(RowHas(menu::kListTopRow, "10  Cipher Quote"));
  EXPECT_TRUE(RowHas(menu::kListTopRow + 1, "03  Falling Phrase"));
  EXPECT_EQ(AttrAt(menu::kListTopRow, "Cipher Quote"), menu::kAttrCurrent);
  EXPECT_EQ(AttrAt(menu::kListTopRow + 1, "Falling Phrase"), menu::kAttrEntry);
  EXPECT_TRUE(RowHas(menu::kHelpRow, "Up/Down choose, Enter start, Esc leave"));
  EXPECT_EQ(Row(menu::kMessageRow), std::string(80, ' '));
}

TEST_F(MainMenu, EnterStartsTheServingProgramWithTypeCodeAndLaunchToken) {
  dirs_.AddPuzzles({"03100001.PUZ", "10100001.PUZ", "06100001.PUZ"});
  dirs_.AddStub(dirs_.bin(), "PLAYR-A.EXE");
  // Down moves from Cipher Quote (10) to Falling Phrase (03), and Enter hands over to PLAYR-A.EXE
  // with the type code followed by the launch token.
  const auto end = Run("Down Enter");
  EXPECT_EQ(end.status, 0);
  EXPECT_EQ(end.program, "PLAYR-A.EXE");
  EXPECT_EQ(end.tail, "03" + std::string(shell::keys::kLaunchToken));
}

// A program file that is there but cannot be run, or is there only under a name the start
// would not use, is told on the message row; the menu goes on and still starts what it can.
TEST_F(MainMenu, ProgramThatCannotBeStartedIsToldAndTheMenuStays) {
  struct Case {
    const char* file;
    bool executable;
    const char* line;
  };
  const Case cases[] = {
      {"PLAYR-B.EXE", false, "The solving module PLAYR-B.EXE cannot be started"},
      {"playr-b.exe", true, "The solving module PLAYR-B.EXE cannot be located"},
  };
  dirs_.AddPuzzles({"03100001.PUZ", "06100001.PUZ"});
  dirs_.AddStub(dirs_.bin(), "PLAYR-A.EXE");
  // Each case adds its own file beside PLAYR-A.EXE and removes it at the end of the loop, so the
  // second case sees only its own file. The lower-case file is reported as not located.
  for (const Case& c : cases) {
    dirs_.AddStub(dirs_.bin(), c.file);
    if (!c.executable) {
      std::filesystem::permissions(dirs_.bin() / c.file,
                                   std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    // Down selects Step Scrambles (06), served by PLAYR-B.EXE; status 3 and no program show that
    // the menu went on reading keys.
    auto end = Run("Down Enter");
    EXPECT_EQ(end.status, 3) << c.file;  // still reading keys
    EXPECT_EQ(end.program, "") << c.file;
    EXPECT_TRUE(RowHas(menu::kMessageRow, c.line)) << c.file << ": " << Row(menu::kMessageRow);
    // After the failed start, Up returns to Falling Phrase, whose program PLAYR-A.EXE does start.
    end = Run("Down Enter Up Enter");
    EXPECT_EQ(end.program, "PLAYR-A.EXE") << c.file;
    std::filesystem::remove(dirs_.bin() / c.file);
  }
}

TEST_F(MainMenu, MissingProgramIsToldAndTheMenuStays) {
  dirs_.AddPuzzles({"03100001.PUZ", "06100001.PUZ"});
  dirs_.AddStub(dirs_.bin(), "PLAYR-A.EXE");
  // A program planted in the current directory is never taken.
  dirs_.AddStub(dirs_.play(), "PLAYR-B.EXE");

  auto end = Run("Down Enter");  // Step Scrambles
  EXPECT_EQ(end.status, 3);
  EXPECT_EQ(end.program, "");
  EXPECT_TRUE(RowHas(menu::kMessageRow, "The solving module PLAYR-B.EXE cannot be located"));
  EXPECT_TRUE(RowHas(menu::kTitleRow, "PLAYR Puzzle Suite"));
  // The highlight stays on Step Scrambles after the failed start.
  EXPECT_EQ(AttrAt(menu::kListTopRow + 1, "Step Scrambles"), menu::kAttrCurrent);

  // The next key clears the line; the menu still starts what is there.
  end = Run("Down Enter Up");
  // Up is enough to clear the message row, and the run still ends only because the script runs
  // out.
  EXPECT_EQ(end.status, 3);
  EXPECT_EQ(Row(menu::kMessageRow), std::string(80, ' '));
  end = Run("Down Enter Up Enter");
  EXPECT_EQ(end.program, "PLAYR-A.EXE");
}

TEST_F(MainMenu, NoPuzzlesSaysSoAndOnlyEscLeaves) {
  // Type 15 is not served and README.TXT is not a puzzle name, so the list is empty; Enter, the
  // arrows and Home do nothing here.
  dirs_.AddPuzzles({"15100001.PUZ", "README.TXT"});
  dirs_.AddStub(dirs_.bin(), "PLAYR-A.EXE");
  auto end = Run("Enter Down Up Home");
  EXPECT_EQ(end.status, 3);
  EXPECT_EQ(end.program, "");
  EXPECT_TRUE(RowHas(menu::kListTopRow, "No puzzles found in this directory"));
  EXPECT_TRUE(RowHas(menu::kHelpRow, "Esc leave"));

  end = Run("Enter Esc");
  EXPECT_EQ(end.status, 0);
  EXPECT_EQ(end.program, "");
}

TEST_F(MainMenu, EscLeavesWithStatus0AndTheCursorShown) {
  dirs_.AddPuzzles({"03100001.PUZ"});
  dirs_.AddStub(dirs_.bin(), "PLAYR-A.EXE");
  // Status 0 with no program, and the cursor hidden while the menu ran is shown again on leaving.
  const auto end = Run("Down Esc");
  EXPECT_EQ(end.status, 0);
  EXPECT_EQ(end.program, "");
  EXPECT_TRUE(platform::machine().CursorVisible());
}

TEST_F(MainMenu, LongListScrollsToKeepTheHighlightVisible) {
  std::vector<std::string> names;
  // Codes 01 to 31, each written as two digits.
  for (int n = 1; n <= 31; ++n) {
    std::string name = n < 10 ? "0" : "";
    name += std::to_string(n);
    names.push_back(name + "100001.PUZ");
  }
  dirs_.AddPuzzles(names);  // the 30 served types (15 is not listed)
  dirs_.AddStub(dirs_.bin(), "PLAYR-A.EXE");

  // End jumps to the last entry, which sits on the window's last row, and "more above" appears on
  // the row above the list.
  Run("End");
  const int last = menu::kListTopRow + menu::kListRows - 1;
  EXPECT_EQ(AttrAt(last, "Wraparound Letter Hunt"), menu::kAttrCurrent);
  EXPECT_TRUE(RowHas(menu::kListTopRow - 1, "more above"));
  EXPECT_FALSE(RowHas(menu::kListTopRow + menu::kListRows, "more below"));

  // Home brings the first entry back to the top row, and "more below" appears on the row under the
  // list.
  Run("End Home");
  EXPECT_EQ(AttrAt(menu::kListTopRow, "Bent Letter Hunt"), menu::kAttrCurrent);
  EXPECT_TRUE(RowHas(menu::kListTopRow + menu::kListRows, "more below"));
  EXPECT_FALSE(RowHas(menu::kListTopRow - 1, "more above"));

  // Down past the window's last row scrolls; Enter starts the type under the highlight
  // (the 18th by name: Letter Product).
  std::string script;
  // Seventeen Downs from the first entry reach the 18th, and the window scrolls so that entry sits
  // on the last visible row; its type code is 29.
  for (int i = 0; i < 17; ++i) script += "Down ";
  auto end = Run(script);
  EXPECT_EQ(AttrAt(last, "Letter Product"), menu::kAttrCurrent);
  EXPECT_TRUE(RowHas(menu::kListTopRow - 1, "more above"));
  end = Run(script + "Enter");
  EXPECT_EQ(end.program, "PLAYR-A.EXE");
  EXPECT_EQ(end.tail, "29" + std::string(shell::keys::kLaunchToken));
}

TEST(MenuSelection, MovesWithoutWrappingAndScrollsTheWindow) {
  struct Case {
    int count, current, top, key;
    int wantCurrent, wantTop;
  };
  const int rows = menu::kListRows;
  // Up at the first entry and Down at the last stay put. Down from row rows-1 moves current to
  // rows and scrolls top to 1. End on 30 entries gives current 29 and top 30 - rows, and PgDn from
  // 3 moves current by rows and sets top to 4, so the highlight sits on the window's last row.
  // PgDn from 25 stops at 29.
  const Case cases[] = {
      {5, 0, 0, lib::kKeyUp, 0, 0},
      {5, 4, 0, lib::kKeyDown, 4, 0},
      {5, 1, 0, lib::kKeyDown, 2, 0},
      {30, rows - 1, 0, lib::kKeyDown, rows, 1},
      {30, rows, 1, lib::kKeyUp, rows - 1, 1},
      {30, 1, 1, lib::kKeyUp, 0, 0},
      {30, 0, 0, lib::kKeyEnd, 29, 30 - rows},
      {30, 29, 30 - rows, lib::kKeyHome, 0, 0},
      {30, 3, 0, lib::kKeyPgDn, 3 + rows, 3 + 1},
      {30, 25, 15, lib::kKeyPgDn, 29, 15},
      {30, 5, 0, lib::kKeyPgUp, 0, 0},
  };
  for (const Case& c : cases) {
    menu::MenuView view{c.current, c.top};
    // A movement key reports true even when nothing moves, as with Up at entry 0.
    EXPECT_TRUE(menu::MoveSelection(view, c.key, c.count));
    EXPECT_EQ(view.current, c.wantCurrent) << c.current << " key " << c.key;
    EXPECT_EQ(view.top, c.wantTop) << c.current << " key " << c.key;
  }
  menu::MenuView view{2, 0};
  // Return is not a movement key, and with no entries even Down returns false; in both cases the
  // view stays as it was.
  EXPECT_FALSE(menu::MoveSelection(view, lib::kKeyReturn, 5));
  EXPECT_FALSE(menu::MoveSelection(view, lib::kKeyDown, 0));
  EXPECT_EQ(view.current, 2);
}

}  // namespace
