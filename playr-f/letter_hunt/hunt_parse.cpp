/*
 * Loads a Letter Hunt record by splitting it, then refuses it unless every listed word can be
 * given from its start cell.
 */
#include "playr-f/letter_hunt/hunt_parse.h"

#include "playr-f/letter_hunt/hunt_search.h"

namespace playrf {

bool ParseHunt(std::string_view typeCode, const std::string& record, HuntPuzzle& puzzle) {
  return SplitHunt(typeCode, record, puzzle) && EveryWordGivable(puzzle);
}

}  // namespace playrf
