// The chosen puzzle's .PUZ as every engine loads it: read with the configured FileKey, and
// the message box that refuses it when it cannot be read or played.
#pragma once

#include <string>
#include <string_view>

#include "shell/context/frame_context.h"

namespace shell {

// The chosen puzzle's file with `extension` (".PUZ", ".SAV"), named as it stands on disk: without
// the blanks that pad a short name to eight characters.
std::string PuzzleFile(const FrameContext& ctx, std::string_view extension);

// Reads the chosen puzzle's .PUZ (PuzzleFile) into `record` (sized to the type's record; a
// short file fills only its length). False, after the player was told that the puzzle cannot
// be read.
bool ReadChosenPuzzle(const FrameContext& ctx, std::string& record);

// Tells the player that the chosen puzzle cannot be played; the engine then takes its exit path.
void ShowUnplayablePuzzle(const FrameContext& ctx);

// Deletes the puzzle's .PUZ and .SAV (a missing file is no error).
void DeletePuzzleFiles(const FrameContext& ctx);

}  // namespace shell
