// ScrambleString. The key stream byte of round r (0-based) at key position j is
// key[j] + addend x (r + 1); as addend x 256 is 0 mod 256 the stream repeats every 256 rounds.
// One period (or as much as the data needs) is built by doubling, then the data is XORed with
// it, so both loops run over plain byte arrays.
#include <algorithm>
#include <array>
#include <cstddef>

#include "lib/scrambler.h"

namespace lib {

void ScrambleString(std::string& data, const std::string& key, std::uint8_t addend) {
  const std::size_t length = key.size();
  if (length == 0 || length > static_cast<std::size_t>(kMaxScrambleKey)) return;
  constexpr std::size_t kRounds = 256;
  std::array<std::uint8_t, kMaxScrambleKey * kRounds> stream;
  const std::size_t size = data.size();
  const std::size_t need = std::min(size, length * kRounds);
  for (std::size_t j = 0; j < length; ++j)
    stream[j] = static_cast<std::uint8_t>(static_cast<unsigned char>(key[j]) + addend);
  // Rounds built..2 x built are rounds 0..built plus addend x (rounds built so far).
  for (std::size_t built = length; built < need;) {
    const std::size_t copy = std::min(built, need - built);
    const auto add = static_cast<std::uint8_t>(addend * (built / length));
    for (std::size_t k = 0; k < copy; ++k)
      stream[built + k] = static_cast<std::uint8_t>(stream[k] + add);
    built += copy;
  }
  auto* bytes = reinterpret_cast<std::uint8_t*>(data.data());
  for (std::size_t at = 0; at < size; at += need) {
    const std::size_t span = std::min(need, size - at);
    std::uint8_t* part = bytes + at;
    for (std::size_t k = 0; k < span; ++k) part[k] ^= stream[k];
  }
}

}  // namespace lib
