#include "playr-a/ciphers/cipher_play.h"

#include <memory>

#include "lib/gfx/colours.h"
#include "lib/keyboard.h"
#include "playr-a/ciphers/cipher_cursor.h"
#include "playr-a/ciphers/cipher_draw.h"
#include "playr-a/ciphers/cipher_rules.h"
#include "shell/ending/solved_banner.h"

namespace playra {

namespace {

using shell::FrameContext;
using shell::NextKey;
using shell::Pass;

class CipherEngine final : public shell::Engine {
 public:
  explicit CipherEngine(const CipherType& type) : type_(type) {}

  bool Parse(const std::string& record) override {
    return type_.parse(record, game_.board) == CipherFault::kNone;
  }
  void ApplySave(const std::string& save) override { type_.applySave(save, game_.board); }
  std::string PackSave() const override { return type_.packSave(game_.board); }

  void Draw(FrameContext& ctx) override {
    type_.drawScreen(ctx, game_.board);
    game_.cursor = 1;  // a first cell without input slides on to the first letter cell
  }

  void ToggleCursor(FrameContext&) override { ToggleCursorCipher(game_.board, game_.cursor); }

  // The slide and the cursor box of the next pass follow the key this pass ends with.
  NextKey Move(FrameContext&, Pass& pass) override {
    const NextKey follows = MoveCursorCipher(game_.board, pass.key, game_.cursor);
    pass.slideKey = follows.value_or(pass.key);
    return follows;
  }
  bool CursorTakesInput() const override { return game_.board.IsLetterCell(game_.cursor); }
  void Slide(FrameContext&, Pass& pass) override {
    SlideCursorCipher(game_.board, pass.slideKey, game_.cursor);
  }

  // A letter typed is judged even when it is in use elsewhere, so that a full board shows its
  // errors again; the letter the cell already holds only moves the cursor on.
  NextKey Letter(FrameContext& ctx, Pass& pass, char letter) override {
    if (!IsCapital(letter) || !OnLetterCell()) return shell::kSameKey;
    CipherBoard& b = game_.board;
    if (b.Player(game_.cursor) == letter) {
      StepRight(pass);
      return shell::kSameKey;
    }
    if (SubstituteLetter(b, game_.cursor, letter) > 0) StepRight(pass);
    Redraw(ctx);
    pass.changed = true;
    return shell::kSameKey;
  }

  NextKey Clear(FrameContext& ctx, Pass& pass) override {
    if (ClearCipherLetter(game_.board, game_.cursor)) {
      Redraw(ctx);
      pass.changed = true;
    }
    StepRight(pass);
    return shell::kSameKey;
  }

  // Ask for Letter Search: the letter asked for is taken out everywhere and put in at its
  // first place in the solution, then shown in yellow wherever it stands.
  NextKey Ask(FrameContext& ctx, Pass& pass) override {
    ShowLetterPrompt(ctx);
    int answer = lib::KbdFlushAndWait();
    RestoreLetterBand(ctx, type_.letterBandColour);
    if (answer >= 'a' && answer <= 'z') answer -= 32;
    if (answer < 'A' || answer > 'Z') {
      Redraw(ctx);  // the band covered the used letters
      return shell::kSameKey;
    }
    const char letter = static_cast<char>(answer);
    LocateLetter(ctx, letter);
    pass.changed = true;
    if (!Solved()) {
      DrawCellsInColour(game_.board, CellsHolding(game_.board, letter), lib::colour::kYellow);
    }
    return shell::kSameKey;
  }

  NextKey Give(FrameContext& ctx, Pass& pass) override {
    CipherBoard& b = game_.board;
    const char answer = b.Solution(game_.cursor);
    if (!IsCapital(answer)) return shell::kSameKey;  // only letter cells read keys
    bool moveOn = true;
    if (b.Player(game_.cursor) != answer) {
      FreeLetterEverywhere(b, answer);
      moveOn = SubstituteLetter(b, game_.cursor, answer) > 0;
      Redraw(ctx);
    }
    pass.changed = true;
    // A full but wrong board keeps the cursor where it is for the errors shown.
    if (moveOn && EvaluateSolvedCipher(b) == shell::SolvedState::kOpen) StepRight(pass);
    return shell::kSameKey;
  }

  NextKey Complete(FrameContext& ctx, Pass& pass) override {
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      LocateLetter(ctx, letter);
      if (Solved()) break;
    }
    pass.changed = true;
    return shell::kSameKey;
  }

  void ShowErrors(FrameContext&) override {
    DrawCellsInColour(game_.board, WrongCells(game_.board), lib::colour::kLightRed);
  }

  shell::SolvedState Evaluate() const override { return EvaluateSolvedCipher(game_.board); }

  void ShowEnd(FrameContext& ctx) override {
    shell::ShowSolvedBanner(ctx);
    DimCipherRows(game_.board);
  }

  std::string BrokenInvariant() const override {
    return BrokenCipherBoard(game_.board, game_.cursor);
  }

 private:
  bool OnLetterCell() const { return game_.board.IsLetterCell(game_.cursor); }
  bool Solved() const { return EvaluateSolvedCipher(game_.board) == shell::SolvedState::kSolved; }

  void Redraw(const FrameContext& ctx) { DrawAlphabetStatus(game_.board, ctx.cellWidth); }

  // One cell on; a fixed cell there slides on forwards.
  void StepRight(Pass& pass) {
    StepCursorRight(game_.board, game_.cursor);
    pass.slideKey = lib::kKeyRight;
  }

  // The letter taken out everywhere and put in at its first place in the solution.
  void LocateLetter(const FrameContext& ctx, char letter) {
    FreeLetterEverywhere(game_.board, letter);
    PlaceSolutionLetter(game_.board, letter);
    Redraw(ctx);
  }

  const CipherType& type_;
  CipherGame game_;
};

template <const CipherType& kType>
std::unique_ptr<shell::Engine> MakeCipherEngine(const FrameContext&) {
  return std::make_unique<CipherEngine>(kType);
}

}  // namespace

const CipherType kCodedItemsType{
    .parse = &ParseCodedItems,
    .applySave = &ApplySaveCodedItems,
    .packSave = &PackSaveCodedItems,
    .drawScreen = &DrawCodedItemsScreen,
    .letterBandColour = lib::colour::kBlue,
};

const CipherType kCipherQuoteType{
    .parse = &ParseCipherQuote,
    .applySave = &ApplySaveCipherQuote,
    .packSave = &PackSaveCipherQuote,
    .drawScreen = &DrawCipherQuoteScreen,
    .letterBandColour = lib::colour::kGreen,
};

const shell::EngineRow kCodedItemsRow{
    .typeCodes = "09",
    .recordSize = kRecordSize09,
    .cellWidth = kCipherCellWidth,
    .make = &MakeCipherEngine<kCodedItemsType>,
    .options = {.wrongTurnsKeyToCheck = true},
};

const shell::EngineRow kCipherQuoteRow{
    .typeCodes = "10",
    .recordSize = kRecordSize10,
    .cellWidth = kCipherCellWidth,
    .make = &MakeCipherEngine<kCipherQuoteType>,
    .options = {.wrongTurnsKeyToCheck = true},
};

}  // namespace playra
