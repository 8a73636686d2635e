// A sample whose answer holds a character no key types is refused by every engine of PLAYR-B,
// while what the player only sees (clues, givens, unused bytes) may hold anything.
#include <gtest/gtest.h>

#include <string>

#include "playr-b/letter_morphs/letter_morphs_play.h"
#include "playr-b/step_scrambles/step_scrambles_play.h"
#include "playr-b/ten_frames/ten_frames_play.h"
#include "shell/context/frame_context.h"
#include "support/sample_puzzles.h"

namespace playrb_test {
namespace {

bool Parses(const shell::EngineRow& row, const std::string& record) {
  return row.make(shell::FrameContext{})->Parse(record);
}

struct Case {
  const char* sample;
  const shell::EngineRow* row;
  std::size_t square;  // a letter inside a word the player fills
  char letter;         // what it holds
  std::size_t shown;   // where `kShownJunk` may go: bytes the player never enters
};

const Case kCases[] = {
    {"062SEASK.PUZ", &playrb::kStepScramblesRow, 153, 'A', 152 + 8},  // TAPE; its unused bytes
    {"172COLDS.PUZ", &playrb::kLetterMorphsRow, 17, 'O', 0},          // WORD; the given COLD
    {"122FRAME.PUZ", &playrb::kTenFramesRow, 20, 'O', 40},  // strike SUNFLOWER; after the spares
    {"234STRKE.PUZ", &playrb::kTenFramesRow, 33, 'O', 42},  // spare HOPPER; after the spares
};

TEST(SquareKeysB, AnAnswerLetterNoKeyTypesIsRefused) {
  for (const Case& c : kCases) {
    const std::string record = playra_test::SampleRecord(c.sample);
    ASSERT_GT(record.size(), c.square) << c.sample;
    ASSERT_EQ(record[c.square], c.letter) << c.sample;
    EXPECT_TRUE(Parses(*c.row, record)) << c.sample;
    const char small = static_cast<char>(c.letter + 32);
    for (const char spoil : {small, '0', '\x01', '\x95', '\0'}) {
      std::string spoilt = record;
      spoilt[c.square] = spoil;
      EXPECT_FALSE(Parses(*c.row, spoilt))
          << c.sample << " with byte " << static_cast<int>(static_cast<unsigned char>(spoil));
    }
  }
}

TEST(SquareKeysB, ShownCharactersMayHoldAnything) {
  const std::string kShownJunk("a0\x01\x95", 4);
  for (const Case& c : kCases) {
    std::string record = playra_test::SampleRecord(c.sample);
    ASSERT_GE(record.size(), c.shown + kShownJunk.size()) << c.sample;
    record.replace(c.shown, kShownJunk.size(), kShownJunk);
    EXPECT_TRUE(Parses(*c.row, record)) << c.sample;
  }
}

}  // namespace
}  // namespace playrb_test
