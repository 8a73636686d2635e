/*
 * Turns the chosen puzzle's padded base name into its .PUZ and .SAV file names. The .PUZ is read
 * with the configured file key, refusal boxes use the program's spacer, and both files can be
 * deleted.
 */
#include "shell/stored/chosen_puzzle.h"

#include "shell/dialogs/file_messages.h"
#include "lib/files.h"
#include "shell/stored/puzzle_file.h"

namespace shell {

namespace {

// The program's own spacer line in its message boxes.
char SpacerOf(const FrameContext& ctx) {
  // With no program, the first character of kSpacerLine is used.
  return ctx.program != nullptr ? ctx.program->messageSpacer : kSpacerLine[0];
}

}  // namespace

std::string PuzzleFile(const FrameContext& ctx, std::string_view extension) {
  // A base name "ABC" plus five blanks becomes "ABC.PUZ".
  std::string name = ctx.fileName;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name + std::string(extension);
}

bool ReadChosenPuzzle(const FrameContext& ctx, std::string& record) {
  const std::string puzFile = PuzzleFile(ctx, ".PUZ");
  if (ReadPuzzleRecord(puzFile, ctx.config[kConfigFileKey], record)) return true;
  ShowUnreadablePuzzle(puzFile, "cannot be read", SpacerOf(ctx));
  return false;
}

void ShowUnplayablePuzzle(const FrameContext& ctx) {
  ShowUnreadablePuzzle(PuzzleFile(ctx, ".PUZ"), "cannot be played", SpacerOf(ctx));
}

void DeletePuzzleFiles(const FrameContext& ctx) {
  lib::FileDelete(PuzzleFile(ctx, ".PUZ"));
  lib::FileDelete(PuzzleFile(ctx, ".SAV"));
}

}  // namespace shell
