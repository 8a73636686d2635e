/*
 * Puts Clue Digits into the shell's engine table. ClueDigitsEngine turns a type 18 record into the
 * puzzle, its clue layout, the help grid and the grid's layout, and draws the screen. It sets
 * DigitEngine so that the answer cursor wraps to the answer row's first cell. kClueDigitsRow
 * registers the engine for code 18 with the record size and a 32-pixel cell.
 */
#include "playr-a/digits/clue_digits_play.h"

#include "playr-a/digits/clue_digits_draw.h"
#include "playr-a/digits/clue_digits_rules.h"
#include "playr-a/digits/digit_help_grid_play.h"

namespace playra {

namespace {

using shell::FrameContext;

class ClueDigitsEngine final : public DigitEngine {
 public:
  ClueDigitsEngine() : DigitEngine(AnswerWrap::kFirstAnswerCell, kRecordSize18) {}

  // The order of steps matters: the clue layout needs the parsed puzzle, and GridLayout18 needs
  // the clue layout. On a fault, none of the members change.
  bool Parse(const std::string& record) override {
    if (ParsePuzzle18(record, puzzle_) != RecordFault18::kNone) return false;
    clueLayout_ = ComputeLayout18(puzzle_);
    grid_ = MakeGrid18(puzzle_);
    layout_ = GridLayout18(clueLayout_);
    return true;
  }

  void Draw(FrameContext& ctx) override {
    // The layout may have shrunk the cell below the 32 pixels of the table row.
    ctx.cellWidth = clueLayout_.cellWidth;
    shell::SelectFontB(ctx);
    DrawClueScreen(puzzle_, clueLayout_, grid_);
    // The cursor starts on the first cell of the answer row.
    cursor_ = grid_.AnswerRowStart();
  }

 private:
  // The clues never change: only the grid is drawn again.
  void Redraw(FrameContext&) override { DrawHelpGrid(grid_, layout_); }
  std::string_view SavedAnswer(std::string_view record2) const override {
    return SavedAnswer18(record2);
  }
  void PackAnswer(std::string& record2) const override { PackSave18(grid_, record2); }

  CluePuzzle puzzle_;
  ClueLayout clueLayout_;
};

}  // namespace

const shell::EngineRow kClueDigitsRow{
    .typeCodes = "18",
    .recordSize = kRecordSize18,
    .cellWidth = 32,
    .make = &shell::MakeEngine<ClueDigitsEngine>,
    .options = {},
};

}  // namespace playra
