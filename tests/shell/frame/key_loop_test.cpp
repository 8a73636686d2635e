// The one key loop on its own: a fake engine that records every call, driven pass by pass with
// a table of loop options by keys. Checks the order of the steps, the one judge point and that
// the dialogs give the engine's drawing state back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/gfx/gfx.h"
#include "lib/keyboard.h"
#include "platform/machine.h"
#include "shell/engine.h"
#include "shell/frame/command_codes.h"
#include "shell/frame/key_loop.h"
#include "support/engine_harness.h"

namespace {

using shell::FrameContext;
using shell::NextKey;
using shell::Pass;

// What the fake engine is told to do, and what it saw.
struct Script {
  shell::SolvedState state = shell::SolvedState::kOpen;  // what Evaluate reports
  bool letterChanges = true;                             // Letter sets pass.changed
  NextKey letterNext = shell::kSameKey;                  // what Letter hands on
  // The step names in call order, which Joined turns into the strings the cases compare.
  std::vector<std::string> log{};
  // The key Move found in pass.key, which shows what the steps before it left there.
  int keySeenByMove = 0;
  // The font rows registered when Complete ran, which tells the test which font the loop gave the
  // engine.
  int fontRowsAtComplete = 0;
};

// The harness builds the engine itself through MakeEngine, so the fake reaches its Script through
// this pointer. OnePass points it at its own run for one pass and clears it afterwards.
Script* script = nullptr;

// Each verb logs its step name. Letter, Give and Complete set pass.changed, while Move and
// OtherKey leave it alone. Draw selects FontB, which makes FontB the engine's drawing state that
// the dialogs must restore.
class RecordingEngine final : public shell::Engine {
 public:
  bool Parse(const std::string&) override { return true; }
  std::string PackSave() const override { return std::string(8, ' '); }
  void Draw(FrameContext& ctx) override { shell::SelectFontB(ctx); }
  void ToggleCursor(FrameContext&) override {}

  NextKey Move(FrameContext&, Pass& pass) override {
    Log("move");
    script->keySeenByMove = pass.key;
    return shell::kSameKey;
  }
  NextKey Letter(FrameContext&, Pass& pass, char) override {
    Log("letter");
    pass.changed = script->letterChanges;
    return script->letterNext;
  }
  NextKey Give(FrameContext&, Pass& pass) override {
    Log("give");
    pass.changed = true;
    return shell::kSameKey;
  }
  NextKey Complete(FrameContext&, Pass& pass) override {
    Log("complete");
    script->fontRowsAtComplete = lib::GfxGetState().fontRows;
    pass.changed = true;
    return shell::kSameKey;
  }
  NextKey OtherKey(FrameContext&, Pass&) override {
    Log("other");
    return shell::kSameKey;
  }
  void ShowErrors(FrameContext&) override { Log("errors"); }
  void BeginPass(FrameContext&, Pass&) override { Log("begin"); }
  void EndPass(FrameContext&, Pass&) override { Log("end"); }
  // Evaluate is const yet still logs, because Log writes through the global pointer and not
  // through the engine.
  shell::SolvedState Evaluate() const override {
    Log("judge");
    return script->state;
  }
  void ShowEnd(FrameContext&) override { Log("over"); }

