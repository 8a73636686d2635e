// The dialogs over PLAYR-B's engines (help, the command menu, the Complete box) give the engine
// its screen and its drawing state back: a letter typed after one is drawn as it is without it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "playr-b/play_b.h"
#include "playr-b/records_b.h"

namespace playrb_test {
namespace {

std::vector<std::uint8_t> Screen() {
  const std::uint8_t* pixels = platform::machine().Pixels();
  return {pixels, pixels + platform::kScreenWidth * platform::kScreenHeight};
}

int Differing(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
  return n;
}

TEST(PlayrBDialogs, TypingAfterADialogDrawsAsWithoutIt) {
  const struct {
    const char* code;
    const char* name;
    std::string record;
    const char* before;  // keys before the dialog
    const char* after;   // keys after it: they draw in the engine's font and advance
  } engines[] = {
      {"06", "067STEMS", StemEnds06(), "p", "i Left"},  // FontB, advance 8, in edit mode
      {"12", "122FRAME", MakeRecord12(NineLetterFrames()), "s", "u n"},  // FontB, advance 11
      {"17", "172COLDS", MakeRecord17({"COLD", "CORD", "WORD", "WARD", "WARM"}), "c", "o r"},
  };
  const char* dialogs[] = {"F1 F1", "F1 Down PgDn Esc", "F10 Esc", "A-M Esc", "F6 n", "F6 Esc"};
  for (const auto& e : engines) {
    PlayDir plain;
    plain.WritePuzzle(e.name, e.record);
    ASSERT_EQ(RunB(plain, e.code, std::string(e.before) + " " + e.after).status, 3);
    const std::vector<std::uint8_t> expected = Screen();
    for (const char* dialog : dialogs) {
      PlayDir dir;
      dir.WritePuzzle(e.name, e.record);
      const std::string script = std::string(e.before) + " " + dialog + " " + e.after;
      ASSERT_EQ(RunB(dir, e.code, script).status, 3);
      EXPECT_EQ(Differing(Screen(), expected), 0) << "type " << e.code << " after " << dialog;
    }
  }
}

}  // namespace
}  // namespace playrb_test
