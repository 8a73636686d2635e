// The run's data: what one run of a solving program knows (the program's own description, the
// chosen type and puzzle, the configuration, the fonts) and what the frame asks of an engine.
// Only data lives here; the frame that drives it is in shell/frame/.
#pragma once

#include <span>
#include <string>

#include "shell/context/engine_row.h"
#include "shell/context/shell_config.h"
#include "shell/fonts/fonts.h"

namespace shell {

struct HelpBook;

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
  int cellWidth = 0;        // set by the running engine; half of it is the text advance
  std::string runMemory;    // what an engine keeps from one load to the next for the whole run
};

// When a finished puzzle's .PUZ and .SAV are deleted.
enum class FileDeletion {
  kBeforeEnd,   // as soon as the puzzle is over, before its end is shown
  kWithBanner,  // by the solved banner, every time it is shown
};

// What makes one solving program different from the others.
struct PlayerProgram {
  char letter = ' ';
  std::span<const EngineRow> engines;  // which engine serves which type codes
  const HelpBook* helpBook = nullptr;  // F1 / Alt-H; none: F1 does nothing

  // SelectFontB's advance: 0 for cell width / 2, else this fixed value.
  int fontBAdvance = 0;

  FileDeletion deletion = FileDeletion::kBeforeEnd;

  // The solved banner.
  bool bannerSelectsFontA = false;
  bool bannerPauseFirst = false;    // pause, then draw (else draw, then pause)
  int bannerPauseTicks = 18;
  int bannerBarTop = 725;

  // The solved state shows the banner again (pause included) before every key.
  bool solvedStateRepeatsBanner = false;

  // The one-character line that leaves an empty row in the program's message boxes.
  char messageSpacer = '\xFE';
};

}  // namespace shell
