// The solved test that Nine Grid, the pair types and Column Pick share: a board of text rows,
// the player's beside the solution's. Nine Grid is solved as soon as it is full; the letter
// types are open while a square that needs a letter is empty, wrong when full but different,
// and solved when equal.
#pragma once

#include <span>
#include <string>

#include "shell/engine.h"

namespace playre {

enum class SolvedRule {
  kFilled,   // Nine Grid: a grid without an empty square is solved, whatever its digits
  kLetters,  // Like Pairs, Opposite Pairs, Column Pick
};

// Rows are read through a bounds-checked accessor: a column past a row's end reads as blank.
shell::SolvedState CheckSolved(SolvedRule rule, int rowCount, int rowWidth,
                               std::span<const std::string> player,
                               std::span<const std::string> solution);

}  // namespace playre
