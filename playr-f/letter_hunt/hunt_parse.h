// A Letter Hunt record as the engine loads it: split into the puzzle, then refused unless every
// listed word lies where its start cell puts it.
#pragma once

#include <string>
#include <string_view>

#include "playr-f/letter_hunt/hunt_record.h"

namespace playrf {

// False when the puzzle cannot be played: the record does not split (SplitHunt), or a word that
// Give Next Word cannot mark from its start cell and have credited, which would stop Give and
// Complete for good.
bool ParseHunt(std::string_view typeCode, const std::string& record, HuntPuzzle& puzzle);

}  // namespace playrf
