// The engine interface: what one family of puzzle types supplies to the shell, and the row of
// data that tells the frame how to load, save and run it.
//
// The frame does everything engines have in common: it reads the puzzle (record 1) and its
// saved game (record 2, only when the .SAV is whole), refuses a record the engine cannot play,
// draws the header bar, runs the one key loop (shell/frame/key_loop.h), writes saves through
// the atomic save, and ends the puzzle. An engine writes only its verbs; where its pass differs
// from the common one it says so in its EngineRow's options.
//
// Read shell/README.md for how a new engine is added.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "shell/context/engine_row.h"
#include "shell/context/frame_context.h"
#include "shell/context/run_fonts.h"
#include "shell/context/solved_state.h"

namespace shell {

// The state of one key pass, in place of a key variable that also carries messages.
struct Pass {
  int key = 0;              // the key (or command) this pass handles
  int slideKey = 0;         // the movement the cursor slide repeats on a cell that takes no input
  bool showErrors = false;  // show the errors at the end of this pass
  bool changed = false;     // a verb changed the board (or a word check found a word)
  int pendingKey = 0;       // when not 0, the next pass handles this key instead of reading one
};

// What a verb hands on: the key the rest of the pass (the common keys, the move and the next
// slide) goes on with. kSameKey keeps the key the verb was given.
using NextKey = std::optional<int>;
inline constexpr NextKey kSameKey = std::nullopt;

// One family of puzzle types. Every default does nothing and keeps the key.
class Engine {
 public:
  virtual ~Engine() = default;

  // ---- records ----
  // Splits record 1 (the .PUZ, always the row's record size). False: the record cannot be played.
  virtual bool Parse(const std::string& record) = 0;
  // Takes the player's entries from a whole record 2 (the .SAV). Only cells that take input come
  // from it; NUL and anything that is not an entry read as blank.
  virtual void ApplySave(const std::string& save) { (void)save; }
  // Record 2 as the next save writes it (the row's record size).
  virtual std::string PackSave() const = 0;

  // ---- screen ----
  // The whole board, after the header bar; also sets the cursor where play starts.
  virtual void Draw(FrameContext& ctx) = 0;
  // Draws or removes the cursor box (XOR: the same call twice leaves the screen as it was).
  virtual void ToggleCursor(FrameContext& ctx) { (void)ctx; }

  // ---- cursor ----
  // Applies the pass's key to the cursor where the row's MovePoint says; sets pass.slideKey for
  // movements. Returns the key the rest of the pass goes on with.
  virtual NextKey Move(FrameContext& ctx, Pass& pass) { (void)ctx, (void)pass; return kSameKey; }
  // True when the cursor's cell takes input.
  virtual bool CursorTakesInput() const { return true; }
  // Moves on from a cell that takes no input the way pass.slideKey goes, at most one full
  // circle; stays put when no cell qualifies.
  virtual void Slide(FrameContext& ctx, Pass& pass) { (void)ctx, (void)pass; }

  // ---- entries and commands ----
  // Each sets pass.changed when it changed the board.
  virtual NextKey Letter(FrameContext& ctx, Pass& pass, char letter) {
    (void)ctx, (void)pass, (void)letter;
    return kSameKey;
  }
  virtual NextKey Clear(FrameContext& ctx, Pass& pass) { (void)ctx, (void)pass; return kSameKey; }     // Return, Space
  virtual NextKey Ask(FrameContext& ctx, Pass& pass) { (void)ctx, (void)pass; return kSameKey; }       // F8
  virtual NextKey Give(FrameContext& ctx, Pass& pass) { (void)ctx, (void)pass; return kSameKey; }      // F7
  virtual NextKey Complete(FrameContext& ctx, Pass& pass) { (void)ctx, (void)pass; return kSameKey; }  // F6, confirmed
  // Any key the loop has no verb for (the engine's own keys, F9 where it is not Show Errors).
  virtual NextKey OtherKey(FrameContext& ctx, Pass& pass) { (void)ctx, (void)pass; return kSameKey; }
  virtual void ShowErrors(FrameContext& ctx) { (void)ctx; }  // F9 and a full but wrong board

  // ---- steps of the engine's own at the start and the end of every pass ----
  // Before the slide and the cursor box of every pass. Moves no cursor and judges nothing.
  virtual void BeginPass(FrameContext& ctx, Pass& pass) { (void)ctx, (void)pass; }
  // After the common command keys and the move, before the solved test of JudgePoint::kPassEnd
  // or kAfterWordCheck. Moves no cursor and judges nothing.
  virtual void EndPass(FrameContext& ctx, Pass& pass) { (void)ctx, (void)pass; }

  // ---- checks ----
  // What must always hold of the engine's state (the cursor on the board, no letter lost or
  // doubled): empty when all holds, else what broke. Fuzzers call it after every pass.
  virtual std::string BrokenInvariant() const { return {}; }
  // Asked of a game that has ended solved: empty when its board is whole (every square that
  // takes a key filled, and whatever else the type's answer needs), else what is missing. The
  // board may differ from the stored answer where the type allows another. Fuzzers ask it.
  virtual std::string UnfinishedBoard() const { return {}; }

  // ---- the end ----
  // The solved test, run by the loop alone at the row's JudgePoint. A game that ends by its own
  // rules (a scored game's last turn, Complete) reports kSolved once it is over.
  virtual SolvedState Evaluate() const = 0;
  // The end view once the puzzle is over (files already deleted when the program does so
  // first). The default shows the solved banner, unless the program's solved state shows it
  // anyway.
  virtual void ShowEnd(FrameContext& ctx);
  // Every key of the solved state after the common command keys (e.g. Page-Up and Page-Down
  // of the scored games).
  virtual void SolvedKey(FrameContext& ctx) { (void)ctx; }
};

// make() for an engine class constructible from the frame context or by default.
template <class E>
std::unique_ptr<Engine> MakeEngine(const FrameContext& ctx) {
  if constexpr (requires { E(ctx); }) {
    return std::make_unique<E>(ctx);
  } else {
    return std::make_unique<E>();
  }
}

}  // namespace shell
