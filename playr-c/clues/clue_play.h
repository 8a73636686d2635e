// The clue engine that Clue Sentence (16) and Clue Quotation (08) share on the shell's key
// loop, and the two rows. Each type supplies its record, its cursor rules and its screen.
#pragma once

#include "playr-c/clues/clue_board.h"
#include "playr-c/clues/clue_cursor.h"
#include "playr-c/clues/clue_screen.h"
#include "shell/engine.h"

namespace playrc {

class ClueEngine : public shell::Engine {
 public:
  void Draw(shell::FrameContext& ctx) override;
  void ToggleCursor(shell::FrameContext& ctx) override;
  void BeginPass(shell::FrameContext& ctx, shell::Pass& pass) override;
  shell::NextKey Move(shell::FrameContext& ctx, shell::Pass& pass) override;
  shell::NextKey Letter(shell::FrameContext& ctx, shell::Pass& pass, char letter) override;
  shell::NextKey Clear(shell::FrameContext& ctx, shell::Pass& pass) override;
  shell::NextKey Ask(shell::FrameContext& ctx, shell::Pass& pass) override;
  shell::NextKey Give(shell::FrameContext& ctx, shell::Pass& pass) override;
  shell::NextKey Complete(shell::FrameContext& ctx, shell::Pass& pass) override;
  shell::NextKey OtherKey(shell::FrameContext& ctx, shell::Pass& pass) override;
  void ShowErrors(shell::FrameContext&) override { Screen().ShowErrors(); }
  std::string BrokenInvariant() const override;
  std::string UnfinishedBoard() const override;
  shell::SolvedState Evaluate() const override { return EvaluateClues(Board()); }
  void ShowEnd(shell::FrameContext& ctx) override;
  void SolvedKey(shell::FrameContext& ctx) override;

  const ClueCursor& Cursor() const { return cursor_; }
  virtual const ClueBoard& Board() const = 0;

 protected:
  virtual ClueBoard& MutableBoard() = 0;
  virtual const ClueRules& Rules() const = 0;
  virtual ClueScreen& Screen() = 0;
  // The letter boxes' width: the program's cell width while the puzzle runs.
  virtual int CellWidth() const = 0;

 private:
  shell::NextKey Write(shell::Pass& pass, char letter);
  void Changed(shell::Pass& pass);

  ClueCursor cursor_;
  // Backspace erases at the square it moved to on the next pass, whatever that pass's key.
  bool erasePending_ = false;
};

extern const shell::EngineRow kClueSentenceRow;   // type 16
extern const shell::EngineRow kClueQuotationRow;  // type 08

}  // namespace playrc
