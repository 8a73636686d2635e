// PLAYR-F run in process from its command tail in a play directory: the .SAV bytes, the
// restart from a save, a short save ignored, both files deleted when solved, the banner, and
// a puzzle that cannot be played refused.
#include <gtest/gtest.h>

#include "hunt_play_dir.h"
#include "hunt_records.h"
#include "lib/gfx/colours.h"
#include "playr-f/letter_hunt/hunt_layout.h"
#include "support/screen_probe.h"

namespace playrf_test {
namespace {

using namespace playrf;
using playra_test::CountColour;
using playra_test::PlayDir;

// The first two characters are the type code, so this name serves type 14 as it stands.
const std::string kName = "143SMALL";

class HuntFiles : public ::testing::Test {
 protected:
  void Write(const HuntDraft& draft) {
    draft_ = draft;
    // For any other type the code is swapped in: type 27 writes 273SMALL. This is the same name
    // Name() builds, so the .PUZ and .SAV paths agree.
    dir.WritePuzzle(kName.substr(0, 2) == draft.type ? kName : draft.type + kName.substr(2), MakeHuntRecord(draft));
  }
  std::string Name() const { return draft_.type + kName.substr(2); }
  // Empty when no .SAV exists, so a deleted save reads as an empty string.
  std::string Save() { return PlayDir::ReadFile(dir.play() / (Name() + ".SAV")).value_or(""); }
  int LetterPixels(int r, int c, int colour) {
    // The layout is rebuilt from the draft Write stored, so Write must come first. The probe box
    // runs 15 pixels right and 23 down from the letter's corner.
    const HuntLayout l = LayOutHunt(ParsedHunt(draft_));
    return CountColour(l.LetterX(c), l.LetterY(r), l.LetterX(c) + 15, l.LetterY(r) + 23, colour);
  }
  HuntPlayDir dir;
  HuntDraft draft_;
};

TEST_F(HuntFiles, SaveHoldsTheFoundWordAndNotTheMarkingInProgress) {
  Write(SmallHunt());
  // CAT is marked and checked, then a marking of two cells down column 1 is still open when F2
  // saves.
  const auto end = dir.RunF("Enter Right Right Enter Down Enter Down F2", "14");
  EXPECT_EQ(end.status, 3);
  const std::string save = Save();
  ASSERT_EQ(save.size(), 4980u);
  EXPECT_EQ(save.substr(0, 2970), std::string(2970, ' '));
  // The 59-byte working rows start at 2970; row 1 holds the letters of the found CAT.
  EXPECT_EQ(save.substr(2970, 59), Padded("CAT", 59));
  EXPECT_EQ(save.substr(2970 + 59, 59), std::string(59, ' ')) << "the marking is not saved";
  // Two characters per word from 4740: word 1 is found as " 6", and the other four are open as
  // "15".
  EXPECT_EQ(save.substr(4740, 240), Padded(" 615151515", 240));
}

TEST_F(HuntFiles, RestartBringsBackTheSaveAndAShortSaveIsIgnored) {
  Write(SmallHunt());
  std::string save(4980, ' ');
  // LION is written into working row 4, and its status is set to " 6" as the fifth word's.
  save.replace(2970 + 59 * 3, 4, "LION");
  save.replace(4740, 10, "1515151515");
  save.replace(4748, 2, " 6");
  dir.WriteSave(Name(), save);
  dir.RunF("F5", "14");
  EXPECT_GT(LetterPixels(4, 1, lib::colour::kLightRed), 0) << "LION red from the save";

  // One byte short of 4980, the whole save is passed over, not just its last field.
  dir.WriteSave(Name(), save.substr(0, 4979));
  dir.RunF("F5", "14");
  EXPECT_EQ(LetterPixels(4, 1, lib::colour::kLightRed), 0) << "a short save is ignored";
}

TEST_F(HuntFiles, SolvingDeletesBothFilesAndShowsTheBanner) {
  HuntDraft draft = SmallHunt();
  draft.words = {"CAT"};
  draft.starts = {{1, 1}};
  Write(draft);
  // A blank save sits beside the puzzle, so the test sees that solving removes it too.
  dir.WriteSave(Name(), std::string(4980, ' '));
  const auto end = dir.RunF("Enter Right Right Enter", "14");
  EXPECT_EQ(end.status, 3);  // the solved state waits for a key
  EXPECT_FALSE(dir.Exists(Name() + ".PUZ"));
  EXPECT_FALSE(dir.Exists(Name() + ".SAV"));
  EXPECT_EQ(playra_test::Pixel(3, 730), lib::colour::kGreen) << "the bottom bar";
  EXPECT_GT(CountColour(0, 725, 1023, 767, lib::colour::kYellow), 0) << "the banner text";
}

TEST_F(HuntFiles, SolvedStateIgnoresSaveRestartAndMovesButShowsHelp) {
  HuntDraft draft = SmallHunt("27");
  draft.shown = {"TCA"};
  draft.words = {"CAT"};
  draft.starts = {{1, 1}};
  Write(draft);
  // After CAT solves the only word, save, restart, a move and the menu follow, and none of them
  // brings a .SAV back.
  dir.RunF("Enter Right Right Enter F2 F5 Right F10 Enter F1 F1", "27");
  EXPECT_FALSE(dir.Exists(Name() + ".SAV"));
  EXPECT_FALSE(dir.Exists(Name() + ".PUZ"));
  EXPECT_EQ(playra_test::Pixel(3, 730), lib::colour::kGreen) << "the banner after help";
}

TEST_F(HuntFiles, APuzzleWithoutWordsIsRefusedAndTheProgramLeaves) {
  HuntDraft draft = SmallHunt();
  draft.words = {};
  Write(draft);
  const auto end = dir.RunF("x", "14");
  EXPECT_NE(end.program.find("CPU.EXE"), std::string::npos) << "back to the menu after the message";
  EXPECT_TRUE(dir.Exists(Name() + ".PUZ"));
}

TEST_F(HuntFiles, AWordThatCanNeverBeMarkedIsRefusedAndTheProgramLeaves) {
  HuntDraft draft = SmallHunt();
  // "1 2 3" holds no letter A to Z, so it could never be marked.
  draft.words = {"CAT", "1 2 3"};
  Write(draft);
  const auto end = dir.RunF("x", "14");
  EXPECT_NE(end.program.find("CPU.EXE"), std::string::npos) << "back to the menu after the message";
  EXPECT_TRUE(dir.Exists(Name() + ".PUZ"));
}

TEST_F(HuntFiles, TypesOfOtherProgramsReturnAtOnce) {
  Write(SmallHunt());
  // These type codes are not served by PLAYR-F.
  for (const char* type : {"15", "07"}) {
    const auto end = dir.RunF("", type);
    EXPECT_NE(end.program.find("CPU.EXE"), std::string::npos) << type;
  }
}

}  // namespace
}  // namespace playrf_test
