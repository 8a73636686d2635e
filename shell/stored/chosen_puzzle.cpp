#include "shell/stored/chosen_puzzle.h"

#include "shell/dialogs/file_messages.h"
#include "shell/stored/puzzle_file.h"

namespace shell {

bool ReadChosenPuzzle(const FrameContext& ctx, std::string& record) {
  const std::string puzFile = ctx.fileName + ".PUZ";
  if (ReadPuzzleRecord(puzFile, ctx.config[kConfigFileKey], record)) return true;
  ShowUnreadablePuzzle(puzFile);
  return false;
}

void ShowUnplayablePuzzle(const FrameContext& ctx) {
  ShowUnreadablePuzzle(ctx.fileName + ".PUZ", "cannot be played");
}

}  // namespace shell
