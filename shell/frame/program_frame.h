// The program frame that all six solving programs share: start-up, the select-a-puzzle point,
// the common command keys, the font selections, the key read of a pass, the solved state and
// the exit path back to the main menu program.
//
// A program describes itself with a PlayerProgram (its letter, which engine serves which type
// code, its help window and the few points where the programs differ) and calls
// PlayerStartup. Engines never jump out of the frame: the key loop returns what the player
// asked for (new puzzle, new type, restart, exit) and HandleGlobalKeys returns the same codes.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "shell/context/frame_context.h"
#include "shell/context/run_fonts.h"

namespace shell {

// The program's entry: command tail, token check, modes, palette, fonts, colour, aspect and
// configuration, then the select-a-puzzle point. Never returns.
[[noreturn]] void PlayerStartup(const PlayerProgram& program);

// The select-a-puzzle point: dispatch on the type code, let the player choose a puzzle, run
// its engine; again after a new puzzle or type, to the exit path otherwise. Never returns.
[[noreturn]] void DispatchByType(FrameContext& ctx);

// The engine row that serves the type code, or null.
const EngineRow* FindEngineRow(const PlayerProgram& program, std::string_view typeCode);

// The common command keys on ctx.key: help (returns kContinue), new puzzle, new type (after
// the type selection, which may start another program), exit; kContinue for any other key.
FrameAction HandleGlobalKeys(FrameContext& ctx);

// The exit path: back to CPU.EXE with the return tail (or its missing-program message).
[[noreturn]] void ReturnToMenu(FrameContext& ctx);

// The key read of a pass: a waiting key is taken and the rest of the buffer emptied (no
// type-ahead); with none waiting, waits for one.
int ReadPassKey();

// The solved state: waits for keys and lets only the common command keys act, until one of
// them leaves; eachPass (may be null) runs after HandleGlobalKeys on every key.
FrameAction RunSolvedState(FrameContext& ctx,
                           const std::function<void(FrameContext&)>& eachPass = {});

// The command tail as the programs read it: from the first non-blank byte to a NUL or carriage
// return, a to z made upper case, blanks and NUL bytes trimmed at both ends.
std::string ReadCommandTail(std::string_view raw);

}  // namespace shell
