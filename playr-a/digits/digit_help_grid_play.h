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
  std::string PackSave() const override;

  void ToggleCursor(shell::FrameContext& ctx) override;
  shell::NextKey Move(shell::FrameContext& ctx, shell::Pass& pass) override;
  shell::NextKey Letter(shell::FrameContext& ctx, shell::Pass& pass, char letter) override;
  shell::NextKey Clear(shell::FrameContext& ctx, shell::Pass& pass) override;
  shell::NextKey Ask(shell::FrameContext& ctx, shell::Pass& pass) override;
  shell::NextKey Give(shell::FrameContext& ctx, shell::Pass& pass) override;
  shell::NextKey Complete(shell::FrameContext& ctx, shell::Pass& pass) override;
  void ShowErrors(shell::FrameContext& ctx) override;
  shell::SolvedState Evaluate() const override;
  // FontA registered (the advance kept), then the banner; no further end view.
  void ShowEnd(shell::FrameContext& ctx) override;
  std::string BrokenInvariant() const override;

 protected:
  // Record 2 starts as recordSize zero bytes.
  DigitEngine(AnswerWrap letterWrap, int recordSize);

  // After every change of the grid or the answer row.
  virtual void Redraw(shell::FrameContext& ctx) = 0;
  // The type's answer row in record 2: where it is read from, and written into it.
  virtual std::string_view SavedAnswer(std::string_view record2) const = 0;
  virtual void PackAnswer(std::string& record2) const = 0;

  DigitGrid grid_;
  GridLayout layout_;
  int cursor_ = 1;

 private:
  AnswerWrap letterWrap_;
  std::string record2_;
};

}  // namespace playra
