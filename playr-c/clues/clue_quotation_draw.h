// Clue Quotation's screen: the framed quotation grid, the clue window of 12 words that scrolls
// (DrawClueWindow), the changed-only redraw of the quotation (RedrawSolutionLetters) and the
// author and work end view.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "playr-c/clues/clue_quotation_record.h"
#include "playr-c/clues/clue_screen.h"

namespace playrc {

class QuotationScreen final : public ClueScreen {
 public:
  explicit QuotationScreen(const ClueQuotation& puzzle) : p_(puzzle) {}
  void Draw(shell::FrameContext& ctx) override;
  void Redraw() override;
  void PlaceCursor(const ClueCursor& cursor) override;
  void ToggleCursor() override;
  void WindowKey(int key) override;
  void ShowWord(int word) override;
  void ShowErrors() override;
  void ShowEnd(shell::FrameContext& ctx) override;

  int FirstWord() const { return firstWord_; }
  // The word window row k (1 to 12) shows.
  int WindowWord(int k) const { return windowWords_[static_cast<std::size_t>(k - 1)]; }

 private:
  void DrawFrame() const;
  void RedrawSolutionLetters();
  void DrawClueWindow();
  int WindowRowOf(int word) const;  // 0 when the word is not shown

  const ClueQuotation& p_;
  std::vector<std::string> shownRows_;
  std::vector<std::string> shownWords_;
  std::array<int, kWindowRows08> windowWords_{};
  int firstWord_ = 0;
  int cursorX_ = 0;
  int cursorY_ = 0;
  int cursorArea_ = 1;
};

}  // namespace playrc
