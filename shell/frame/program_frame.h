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

#include "shell/fonts/fonts.h"
#include "shell/frame/engine_row.h"
#include "shell/help/help_book.h"
#include "shell/frame/shell_config.h"

namespace shell {

// What the player asked the frame for.
enum class FrameAction {
  kContinue,   // go on with the key loop
  kNewPuzzle,  // back to the select-a-puzzle point, same type
  kNewType,    // back to the select-a-puzzle point with the type code as it now stands
  kRestart,    // the engine's load entry again, same file name, no list
  kExit,       // back to the main menu program
};

struct PlayerProgram;

// Program-wide state, one per run, passed to every engine by reference.
struct FrameContext {
  const PlayerProgram* program = nullptr;
  std::string typeCode;     // 2 characters
  std::string fileName;     // 8 characters without extension; empty when nothing was chosen
  std::string puzzleLabel;  // 13 characters
  int key = 0;              // the key (or command) code of the current pass
  ShellConfig config;
  FontArray fontA;
  FontArray fontB;
  int fontHeight = 0;       // rows of the font the frame registered last
  int cellWidth = 0;        // set by the running engine; half of it is the text advance
  std::string runMemory;    // what an engine keeps from one load to the next for the whole run
};

using FrameHook = void (*)(FrameContext& ctx);

// What makes one solving program different from the others.
struct PlayerProgram {
  char letter = ' ';
  std::span<const EngineRow> engines;  // which engine serves which type codes

  // F1 / Alt-H. The frame calls beforeHelp, shows the help book (none: F1 only restores the
  // advance), calls afterHelp, then sets the advance to cell width / 2.
  FrameHook beforeHelp = nullptr;
  const HelpBook* helpBook = nullptr;
  FrameHook afterHelp = nullptr;

  // Engine data released before a new puzzle or a new type (and by a repeating solved state).
  FrameHook releaseData = nullptr;

  // SelectFontB's advance: 0 for cell width / 2, else this fixed value.
  int fontBAdvance = 0;

  // The solved banner.
  bool bannerDeletesFiles = false;  // the banner itself deletes the puzzle's two files
  bool bannerSelectsFontA = false;
  bool bannerPauseFirst = false;    // pause, then draw (else draw, then pause)
  int bannerPauseTicks = 18;
  int bannerBarTop = 725;

  // The solved state shows the banner again (pause included) before every key.
  bool solvedStateRepeatsBanner = false;

  // The one-character line that leaves an empty row in the program's message boxes.
  char messageSpacer = '\xFE';
};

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

// Register a font and set the height and the advance (FontA: cell width / 2; FontB: the
// program's fontBAdvance or cell width / 2).
void SelectFontA(FrameContext& ctx);
void SelectFontB(FrameContext& ctx);

// The key read of a pass: a waiting key is taken and the rest of the buffer emptied (no
// type-ahead); with none waiting, waits for one.
int ReadPassKey();

// The solved state: waits for keys and lets only the common command keys act, until one of
// them leaves; eachPass (may be null) runs after HandleGlobalKeys on every key.
FrameAction RunSolvedState(FrameContext& ctx,
                           const std::function<void(FrameContext&)>& eachPass = {});

// Deletes the puzzle's .PUZ and .SAV (a missing file is no error).
void DeletePuzzleFiles(const FrameContext& ctx);

// The command tail as the programs read it: from the first non-blank byte to a NUL or carriage
// return, a to z made upper case, blanks and NUL bytes trimmed at both ends.
std::string ReadCommandTail(std::string_view raw);

}  // namespace shell
