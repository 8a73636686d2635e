// The two records of a puzzle: record 1 from its .PUZ, record 2 from its .SAV. Written once for
// every engine: the frame loads both before the engine parses them and saves record 2 for it.
#pragma once

#include <string>

#include "shell/context/frame_context.h"

namespace shell {

struct RecordPair {
  std::string puzzle;  // record 1, always `size` bytes (a short file fills only its length)
  std::string save;    // record 2; empty when there is no whole .SAV (a short one is ignored)
};

// Reads ctx.fileName's .PUZ (unscrambled with FileKey) and, when it is whole, its .SAV. False
// after the player was told that the puzzle cannot be read; the caller takes its exit path.
bool LoadRecordPair(const FrameContext& ctx, int size, RecordPair& pair);

// Writes record 2 as the puzzle's .SAV through the atomic save; a failure is told in a message
// box and the previous save stays. True on success.
bool SaveRecord(const FrameContext& ctx, const std::string& record);

}  // namespace shell
