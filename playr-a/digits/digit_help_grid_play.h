// The verbs both digit engines share on the shell's key loop: the cursor over the help grid and
// the answer row, letters, Return and Space, Ask for Possibility, Complete, Give Answer, Show
// Errors, the solved test and its banner. Each engine adds its record, its screen and its
// redraw.
#pragma once

#include <string>

#include "playr-a/digits/answer_row.h"
#include "playr-a/digits/digit_help_grid.h"
#include "playr-a/digits/digit_help_grid_draw.h"
#include "shell/engine.h"

namespace playra {

class DigitEngine : public shell::Engine {
 public:
  // Record 2 as read; a save rewrites only the answer row in it, the rest stays as it was
  // (zero bytes without a saved game).
  void ApplySave(const std::string& save) override;

  void ToggleCursor(shell::FrameContext& ctx) override;
  void MoveCursor(shell::FrameContext& ctx, shell::Pass& pass) override;
  void Letter(shell::FrameContext& ctx, shell::Pass& pass, char letter) override;
  void Clear(shell::FrameContext& ctx, shell::Pass& pass) override;
  void Ask(shell::FrameContext& ctx, shell::Pass& pass) override;
  void Give(shell::FrameContext& ctx, shell::Pass& pass) override;
  void Complete(shell::FrameContext& ctx, shell::Pass& pass) override;
  void ShowErrors(shell::FrameContext& ctx) override;
  shell::SolvedState Evaluate() const override;
  // FontA registered (the advance kept), then the banner; no further end view.
  void ShowEnd(shell::FrameContext& ctx) override;
  std::string BrokenInvariant() const override;

 protected:
  // record2 holds the record size of zero bytes; answerAt is where the answer row stands in it.
  DigitEngine(AnswerWrap letterWrap, int recordSize, int answerAt);

  // After every change of the grid or the answer row.
  virtual void Redraw(shell::FrameContext& ctx) = 0;
  // The answer row's bytes of a saved game.
  std::string_view SavedAnswer(std::string_view save) const;
  // Record 2 with the answer row blank-padded to `width` at answerAt.
  std::string PackAnswer(int width) const;

  DigitGrid grid_;
  GridLayout layout_;
  int cursor_ = 1;

 private:
  AnswerWrap letterWrap_;
  int answerAt_;
  std::string record2_;
};

}  // namespace playra
