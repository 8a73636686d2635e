// The one key loop that drives every engine, and the run of one puzzle around it: load the
// record pair, parse (or refuse), apply the save, draw, loop, end.
#pragma once

#include <functional>

#include "shell/engine.h"
#include "shell/frame/program_frame.h"

namespace shell {

// One pass after another, as every engine plays (shell/README.md draws it):
//   BeginPass; the slide off a cell that takes no input (pass.slideKey, one circle at most);
//   the cursor box; the pending key or a key read (no type-ahead); the cursor box removed;
//   F10 / Alt-M turned into the command chosen from the menu;
//   Move                      when the row's MovePoint is kBeforeVerbs;
//   a to z folded; the verb of the key (Letter for printable keys, Clear for Return and Space,
//   Ask, Give, Complete after "Are you sure ?", Restart, Save, F9 as Show Errors, OtherKey for
//   the rest);
//   the solved test           when the JudgePoint is kAfterVerbs and a verb changed the board;
//   the common command keys;
//   Move                      when the MovePoint is kAfterCommonKeys;
//   EndPass;
//   the solved test           when the JudgePoint is kPassEnd, or kAfterWordCheck and the pass
//                             changed the board;
//   the errors when this pass shows them.
// A solved test that finds the puzzle solved ends the pass there. Returns what leaves the loop
// (never kContinue). A finished puzzle goes through the end (files deleted, ShowEnd) and the
// solved state before it returns.
FrameAction RunKeyLoop(FrameContext& ctx, Engine& engine, const LoopOptions& options);

// One whole pass: BeginPass, the slide, the cursor box, the key read (or the pending key), then
// RunPass. `readKey` reads the key; benchmarks and tests hand in a key of their own.
FrameAction ReadAndRunPass(FrameContext& ctx, Engine& engine, const LoopOptions& options,
                           Pass& pass, const std::function<int()>& readKey = ReadPassKey);

// One pass from the key on (pass.key holds the key read): what RunKeyLoop does after the read.
// Benchmarks and fuzzers drive engines through it.
FrameAction RunPass(FrameContext& ctx, Engine& engine, const LoopOptions& options, Pass& pass);

// The end of a puzzle: deletes the files when the program does so first, shows the engine's
// end and runs the solved state.
FrameAction FinishPuzzle(FrameContext& ctx, Engine& engine);

// Loads ctx.fileName for the row's engine and plays it. A record the engine refuses is told in
// a message box naming the file, and the program takes its exit path.
FrameAction RunEngine(FrameContext& ctx, const EngineRow& row);

}  // namespace shell
