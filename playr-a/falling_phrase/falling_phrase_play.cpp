#include "playr-a/falling_phrase/falling_phrase_play.h"

#include <string>

#include "lib/keyboard.h"
#include "shell/ending/solved_banner.h"
#include "shell/stored/square_keys.h"

namespace playra {

namespace {

using shell::FrameContext;
using shell::NextKey;
using shell::Pass;

int RowOf(const Board03& b, int cursor) { return (cursor - 1) / b.cols + 1; }
int ColOf(const Board03& b, int cursor) { return (cursor - 1) % b.cols + 1; }

bool Solved(const Board03& b) { return EvaluateSolved03(b) == shell::SolvedState::kSolved; }

// The letter goes into the box when its column's list holds it; the column is redrawn.
void Place(FallingPhrase& g, std::string& letter, int row, int col) {
  PlaceColumnLetter03(g.board, letter, row, col);
  RedrawColumn03(g.board, g.layout, col);
}

// Give Answer's two steps for one box: the answer from the column's list, else freed from a box
// of this column that holds it wrongly and placed then.
void GiveAnswer(FallingPhrase& g, int row, int col) {
  const char answer = g.board.Answer(row, col);
  std::string letter(1, answer);
  Place(g, letter, row, col);
  if (letter.empty() || Solved(g.board)) return;
  FreeWronglyPlaced03(g.board, answer, col);
  Place(g, letter, row, col);
}

class FallingPhraseEngine final : public shell::Engine {
 public:
  bool Parse(const std::string& record) override {
    return ParsePuzzle03(record, game_.board) == RecordFault03::kNone;
  }
  void ApplySave(const std::string& save) override { ApplySave03(save, game_.board); }
  std::string PackSave() const override { return PackSave03(game_.board); }

  void Draw(FrameContext& ctx) override {
    shell::SelectFontA(ctx);
    game_.layout = DrawBoard03(game_.board, BoardMode::kPlay);
    // Cell 1 may be blocked; the first box that takes a letter is where play starts.
    game_.cursor = FirstOpenCell03(game_.board);
    game_.restingCursor = game_.cursor;
  }

  void ToggleCursor(FrameContext&) override {
    ToggleCursor03(game_.board, game_.layout, game_.cursor);
  }

  // A movement key moves the cursor, and the slide repeats the key that follows it; a slide
  // that finds no box falls back to the box this key was read on. Backspace empties the box it
  // moved to on the next pass, without a key read.
  NextKey Move(FrameContext&, Pass& pass) override {
    if (Open()) game_.restingCursor = game_.cursor;
    const NextKey follows = MoveCursor03(game_.board, pass.key, game_.cursor);
    pass.slideKey = follows.value_or(pass.key);
    if (pass.key == lib::kKeyBackspace) pass.pendingKey = lib::kKeyReturn;
    return follows;
  }
  bool CursorTakesInput() const override { return Open(); }
  void Slide(FrameContext&, Pass& pass) override {
    SlideCursor03(game_.board, pass.slideKey, game_.cursor, game_.restingCursor);
  }

  NextKey Letter(FrameContext&, Pass& pass, char letter) override {
    if (!shell::KeyEnters(shell::kLetterKeys, letter) || !Open()) return shell::kSameKey;
    std::string text(1, letter);
    Place(game_, text, Row(), Col());
    return StepRight(pass);
  }

  NextKey Clear(FrameContext&, Pass& pass) override {
    if (!Open()) return shell::kSameKey;
    pass.changed = !IsEmptySlot(game_.board.Box(Row(), Col()));
    TakeBackLetter03(game_.board, Row(), Col());
    RedrawColumn03(game_.board, game_.layout, Col());
    return pass.key == lib::kKeySpace ? StepRight(pass) : shell::kSameKey;
  }

  // Ask: every column whose letters can only go one way is filled in.
  NextKey Ask(FrameContext&, Pass& pass) override {
    for (int k = 1; k <= game_.board.cols && !Solved(game_.board); ++k) {
      if (!AutoEnterColumn03(game_.board, k)) continue;
      RedrawColumn03(game_.board, game_.layout, k);
      pass.changed = true;
    }
    return shell::kSameKey;
  }

  NextKey Give(FrameContext&, Pass& pass) override {
    if (!Open()) return shell::kSameKey;
    GiveAnswer(game_, Row(), Col());
    return StepRight(pass);
  }

  NextKey Complete(FrameContext&, Pass& pass) override {
    Board03& b = game_.board;
    for (int p = 1; p <= b.CellCount() && !Solved(b); ++p) {
      if (!b.CellBlocked(p)) GiveAnswer(game_, RowOf(b, p), ColOf(b, p));
    }
    pass.changed = true;
    return shell::kSameKey;
  }

  void ShowErrors(FrameContext&) override { ShowErrors03(game_.board, game_.layout); }

  shell::SolvedState Evaluate() const override { return EvaluateSolved03(game_.board); }

  void ShowEnd(FrameContext& ctx) override {
    game_.layout = DrawEndView03(game_.board);
    shell::ShowSolvedBanner(ctx);
  }

  std::string BrokenInvariant() const override {
    const int cells = game_.board.CellCount();
    if (game_.cursor < 1 || game_.cursor > cells) return "the cursor left the board";
    return BrokenBoard03(game_.board);
  }

 private:
  bool Open() const { return !game_.board.CellBlocked(game_.cursor); }
  int Row() const { return RowOf(game_.board, game_.cursor); }
  int Col() const { return ColOf(game_.board, game_.cursor); }

  // After an entry the cursor moves on to the right, and a blocked box there slides on right.
  // An entry is judged even when the list did not hold the letter, so that a full board shows
  // its errors again.
  NextKey StepRight(Pass& pass) {
    if (++game_.cursor > game_.board.CellCount()) game_.cursor = 1;
    pass.slideKey = lib::kKeyRight;
    pass.changed = true;
    return lib::kKeyRight;
  }

  FallingPhrase game_;
};

}  // namespace

const shell::EngineRow kFallingPhraseRow{
    .typeCodes = "03",
    .recordSize = kRecordSize03,
    .cellWidth = kCellWidth03,
    .make = &shell::MakeEngine<FallingPhraseEngine>,
    .options = {},
};

}  // namespace playra
