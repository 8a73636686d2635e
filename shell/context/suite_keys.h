// The values this build of the suite chose for itself: the launch token and return tail that the
// programs pass each other, the key fields from which the puzzle-file key is built, and the two
// constants of the puzzle-file scrambler. They must agree between the main menu program, the six
// solving programs and the tools that prepare puzzle files, so they live here and nowhere else.
// They are never logged or shown.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace shell::keys {

// Command tail suffix of a program start: a blank, one byte above 127, three capitals.
inline constexpr std::string_view kLaunchToken = "\x20\xB7QZP";

// Command tail of a return to the main menu program.
inline constexpr std::string_view kReturnTail = "RTM";

// The nine key fields of the configuration block, 15 bytes each.
inline constexpr std::array<std::string_view, 9> kKeyFields = {
    "Mq7vKx2PzR8wLt4", "bN5cYh9Ue3GjA6s", "Tf1WdQ8oHk2Xm7E", "p4ZiV9nC6yB3rJu",
    "Ls8DgF2aKw5Oe1Q", "x7HtM3bP9vY6cNz", "R2jU5kE8qW1fG4d", "nA9sZ6mT3hX7pV2",
    "Cy4Lr8Bi1Do5Fu9"};

// Which byte (1-based) of key field k gives the k-th character of FileKey, and the arithmetic
// step applied to its code. Every step keeps the code within 0 to 255.
struct KeyStep {
  int position;
  int multiplier;
  int addend;
};
inline constexpr std::array<KeyStep, 9> kKeySteps = {{
    {3, 1, 17}, {11, 2, -90}, {7, 1, -41}, {14, 1, 66}, {1, 3, -150},
    {9, 1, 29}, {5, 2, -70}, {12, 1, -13}, {6, 1, 101},
}};

inline constexpr std::uint8_t StepKeyByte(int k, std::uint8_t code) {
  const KeyStep& s = kKeySteps[k];
  return static_cast<std::uint8_t>((code * s.multiplier + s.addend) & 0xFF);
}

// FileKey from the nine key fields as read from the configuration block (fields shorter than
// the chosen position contribute a blank).
inline std::string MakeFileKey(const std::array<std::string, 9>& fields) {
  std::string key;
  for (int k = 0; k < 9; ++k) {
    const auto pos = static_cast<std::size_t>(kKeySteps[k].position);
    const std::uint8_t code =
        pos <= fields[k].size() ? static_cast<std::uint8_t>(fields[k][pos - 1]) : std::uint8_t{' '};
    key.push_back(static_cast<char>(StepKeyByte(k, code)));
  }
  return key;
}

// The scrambler's addend, added to a key byte each time it is used.
inline constexpr std::uint8_t kScrambleAddend = 0x9D;

// The fixed key with which FileKey itself is scrambled before it scrambles a file.
inline constexpr std::string_view kKeyConstant = "\x5A\xC3\x17\x8E\x64\xB9";

}  // namespace shell::keys
