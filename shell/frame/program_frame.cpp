/*
 * Runs a solving program from start-up to hand-over: PlayerStartup checks the command tail and
 * sets up graphics, fonts and configuration, then passes the shared FrameContext to
 * DispatchByType, which alternates puzzle selection and engine runs. Engines and HandleGlobalKeys
 * speak the same FrameAction codes, and every way out goes through ReturnToMenu, which starts the
 * main program in this process's place.
 */
#include "shell/frame/program_frame.h"

#include "lib/files.h"
#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "lib/keyboard.h"
#include "lib/window_title.h"
#include "lib/strings.h"
#include "platform/machine.h"
#include "shell/frame/command_codes.h"
#include "shell/handover/handover.h"
#include "shell/frame/key_loop.h"
#include "shell/help/help_window.h"
#include "shell/selection/puzzle_select.h"
#include "shell/ending/solved_banner.h"
#include "shell/context/suite_keys.h"
#include "shell/selection/type_code_list.h"
#include "shell/selection/type_select.h"

namespace shell {

// Leading blanks are skipped before copying; e.g. "  12 ab\r" stops at the carriage return and
// gives "12 AB".
std::string ReadCommandTail(std::string_view raw) {
  const std::size_t first = raw.find_first_not_of(' ');
  std::string tail;
  if (first != std::string_view::npos) {
    for (char c : raw.substr(first)) {
      if (c == '\0' || c == '\r') break;
      tail += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
    }
  }
  return lib::StrTrimAlias(tail);
}

[[noreturn]] void PlayerStartup(const PlayerProgram& program) {
  FrameContext ctx;
  ctx.program = &program;

  lib::SetWindowTitle(SolvingProgramName(program.letter));
  const std::string tail = ReadCommandTail(platform::machine().CommandTail());
  // The type code is the tail's first two characters; a tail not ending in the launch token takes
  // the exit path at once.
  ctx.typeCode = lib::StrLeftAlias(tail, 2);
  if (lib::StrRightAlias(tail, 5) != keys::kLaunchToken) ReturnToMenu(ctx);

  lib::GfxSetMode(3);
  // A failed SVGA mode switch (result 0) also takes the exit path.
  if (lib::GfxSetSvgaMode(1) == 0) ReturnToMenu(ctx);
  // Register 0, the screen clear, shows blue and register 6 black (EGA codes 1 and 0).
  constexpr int kEgaBlue = 1;
  constexpr int kEgaBlack = 0;
  lib::GfxSetPalette(lib::colour::kClear, kEgaBlue);
  lib::GfxSetPalette(lib::colour::kBlack, kEgaBlack);

  int fontHeight = 0;
  LoadFontB(fontHeight, ctx.fontB);
  LoadFontA(fontHeight, ctx.fontA);  // stays registered, advance 9

  lib::GfxSetColor(lib::colour::kWhite);
  lib::GfxSetAspect(350, 350);

  LoadShellConfig(ctx.config);
  DispatchByType(ctx);
}

const EngineRow* FindEngineRow(const PlayerProgram& program, std::string_view typeCode) {
  for (const EngineRow& row : program.engines) {
    if (TypeCodeListHas(row.typeCodes, typeCode)) return &row;
  }
  return nullptr;
}

[[noreturn]] void DispatchByType(FrameContext& ctx) {
  // Every round shows the puzzle list or plays a puzzle, so each one waits for keys.
  for (;;) {
    // Looked up anew each round because a new-type choice rewrites ctx.typeCode first; a code no
    // engine serves exits, as does a blank file name.
    const EngineRow* row = FindEngineRow(*ctx.program, ctx.typeCode);
    if (row == nullptr) ReturnToMenu(ctx);
    SelectPuzzleFile(ctx.typeCode, ctx.fileName, ctx.fontA, ctx.config, ctx.puzzleLabel);
    if (lib::StrIsBlank(ctx.fileName)) ReturnToMenu(ctx);
    FrameAction action;
    // Restart replays the same row and file; new puzzle and new type go round the outer loop; exit
    // or a stray kContinue leave for the menu.
    do {
      action = RunEngine(ctx, *row);
    } while (action == FrameAction::kRestart);
    if (action == FrameAction::kExit || action == FrameAction::kContinue) ReturnToMenu(ctx);
  }
}

FrameAction HandleGlobalKeys(FrameContext& ctx) {
  const PlayerProgram& program = *ctx.program;
  // Help returns kContinue so the caller keeps its pass; without a help book the key does nothing.
  switch (CommandOfKey(ctx.key)) {
    case CMD_HELP:
      if (program.helpBook != nullptr) ShowHelp(*program.helpBook, ctx.typeCode, ctx.fontA, ctx.fontB);
      return FrameAction::kContinue;
    case CMD_NEW_PUZZLE:
      return FrameAction::kNewPuzzle;
    case CMD_NEW_TYPE:
      SelectPuzzleType(ctx.typeCode, ctx.fontA, ctx.config);
      return FrameAction::kNewType;
    case CMD_EXIT:
      return FrameAction::kExit;
    default:
      return FrameAction::kContinue;
  }
}

[[noreturn]] void ReturnToMenu(FrameContext&) {
  // A missing CPU.EXE ends on its own message; otherwise StartProgram replaces this process or
  // ends it, so nothing returns.
  if (!ProgramFileExists(kMainProgramFile)) FailMissingMainProgram();
  StartProgram(std::string(kMainProgramFile), std::string(keys::kReturnTail));
}

int ReadPassKey() {
  // A waiting key is returned and the flush empties the buffer, so keys typed ahead are dropped.
  const int waiting = lib::KbdPeek();
  if (waiting != 0) {
    lib::KbdFlush();
    return waiting;
  }
  return lib::KbdFlushAndWait();
}

FrameAction RunSolvedState(FrameContext& ctx,
                           const std::function<void(FrameContext&)>& eachPass) {
  const PlayerProgram& program = *ctx.program;
  for (;;) {  // every round waits for a key
    if (program.solvedStateRepeatsBanner) ShowSolvedBanner(ctx);
    ctx.key = lib::KbdFlushAndWait();
    const FrameAction action = HandleGlobalKeys(ctx);
    if (action != FrameAction::kContinue) return action;
    if (eachPass) eachPass(ctx);
  }
}

}  // namespace shell
