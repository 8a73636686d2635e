// Every type of PLAYR-A refuses a puzzle in which a square the player fills holds a character
// no key enters: Complete would put it in, but no hand could. Characters shown as they stand
// (punctuation, blanks between words) may differ.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "playr-a/program_a.h"
#include "shell/context/frame_context.h"
#include "shell/engine.h"
#include "support/sample_puzzles.h"

namespace playra_test {
namespace {

struct Edit {
  std::size_t at;
  char to;
};

std::string Edited(std::string record, const std::vector<Edit>& edits) {
  for (const Edit& e : edits) record[e.at] = e.to;
  return record;
}

// Parse as the frame calls it: through the engine row of the type code.
bool Parses(const std::string& typeCode, const std::string& record) {
  const shell::EngineRow* row = shell::FindEngineRow(playra::ProgramA(), typeCode);
  if (row == nullptr) {
    ADD_FAILURE() << "no engine for " << typeCode;
    return false;
  }
  shell::FrameContext ctx;
  ctx.program = &playra::ProgramA();
  ctx.typeCode = typeCode;
  ctx.cellWidth = row->cellWidth;
  return row->make(ctx)->Parse(record);
}

// Falling Phrase: the full stop goes while the leading blanks are trimmed, so the character
// after it is never examined and stays in the grid (its box at byte 4).
std::string FallingPhrase() {
  std::string quotation = "  A.ZB";
  std::string field = "AZB0";
  quotation.resize(250, ' ');
  field.resize(250, ' ');
  return quotation + field;
}

TEST(RecordKeys, ASquareToFillThatNoKeyEntersIsRefused) {
  const struct {
    std::string typeCode;
    std::string record;
    std::size_t square;       // a byte of a square the player fills
    bool digits;              // the square takes digits, else letters
    std::vector<Edit> shown;  // shown characters changed as a puzzle may have them
  } cases[] = {
      {"03", FallingPhrase(), 4, false, {{3, ','}}},
      // Coded Items: item 1's solution; the hyphen of item 12 and its cipher.
      {"09", playra_test::SampleRecord("098TOOLS.PUZ"), 65, false, {{945, '/'}, {961, '/'}}},
      // Cipher Quote: the solution's K; the comma and its cipher.
      {"10", playra_test::SampleRecord("103TIDES.PUZ"), 2, false, {{25, ';'}, {275, ';'}}},
      // Letter arithmetic: the letter of digit 3.
      {"11", playra_test::SampleRecord("113LQ001.PUZ"), 3, false, {}},
      {"29", playra_test::SampleRecord("294LP001.PUZ"), 3, false, {}},
      {"30", playra_test::SampleRecord("302LS001.PUZ"), 3, false, {}},
      {"31", playra_test::SampleRecord("313LD001.PUZ"), 3, false, {}},
      // Clue Digits: the digit of letter B.
      {"18", playra_test::SampleRecord("182CD001.PUZ"), 3, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typeCode);
    const char answer = c.record.at(c.square);
    ASSERT_TRUE(c.digits ? answer >= '1' && answer <= '9' : answer >= 'A' && answer <= 'Z');
    EXPECT_TRUE(Parses(c.typeCode, c.record));
    EXPECT_TRUE(Parses(c.typeCode, Edited(c.record, c.shown)));

    const char small = static_cast<char>(c.digits ? 'a' : answer + 32);
    const char other = c.digits ? 'A' : '7';  // a letter in a digit answer, a digit in a letter one
    for (const char spoilt : {small, other, '\x01', '\xB0', '\0'}) {
      EXPECT_FALSE(Parses(c.typeCode, Edited(c.record, {{c.square, spoilt}})))
          << "byte " << static_cast<int>(static_cast<unsigned char>(spoilt));
    }
  }
}

}  // namespace
}  // namespace playra_test
