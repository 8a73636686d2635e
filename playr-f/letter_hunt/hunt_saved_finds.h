// What a saved Letter Hunt game may claim: a word stays found only where its working grid marks
// it, along cells the word check would take from a hand.
#pragma once

#include <string>
#include <vector>

#include "playr-f/letter_hunt/hunt_record.h"

namespace playrf {

// What the search for a marked path came to. A chain search gives up after a bounded number of
// steps (a large block of one letter holds too many chains to try): then it is undecided.
enum class MarkedPath { kFound, kNone, kUndecided };

// Whether the marked cells of the working grid (every cell that is not blank) hold `letters`
// along a path of the type's shape: a straight line inside the grid (14, 27, 28; either way), or
// a chain of touching cells, across the edges in type 25, passing no cell twice.
MarkedPath MarkedAlongAPath(const HuntPuzzle& puzzle, const std::vector<std::string>& working,
                            const std::string& letters);

// The progress of a whole .SAV as its board holds it (ProgressFromSave): a word saved as found
// is not found when the working grid surely does not mark its letters along such a path. An
// undecided search keeps what the save says.
HuntProgress RestoredProgress(const HuntPuzzle& puzzle, const std::string& save);

}  // namespace playrf
