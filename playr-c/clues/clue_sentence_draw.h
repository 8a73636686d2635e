// Clue Sentence's screen: the word list over the sentence panel, the letter numbers, the
// changed-only redraw (RedrawChangedLetters) and the solved view without the numbers.
#pragma once

#include <string>
#include <vector>

#include "playr-c/clues/clue_screen.h"
#include "playr-c/clues/clue_sentence_record.h"

namespace playrc {

class SentenceScreen final : public ClueScreen {
 public:
  explicit SentenceScreen(const ClueSentence& puzzle) : p_(puzzle) {}
  void Draw(shell::FrameContext& ctx) override;
  void Redraw() override;
  void PlaceCursor(const ClueCursor& cursor) override { square_ = cursor.square; }
  void ToggleCursor() override;
  void ShowErrors() override;
  void SolvedPass() override;

 private:
  const ClueSentence& p_;
  std::vector<std::string> shownWords_;
  std::vector<std::string> shownRows_;
  int square_ = 1;
};

}  // namespace playrc
