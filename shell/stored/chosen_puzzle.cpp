#include "shell/stored/chosen_puzzle.h"

#include "shell/dialogs/file_messages.h"
#include "lib/files.h"
#include "shell/stored/puzzle_file.h"

namespace shell {

namespace {

// The program's own spacer line in its message boxes.
char SpacerOf(const FrameContext& ctx) {
  return ctx.program != nullptr ? ctx.program->messageSpacer : kSpacerLine[0];
}

}  // namespace

bool ReadChosenPuzzle(const FrameContext& ctx, std::string& record) {
  const std::string puzFile = ctx.fileName + ".PUZ";
  if (ReadPuzzleRecord(puzFile, ctx.config[kConfigFileKey], record)) return true;
  ShowUnreadablePuzzle(puzFile, "cannot be read", SpacerOf(ctx));
  return false;
}

void ShowUnplayablePuzzle(const FrameContext& ctx) {
  ShowUnreadablePuzzle(ctx.fileName + ".PUZ", "cannot be played", SpacerOf(ctx));
}

void DeletePuzzleFiles(const FrameContext& ctx) {
  lib::FileDelete(ctx.fileName + ".PUZ");
  lib::FileDelete(ctx.fileName + ".SAV");
}

}  // namespace shell
