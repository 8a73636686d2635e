// Puzzle files (.PUZ): one fixed-size record each, stored scrambled. Loading reads the record
// and unscrambles it in memory: a load never writes the .PUZ, so a stop at any moment cannot
// leave it plain.
#pragma once

#include <string>
#include <string_view>

namespace shell {

// Files of 32768 bytes or more are no puzzle files; ScrambleFileInPlace leaves them alone.
inline constexpr int kMaxPuzzleFileBytes = 32767;

// Scrambles or unscrambles the whole named file in place with FileKey (the same call does
// both). The key is not changed. A missing file, one of 32768 bytes or more, or one that cannot
// be read whole is left as it was; true when the file now holds the transformed bytes (an empty
// file counts as done).
bool ScrambleFileInPlace(const std::string& fileName, const std::string& key);

// The key that actually scrambles a file's bytes: FileKey scrambled with the key constant.
std::string TransformedFileKey(const std::string& fileKey);

// Reads the named .PUZ into `record` and unscrambles it there. The record keeps its length; a
// short file fills only its length and the rest keeps what it held. False, with the record
// unchanged, when the name answers to no regular file or the file cannot be read.
bool ReadPuzzleRecord(const std::string& fileName, const std::string& fileKey, std::string& record);

}  // namespace shell
