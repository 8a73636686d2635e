// What the help promises of every Drop Lines puzzle, checked on its 266-byte record: 58 letters
// on the grid, the first line full of them, none of the second line's own, and from the third
// line on a letter on every other square, the rest of those squares grey blocks; and the
// computer's words, played from the top by the engine's own steps, lose no letter and score a
// perfect 58.
#pragma once

#include <string>
#include <vector>

namespace samples {

inline constexpr int kDropLinesLetters = 58;

// The promises the record breaks, one short line each; empty when every one holds.
std::vector<std::string> BrokenDropLinesPromises(const std::string& record);

}  // namespace samples
