/*
 * Tests the puzzle-type selection. The tests cover the list of types built from puzzle and
 * saved-game files, switching to a type served by the same program, handing over to another
 * program with the code and launch token, and the text-screen lines shown when a module can't be
 * found. Each test writes files with Touch and boots with a key script through Select. It then
 * checks the code Select returns, or the ProgramEnd that HandOver catches.
 */
#include <string>
#include <vector>

#include "lib/gfx/gfx_state.h"
#include "shell/handover/handover.h"
#include "shell/context/suite_keys.h"
#include "shell/selection/type_select.h"
#include "support/shell_fixture.h"

namespace shell_test {
namespace {

class TypeSelectTest : public SelectionListTest {
 protected:
  // The code goes in by value and comes back as SelectPuzzleType left it, so an unchanged result
  // means the selection switched nothing within the program.
  std::string Select(std::string_view script, std::string typeCode) {
    Boot(script);
    shell::SelectPuzzleType(typeCode, font_, config_);
    return typeCode;
  }

  // The hand-over the selection ends with, or an empty ProgramEnd when it returned.
  platform::ProgramEnd HandOver(std::string_view script, std::string typeCode) {
    try {
      Select(script, std::move(typeCode));
    } catch (const platform::ProgramEnd& end) {
      return end;
    }
    return {-1, "", ""};
  }

};

TEST_F(TypeSelectTest, ListsTypesByNameThenCode) {
  // Of these, only codes 07, 12, 14, 15 and 23 come out. Type 09, with only a .TXT, is dropped,
  // and so are the codes AB, 00 and 1A.
  Touch({"23100001.PUZ", "12100001.SAV", "07100001.PUZ", "14100001.SAV", "07200002.SAV",
         "AB100001.PUZ", "00100001.PUZ", "1A100001.PUZ", "15100001.PUZ", "09100001.TXT"});
  Boot("");
  const std::vector<shell::TypeEntry> entries = shell::ListPuzzleTypes(config_);
  std::vector<std::string> rows;
  for (const auto& e : entries) rows.push_back(e.code + ":" + e.name);
  // Types 12 and 23 share the name Ten Frames, so the code breaks the tie, and type 15's blank
  // name sorts ahead of every other name.
  EXPECT_EQ(rows, (std::vector<std::string>{"15:", "07:Drop Lines", "14:Letter Hunt",
                                            "12:Ten Frames", "23:Ten Frames"}));
}

TEST_F(TypeSelectTest, NoTypeOrOnlyTheCurrentTypeChangesNothing) {
  EXPECT_EQ(Select("", "07"), "07");
  Touch({"07100001.PUZ", "07200002.SAV"});
  EXPECT_EQ(Select("", "07"), "07");
}

TEST_F(TypeSelectTest, SameProgramChangesTheCodeAndReturns) {
  Touch({"01100001.PUZ", "02100001.PUZ", "04100001.PUZ"});
  // Block Totals, Fit-In Digits, Fit-In Words: all of program D.
  EXPECT_EQ(Select("F Enter", "01"), "04");
  EXPECT_EQ(Select("f F Enter", "01"), "02");
  EXPECT_EQ(Select("F F F Enter", "01"), "04");
  EXPECT_EQ(Select("Z Enter", "02"), "01");  // no name begins with Z: the highlight stays
  // Four Downs over three entries end on 02, not 04, so the highlight does not stop at the last
  // entry.
  EXPECT_EQ(Select("Down Down Down Down Enter", "01"), "02");
  EXPECT_EQ(Select("Up Enter", "02"), "01");
  EXPECT_EQ(Select("End Esc", "01"), "01");
  EXPECT_EQ(lib::GfxGetState().advance, 10);
}

TEST_F(TypeSelectTest, TypeWithoutProgramKeepsTheCode) {
  Touch({"15100001.PUZ", "07100001.PUZ"});
  // The blank name of type 15 sorts first.
  EXPECT_EQ(Select("Enter", "07"), "07");
}

TEST_F(TypeSelectTest, OtherProgramTakesOverWithCodeAndLaunchToken) {
  Touch({"07100001.PUZ", "03100001.PUZ"});
  WriteFile(own_ / "PLAYR-E.EXE", "program");
  // Another program's type ends the selection with a ProgramEnd naming that program, after the
  // screen is put back to text mode with the cursor shown.
  const platform::ProgramEnd end = HandOver("Enter", "03");
  EXPECT_EQ(end.program, "PLAYR-E.EXE");
  EXPECT_EQ(end.tail, "07" + std::string(shell::keys::kLaunchToken));
  EXPECT_EQ(platform::machine().BiosMode(), platform::kModeText);
  EXPECT_EQ(platform::machine().PaletteRegister(6), 38);
  EXPECT_EQ(platform::machine().PaletteRegister(8), 56);
  EXPECT_TRUE(platform::machine().CursorVisible());
}

TEST_F(TypeSelectTest, MissingProgramEndsWithItsLine) {
  Touch({"07100001.PUZ"});
  // A program file in the current directory does not count.
  WriteFile(play_ / "PLAYR-E.EXE", "planted");
  testing::internal::CaptureStderr();
  const platform::ProgramEnd end = HandOver("", "03");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(end.program, "");
  EXPECT_NE(end.status, 0);
  const std::string line = "The solving module PLAYR-E.EXE cannot be located";
  EXPECT_EQ(TextRow(12).substr(16, line.size()), line);
  EXPECT_EQ(TextRow(12).substr(0, 16), std::string(16, ' '));
  EXPECT_EQ(platform::machine().Text(11, 16).attr, 12);
  EXPECT_EQ(platform::machine().CursorRow(), 21);
  EXPECT_EQ(platform::machine().CursorCol(), 0);
  EXPECT_NE(err.find(line), std::string::npos);
}

TEST_F(TypeSelectTest, LettersOutsideAToFNameNoProgram) {
  std::string block = shell::BuildConfigBlock();
  // The letter map holds one letter per type, so type 07 sits six places in; a Z there leaves 07
  // with no program even though PLAYR-Z.EXE exists.
  block[shell::kProgramLetterMapOffset + 6] = 'Z';  // type 07
  shell::ParseShellConfig(block, config_);
  Touch({"07100001.PUZ", "03100001.PUZ"});
  WriteFile(own_ / "PLAYR-Z.EXE", "program");
  EXPECT_EQ(Select("Enter", "03"), "03");
}

TEST_F(TypeSelectTest, MainProgramLineOnTheTextScreen) {
  Boot("");
  testing::internal::CaptureStderr();
  EXPECT_THROW(shell::FailMissingMainProgram(), platform::ProgramEnd);
  const std::string err = testing::internal::GetCapturedStderr();
  const std::string line = "The main program module, CPU.EXE, cannot be located";
  EXPECT_EQ(TextRow(12).substr(15, line.size()), line);
  EXPECT_EQ(platform::machine().Text(11, 15).attr, 12);
  EXPECT_EQ(platform::machine().Text(11, 14).ch, ' ');
  EXPECT_EQ(err, line + "\n");
}

}  // namespace
}  // namespace shell_test
