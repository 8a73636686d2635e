// The scrambler: a string turned into its scrambled form in place with a key; the same call
// with the same key turns it back.
#pragma once

#include <cstdint>
#include <string>

namespace lib {

inline constexpr int kMaxScrambleKey = 44;

// Byte i of the data is XORed with (key[i mod L] + addend x (i div L + 1)) mod 256, L the key
// length. A key that is empty or longer than 44 bytes leaves the data unchanged. The addend
// is the suite's fixed constant; it decides the bytes of every scrambled file, so it is passed
// in by its one owner.
void ScrambleString(std::string& data, const std::string& key, std::uint8_t addend);

}  // namespace lib
