/*
 * Plays the letter-arithmetic types on the shared digit engine. Parse maps the type code to a
 * kind, unpacks the record and builds the problem layout, the help grid and its layout. Draw
 * paints the fixed screen, redraws, and then starts the cursor at the answer row. The three
 * overrides tie the shared verbs to this type's drawing and to the ten answer bytes at the start
 * of record 2.
 */
#include "playr-a/digits/letter_arithmetic_play.h"

#include "playr-a/digits/digit_help_grid_play.h"
#include "playr-a/digits/letter_arithmetic_draw.h"
#include "playr-a/digits/letter_arithmetic_rules.h"

namespace playra {

namespace {

using shell::FrameContext;

class LetterArithmeticEngine final : public DigitEngine {
 public:
  explicit LetterArithmeticEngine(const FrameContext& ctx)
      : DigitEngine(AnswerWrap::kFirstGridCell, kRecordSize11), typeCode_(ctx.typeCode) {}

  bool Parse(const std::string& record) override {
    ArithmeticKind kind{};
    if (!KindOfType(typeCode_, kind)) return false;
    // ParsePuzzle11 fills problem_ only on success, so a rejected record leaves the engine as it
    // was.
    if (ParsePuzzle11(record, kind, problem_) != RecordFault11::kNone) return false;
    problemLayout_ = ComputeLayout11(problem_);
    grid_ = MakeGrid11(problem_);
    layout_ = GridLayout11();
    return true;
  }

  void Draw(FrameContext& ctx) override {
    shell::SelectFontA(ctx);
    DrawArithmeticScreen();
    Redraw(ctx);
    // The cursor is placed after the screen is drawn, at the first cell of the answer row.
    cursor_ = grid_.AnswerRowStart();
  }

 private:
  void Redraw(FrameContext&) override { DrawArithmetic(problem_, problemLayout_, grid_, layout_); }
  std::string_view SavedAnswer(std::string_view record2) const override {
    return record2.substr(0, kSolutionLength11);
  }
  void PackAnswer(std::string& record2) const override { PackSave11(grid_, record2); }

  std::string typeCode_;
  ArithmeticProblem problem_;
  ArithmeticLayout problemLayout_;
};

}  // namespace

const shell::EngineRow kLetterArithmeticRow{
    .typeCodes = "11 29 30 31",
    .recordSize = kRecordSize11,
    .cellWidth = kCellWidth11,
    .make = &shell::MakeEngine<LetterArithmeticEngine>,
    .options = {},
};

}  // namespace playra
