/*
 * Loads a puzzle's record pair (.PUZ, then .SAV) and saves record 2. Only an unreadable puzzle
 * fails the load; a missing .SAV just leaves record 2 empty.
 */
#include "shell/stored/record_pair.h"

#include "shell/stored/chosen_puzzle.h"
#include "shell/stored/saved_game.h"

namespace shell {

bool LoadRecordPair(const FrameContext& ctx, int size, RecordPair& pair) {
  pair.puzzle.assign(static_cast<std::size_t>(size), '\0');
  if (!ReadChosenPuzzle(ctx, pair.puzzle)) return false;
  pair.save.assign(static_cast<std::size_t>(size), '\0');
  // ReadSavedRecord leaves the buffer unchanged on failure, so it is cleared here. Otherwise the
  // caller would see `size` NULs instead of "no save".
  if (!ReadSavedRecord(PuzzleFile(ctx, ".SAV"), pair.save)) pair.save.clear();
  return true;
}

bool SaveRecord(const FrameContext& ctx, const std::string& record) {
  return SaveGame(PuzzleFile(ctx, ".SAV"), record);
}

}  // namespace shell
