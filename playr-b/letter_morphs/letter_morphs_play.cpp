/*
 * Adapts the Letter Morphs rules to the shell's Engine interface. Parse fills the board, ApplySave
 * and PackSave move the entries to and from the save record, and Draw rebuilds the layout, resets
 * the cursor and the drawn copy, and paints everything. Each verb changes the board through the
 * rules functions and then calls Redraw, which repaints only the changed rows. The verbs that
 * alter entries set pass.changed. The EngineRow at the end registers the engine for type code 17.
 */
#include "playr-b/letter_morphs/letter_morphs_play.h"

#include <string>

#include "lib/gfx/gfx.h"
#include "lib/keyboard.h"
#include "playr-b/letter_morphs/letter_morphs_draw.h"
#include "playr-b/letter_morphs/letter_morphs_rules.h"

namespace playrb {

namespace {

using shell::FrameContext;
using shell::Pass;

// Ticks waited after each row that Complete fills, so that the rows appear one at a time.
constexpr int kCompletePauseTicks = 6;

// The engine's state: rebuilt from the puzzle's files at every load.
struct LetterMorphs {
  Board17 board;
  Layout17 layout;
  Drawn17 drawn;
  Cursor17 cursor;
};

// FontA, which the header bar leaves registered, serves the whole engine.
class LetterMorphsEngine final : public shell::Engine {
 public:
  bool Parse(const std::string& record) override {
    // ParsePuzzle17 assigns the board only when it returns kNone, so a bad record leaves the
    // previous board in place.
    return ParsePuzzle17(record, g_.board) == RecordFault17::kNone;
  }
  void ApplySave(const std::string& save) override { ApplySave17(save, g_.board); }
  std::string PackSave() const override { return PackSave17(g_.board); }

  void Draw(FrameContext&) override {
    g_.layout = MakeLayout17(g_.board);
    DrawFrame17(g_.board, g_.layout);
    // Every draw puts the cursor back on word 2, letter 1. Clearing the drawn copy makes
    // DrawBoard17 paint every row.
    g_.cursor = Cursor17{};
    g_.drawn.clear();
    // DrawBoard17 sets no advance of its own; it and every later Redraw rely on this one.
    lib::GfxSetCharAdvance(kCellWidth17 / 2);
    DrawBoard17(g_.board, g_.layout, g_.drawn);
  }

  void ToggleCursor(FrameContext&) override { ToggleCursor17(g_.layout, g_.cursor); }

  shell::NextKey Move(FrameContext&, Pass& pass) override {
    // MoveCursor17 also passes editing keys to the entry, so Move can change a row, and Redraw
    // shows that change.
    MoveCursor17(g_.board, g_.cursor, pass.key);
    Redraw();
    return shell::kSameKey;
  }

  // A letter (or "[", which draws as nothing but is no blank) at the cursor; the cursor moves
  // on as after Right, and Right is the key the pass goes on with.
  shell::NextKey Letter(FrameContext&, Pass& pass, char letter) override {
    // A key outside the capitals and "[" leaves the board and the cursor untouched.
    if (!shell::KeyEnters(kWordKeys17, letter)) return shell::kSameKey;
    g_.board.entries[g_.cursor.word][static_cast<std::size_t>(g_.cursor.letter - 1)] = letter;
    Redraw();
    // The cursor steps as after Right, wrapping from the last letter to letter 1 of the next word;
    // returning kKeyRight makes the pass go on with that key.
    MoveCursor17(g_.board, g_.cursor, lib::kKeyRight);
    Redraw();
    pass.changed = true;
    return lib::kKeyRight;
  }

  shell::NextKey Ask(FrameContext&, Pass& pass) override {
    // Fills one letter from the answer, then advances the cursor as AskLetter17 does.
    AskLetter17(g_.board, g_.cursor);
    Redraw();
    pass.changed = true;
    return shell::kSameKey;
  }

  shell::NextKey Give(FrameContext&, Pass& pass) override {
    GiveWord17(g_.board, g_.cursor);
    Redraw();
    pass.changed = true;
    return shell::kSameKey;
  }

  shell::NextKey Complete(FrameContext&, Pass& pass) override {
    Board17& b = g_.board;
    // Rows that already match are skipped without a pause: if only rows 3 and 5 differ, Complete
    // waits twice.
    for (int k = 1; k <= b.rows; ++k) {
      if (b.entries[k] == b.answers[k]) continue;
      b.entries[k] = b.answers[k];
      Redraw();
      lib::WaitTicks(kCompletePauseTicks);
    }
    pass.changed = true;
    return shell::kSameKey;
  }

  void ShowErrors(FrameContext&) override { ShowErrors17(g_.board, g_.layout); }

  shell::SolvedState Evaluate() const override { return Evaluate17(g_.board); }

  std::string BrokenInvariant() const override {
    const Board17& b = g_.board;
    const Cursor17& c = g_.cursor;
    // Returns the first rule broken, in the order checked, or an empty string when all hold.
    if (c.word < 2 || c.word > b.rows - 1) return "cursor off the rows to fill";
    if (c.letter < 1 || c.letter > b.length) return "cursor off the word";
    for (int k = 1; k <= b.rows; ++k) {
      if (static_cast<int>(b.entries[k].size()) != b.length) return "entry length changed";
    }
    // Holds because ForceGivenRows runs after every parse and every save load, and the cursor
    // never reaches rows 1 or n.
    if (b.entries[1] != b.answers[1] || b.entries[b.rows] != b.answers[b.rows]) {
      return "a given word changed";
    }
    return {};
  }

 private:
  // Draws with the layout computed by the last Draw.
  void Redraw() { DrawBoard17(g_.board, g_.layout, g_.drawn); }

  LetterMorphs g_;
};

}  // namespace

// Registers type code 17 with its 96-byte record and 36-pixel cells.
const shell::EngineRow kLetterMorphsRow{
    .typeCodes = "17",
    .recordSize = kRecordSize17,
    .cellWidth = kCellWidth17,
    .make = &shell::MakeEngine<LetterMorphsEngine>,
    // Keys move before the commands; the solved test follows every pass.
    .options = {.slide = false,
                .move = shell::MovePoint::kBeforeVerbs,
                .judge = shell::JudgePoint::kPassEnd},
};

}  // namespace playrb
