// The row of data that describes one engine to its program's frame, and the per-engine
// differences of the one key loop as data. The engine's verbs are in shell/engine.h.
#pragma once

#include <memory>
#include <string_view>

namespace shell {

class Engine;
struct FrameContext;

// Which font the loop registers again after a dialog (command menu, help, Complete box).
enum class FontChoice {
  kAdvanceOnly,  // keep the font, set the advance to cell width / 2
  kFontA,        // SelectFontA
  kFontB,        // SelectFontB
  kEngine,       // the engine's RestoreFont
};

// The per-engine differences of the one key loop, as data.
struct LoopOptions {
  bool foldCase = true;         // a to z handled as A to Z (false: digits only, or folded by the engine)
  bool slide = true;            // never read a key on a cell that takes no input
  bool judgeAfterVerbs = true;  // the solved test runs after every verb that set pass.judge
  bool deleteOnSolved = true;   // the frame deletes .PUZ and .SAV when the puzzle is over
  bool checkShowsErrors = true; // F9 shows the errors (else it goes to OtherKey)
  FontChoice fontAfterMenu = FontChoice::kAdvanceOnly;
  FontChoice fontAfterHelp = FontChoice::kAdvanceOnly;
  FontChoice fontAfterConfirm = FontChoice::kAdvanceOnly;
  bool confirmInFontA = false;  // SelectFontA before the "Are you sure ?" box
};

// One row of a program's dispatch table.
struct EngineRow {
  std::string_view typeCodes;  // blank-separated ("03", "11 29 30 31")
  int recordSize = 0;
  int cellWidth = 0;           // half of it is the text advance
  std::unique_ptr<Engine> (*make)(const FrameContext& ctx) = nullptr;
  LoopOptions options;
};

}  // namespace shell
