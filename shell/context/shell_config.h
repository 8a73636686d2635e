// ShellConfig: the configuration every solving program reads once at start from the block at
// the end of the main menu program's file (layout in config_block.h).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace shell {

// Element 0 FileKey (9 bytes), elements 1 to 99 the TypeRecord of each type code (30 bytes),
// element 100 ProgramLetterMap (100 bytes).
inline constexpr int kConfigFileKey = 0;
inline constexpr int kConfigLetterMap = 100;
using ShellConfig = std::array<std::string, 101>;

// Fills the whole configuration from CPU.EXE in the running program's own directory. A missing
// CPU.EXE ends the program (FailMissingMainProgram). The file is opened for reading only; a
// file shorter than the block area is read whole; anything that cannot be read leaves blanks.
// A CPU.EXE that is a link ends the program with FailLinkedMainProgram; a block that cannot be
// read, has no marker, is cut short or names no program ends it with FailDamagedConfigBlock.
void LoadShellConfig(ShellConfig& config);

// True when the first `held` bytes of the area hold the marker and the whole block after it.
bool ConfigBlockIsWhole(std::string_view area, std::size_t held);

// The configuration held by `area`, the last bytes of the main menu program's file: the first
// marker in it counts; without one the offsets count from just before the area.
void ParseShellConfig(std::string_view area, ShellConfig& config);

// The number of a puzzle type code: two ASCII digits 01 to 99, else 0.
int TypeCodeNumber(std::string_view typeCode);

// The display name of a type code (last 27 characters of its TypeRecord, trimmed); empty for a
// code that names no type record.
std::string TypeName(const ShellConfig& config, std::string_view typeCode);

// The letter (A to F) of the program that serves type number n; a blank for no program, for
// anything else in the map and for numbers outside 1 to 99.
char ProgramLetter(const ShellConfig& config, int n);

// True when the letter map names a program (A to F) for at least one type.
bool ConfigNamesAProgram(const ShellConfig& config);

}  // namespace shell