 private:
  static void Log(const char* step) { script->log.emplace_back(step); }
};

const shell::PlayerProgram kProgram{.letter = 'A', .engines = {}};  // each test hands its row to the harness

std::string Joined(const std::vector<std::string>& log) {
  std::string all;
  for (const std::string& step : log) all += (all.empty() ? "" : " ") + step;
  return all;
}

struct LoopRun {
  Script seen;
  shell::FrameAction action = shell::FrameAction::kContinue;
  Pass pass;
  lib::GfxDrawing drawingBefore;
  lib::GfxDrawing drawingAfter;
};

// One pass of the fake engine with `key`; the dialogs and the solved state read `dialogKeys`.
LoopRun OnePass(const shell::LoopOptions& options, int key, Script setUp = {},
            std::string_view dialogKeys = "Esc") {
  LoopRun run;
  run.seen = std::move(setUp);
  // The engine writes into run.seen, the copy that is returned, so the caller's Script is left
  // untouched.
  script = &run.seen;
  // One engine row for type 03 with the options under test. Its recordSize of 8 matches PackSave
  // and the eight-space save text.
  const shell::EngineRow row{.typeCodes = "03", .recordSize = 8, .cellWidth = 26,
                             .make = &shell::MakeEngine<RecordingEngine>, .options = options};
  testsupport::EngineHarness harness(kProgram, row, "03", std::string(8, ' '), "", dialogKeys);
  // Colour 5 is set after the harness is built, so drawingBefore holds a colour that the dialogs
  // must bring back.
  lib::GfxSetColor(5);
  run.drawingBefore = lib::GfxKeepDrawing();
  try {
    run.action = harness.Key(key);
  } catch (const platform::ProgramEnd&) {
    run.action = shell::FrameAction::kContinue;  // a dialog ran out of keys
  }
  run.drawingAfter = lib::GfxKeepDrawing();
  run.pass = harness.pass();
  script = nullptr;
  return run;
}

using shell::JudgePoint;
using shell::MovePoint;

TEST(KeyLoopTest, TheStepsOfAPassComeInTheOrderTheOptionsName) {
  struct Case {
    const char* what;
    shell::LoopOptions options;
    int key;
    Script script;
    const char* order;
  };
  const Script open{};
  const Script unchanged{.letterChanges = false};
  const Script wrong{.state = shell::SolvedState::kWrong};
  // By default Move runs before the verb, and the judge runs right after any verb that set
  // pass.changed. kAfterCommonKeys moves Move after the verb. kPassEnd judges after EndPass
  // whether or not anything changed, and kAfterWordCheck judges there only when Letter changed the
  // board. A wrong board adds ShowErrors after EndPass. F9 runs no verb and shows errors, unless
  // checkShowsErrors is false, in which case it goes to OtherKey as the arrow key does.
  const Case cases[] = {
      {"default: move first, judge after a changing verb", {}, 'A', open,
       "begin move letter judge end"},
      {"a verb that changed nothing is not judged", {}, 'A', unchanged, "begin move letter end"},
      {"move after the common keys", {.move = MovePoint::kAfterCommonKeys}, 'A', open,
       "begin letter judge move end"},
      {"judge at the end of every pass", {.judge = JudgePoint::kPassEnd}, 'A', unchanged,
       "begin move letter end judge"},
      {"judge after a word check that found a word", {.judge = JudgePoint::kAfterWordCheck}, 'A',
       open, "begin move letter end judge"},
      {"no word found, no judge", {.judge = JudgePoint::kAfterWordCheck}, 'A', unchanged,
       "begin move letter end"},
      {"a full but wrong board shows its errors last", {}, 'A', wrong,
       "begin move letter judge end errors"},
      {"F9 shows the errors", {}, shell::CMD_CHECK, open, "begin move end errors"},
      {"F9 as the engine's own key", {.checkShowsErrors = false}, shell::CMD_CHECK, open,
       "begin move other end"},
      {"F7 gives", {.move = MovePoint::kAfterCommonKeys, .judge = JudgePoint::kPassEnd},
       shell::CMD_GIVE, open, "begin give move end judge"},
      {"a key without a verb of the loop's own", {}, lib::kKeyRight, open, "begin move other end"},
  };
  for (const Case& c : cases) {
    const LoopRun run = OnePass(c.options, c.key, c.script);
    EXPECT_EQ(Joined(run.seen.log), c.order) << c.what;
    EXPECT_EQ(run.action, shell::FrameAction::kContinue) << c.what;
  }
}

TEST(KeyLoopTest, ASolvedPuzzleEndsAtTheJudgePointAndGoesToTheEnd) {
  const Script solved{.state = shell::SolvedState::kSolved};
  struct Case {
    shell::LoopOptions options;
    const char* order;
  };
  // When the board is solved, ShowEnd follows the judge and the pass returns kExit. In the first
  // two cases EndPass never runs; with kPassEnd it has already run before the judge.
  const Case cases[] = {
      {{}, "begin move letter judge over"},
      {{.move = MovePoint::kAfterCommonKeys}, "begin letter judge over"},
      {{.judge = JudgePoint::kPassEnd}, "begin move letter end judge over"},
  };
  for (const Case& c : cases) {
    // The solved state reads Esc and leaves for the main menu.
    const LoopRun run = OnePass(c.options, 'A', solved, "Esc");
    EXPECT_EQ(Joined(run.seen.log), c.order);
    EXPECT_EQ(run.action, shell::FrameAction::kExit);
  }
}

TEST(KeyLoopTest, AVerbHandsOnTheKeyTheRestOfThePassGoesOnWith) {
  // Here Move runs after Letter, so it sees what Letter handed on. kSameKey keeps 'A', while
  // kKeyRight replaces the key for the rest of the pass and stays in pass.key.
  const LoopRun kept = OnePass({.move = MovePoint::kAfterCommonKeys}, 'A', {});
  EXPECT_EQ(kept.seen.keySeenByMove, 'A');
  const LoopRun handedOn =
      OnePass({.move = MovePoint::kAfterCommonKeys}, 'A', {.letterNext = lib::kKeyRight});
  EXPECT_EQ(handedOn.seen.keySeenByMove, lib::kKeyRight);
  EXPECT_EQ(handedOn.pass.key, lib::kKeyRight);
}

TEST(KeyLoopTest, AWrongBoardTurnsTheKeyToCheckOnlyWhereTheRowSaysSo) {
  const Script wrong{.state = shell::SolvedState::kWrong};
  // Both runs set showErrors. Only the run with wrongTurnsKeyToCheck replaces the key with
  // CMD_CHECK before Move and records it in pass.slideKey.
  const LoopRun plain = OnePass({.move = MovePoint::kAfterCommonKeys}, 'A', wrong);
  EXPECT_EQ(plain.seen.keySeenByMove, 'A');
  EXPECT_TRUE(plain.pass.showErrors);

  const LoopRun held = OnePass({.move = MovePoint::kAfterCommonKeys, .wrongTurnsKeyToCheck = true}, 'A', wrong);
  EXPECT_EQ(held.seen.keySeenByMove, shell::CMD_CHECK);  // the cursor stays
  EXPECT_EQ(held.pass.slideKey, shell::CMD_CHECK);
  EXPECT_TRUE(held.pass.showErrors);
}

TEST(KeyLoopTest, DialogsGiveTheEnginesFontAdvanceAndColourBack) {
  struct Case {
    const char* what;
    int key;
    std::string_view dialogKeys;
    shell::LoopOptions options;
  };
  const Case cases[] = {
      {"command menu", shell::CMD_MENU, "Esc", {}},
      {"help (none in this program)", shell::CMD_HELP, "Esc", {}},
      {"Complete box declined", shell::CMD_COMPLETE, "n", {}},
      {"Complete box in FontA, confirmed", shell::CMD_COMPLETE, "y Esc", {.completeInFontA = true}},
  };
  for (const Case& c : cases) {
    const LoopRun run = OnePass(c.options, c.key, {}, c.dialogKeys);
    // Font, rows, advance and colours after the pass must match those captured before it,
    // whichever dialog ran.
    EXPECT_TRUE(run.drawingAfter.font == run.drawingBefore.font) << c.what;
    EXPECT_EQ(run.drawingAfter.fontRows, run.drawingBefore.fontRows) << c.what;
    EXPECT_EQ(run.drawingAfter.advance, run.drawingBefore.advance) << c.what;
    EXPECT_EQ(run.drawingAfter.colors, run.drawingBefore.colors) << c.what;
  }
  // The engine completes in its own font (FontB, 12 rows), not in the box's FontA.
  const LoopRun confirmed = OnePass({.completeInFontA = true}, shell::CMD_COMPLETE, {}, "y Esc");
  EXPECT_EQ(confirmed.seen.fontRowsAtComplete, shell::kFontBRows);
  EXPECT_EQ(Joined(confirmed.seen.log), "begin move complete judge end");
}

}  // namespace
