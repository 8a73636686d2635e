// The chosen puzzle's .PUZ as every engine loads it: read with the configured FileKey, and
// the message box that refuses it when it cannot be read or played.
#pragma once

#include <string>

#include "shell/context/frame_context.h"

namespace shell {

// Reads ctx.fileName + ".PUZ" into `record` (sized to the type's record; a short file fills
// only its length). False, after the player was told that the puzzle cannot be read.
bool ReadChosenPuzzle(const FrameContext& ctx, std::string& record);

// Tells the player that the chosen puzzle cannot be played; the engine then takes its exit path.
void ShowUnplayablePuzzle(const FrameContext& ctx);

// Deletes the puzzle's .PUZ and .SAV (a missing file is no error).
void DeletePuzzleFiles(const FrameContext& ctx);

}  // namespace shell
