// What each clue type draws: its screen, the changed-only redraw, the cursor box, the errors
// and its end. The clue engine calls these; the board and the cursor are the engine's.
#pragma once

#include "playr-c/clues/clue_cursor.h"
#include "shell/context/frame_context.h"

namespace playrc {

class ClueScreen {
 public:
  virtual ~ClueScreen() = default;
  // The whole board below the header bar.
  virtual void Draw(shell::FrameContext& ctx) = 0;
  // Only what changed since the last drawing.
  virtual void Redraw() = 0;
  // At the start of every pass: where the cursor box goes (a clue window may scroll to it).
  virtual void PlaceCursor(const ClueCursor& cursor) { (void)cursor; }
  virtual void ToggleCursor() = 0;
  // Keys that scroll the word list without moving the cursor.
  virtual void WindowKey(int key) { (void)key; }
  // Complete is about to fill this word: bring it into view.
  virtual void ShowWord(int word) { (void)word; }
  virtual void ShowErrors() = 0;
  // The type's end view, before the solved banner.
  virtual void ShowEnd(shell::FrameContext& ctx) { (void)ctx; }
  // Every pass of the solved state.
  virtual void SolvedPass() {}
};

}  // namespace playrc
