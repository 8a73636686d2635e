// Layout of the configuration block that the main menu program carries as its last bytes, and the
// block this build writes. The reader (LoadShellConfig) and the writer (the configblock tool) both
// take the offsets from here, so they cannot drift apart.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "shell/context/suite_keys.h"

namespace shell {

// The block is searched for in this many bytes at the end of the main menu program's file.
inline constexpr std::size_t kConfigTailBytes = 18000;

inline constexpr std::string_view kConfigMarker = "C-F-G-PUZZLEKEY";

// All offsets count from the marker's first byte.
inline constexpr std::size_t kKeyFieldCount = 9;
inline constexpr std::size_t kKeyFieldLength = 15;
inline constexpr std::size_t KeyFieldOffset(std::size_t k) { return 20 * k; }  // k = 1 to 9

inline constexpr std::size_t kProgramLetterMapOffset = 200;
inline constexpr std::size_t kProgramLetterMapLength = 100;

inline constexpr std::size_t kTypeCount = 99;
inline constexpr std::size_t kTypeRecordLength = 30;
inline constexpr std::size_t kTypeNameLength = 27;  // the last 27 characters of a TypeRecord
inline constexpr std::size_t TypeRecordOffset(std::size_t i) { return 304 + 34 * (i - 1); }  // i = 1 to 99

inline constexpr std::size_t kConfigBlockLength = 3666;

// The puzzle types of the suite: code, display name, letter of the program that serves it.
struct SuiteType {
  int code;
  std::string_view name;
  char program;
};

inline constexpr std::array<SuiteType, 30> kSuiteTypes = {{
    {1, "Block Totals", 'D'},           {2, "Fit-In Words", 'D'},
    {3, "Falling Phrase", 'A'},         {4, "Fit-In Digits", 'D'},
    {5, "Lone Tiles", 'C'},             {6, "Step Scrambles", 'B'},
    {7, "Drop Lines", 'E'},             {8, "Clue Quotation", 'C'},
    {9, "Coded Items", 'A'},            {10, "Cipher Quote", 'A'},
    {11, "Letter Quotient", 'A'},       {12, "Ten Frames", 'B'},
    {13, "Nine Grid", 'E'},             {14, "Letter Hunt", 'F'},
    {16, "Clue Sentence", 'C'},         {17, "Letter Morphs", 'B'},
    {18, "Clue Digits", 'A'},           {19, "Fit-In Letters", 'D'},
    {20, "Like Pairs", 'E'},            {21, "Opposite Pairs", 'E'},
    {22, "Column Pick", 'E'},           {23, "Ten Frames", 'B'},
    {24, "Lone Tiles", 'C'},            {25, "Wraparound Letter Hunt", 'F'},
    {26, "Bent Letter Hunt", 'F'},      {27, "Scrambled Letter Hunt", 'F'},
    {28, "Blind Letter Hunt", 'F'},     {29, "Letter Product", 'A'},
    {30, "Letter Sum", 'A'},            {31, "Letter Difference", 'A'},
}};

// The 3666-byte block of this build: marker, the key fields of suite_keys.h, the program letters
// and the type names. Gaps between fields are blanks. A TypeRecord is the two-digit code and a
// blank, then the name padded with blanks to 27 characters.
inline std::string BuildConfigBlock() {
  std::string block(kConfigBlockLength, ' ');
  block.replace(0, kConfigMarker.size(), kConfigMarker);
  for (std::size_t k = 1; k <= kKeyFieldCount; ++k) {
    const std::string_view field = keys::kKeyFields[k - 1].substr(0, kKeyFieldLength);
    block.replace(KeyFieldOffset(k), field.size(), field);
  }
  for (const SuiteType& t : kSuiteTypes) {
    const auto i = static_cast<std::size_t>(t.code);
    block[kProgramLetterMapOffset + i - 1] = t.program;
    std::string record(kTypeRecordLength, ' ');
    record[0] = static_cast<char>('0' + t.code / 10);
    record[1] = static_cast<char>('0' + t.code % 10);
    const std::string_view name = t.name.substr(0, kTypeNameLength);
    record.replace(kTypeRecordLength - kTypeNameLength, name.size(), name);
    block.replace(TypeRecordOffset(i), kTypeRecordLength, record);
  }
  return block;
}

}  // namespace shell
