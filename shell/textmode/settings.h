// The settings of a text-mode program: 100 texts and 100 numbers (elements 1 to 100; element
// 0 is unused), filled from a settings block by LoadSettingsBlock.
#pragma once

#include <array>
#include <string>

namespace shell {

inline constexpr int kSettingsCount = 100;
using SettingsTexts = std::array<std::string, kSettingsCount + 1>;
using SettingsNumbers = std::array<int, kSettingsCount + 1>;

// Texts with a fixed role.
inline constexpr int kSetFirstDirText = 2;  // texts 2 to 8 are directories ending in a backslash
inline constexpr int kSetLastDirText = 8;
inline constexpr int kSetSettingsDirText = 7;   // directory of the settings file (set by the caller)
inline constexpr int kSetSettingsNameText = 26; // name of the settings file (set by the caller)
inline constexpr int kSetTodayYearDayText = 21;
inline constexpr int kSetTodayShortText = 22;    // day, month abbreviation, two-digit year
inline constexpr int kSetTodayWeekdayText = 23;
inline constexpr int kSetProgramLetterText = 25;

// Numbers with a fixed role.
inline constexpr int kSetLastPaletteNumber = 15;  // numbers 1 to 15: palette colours
inline constexpr int kSetExitKeyNumber = 7;       // exit key of the last date field
inline constexpr int kSetDateEntryStyleNumber = 16;
inline constexpr int kSetDateDisplayStyleNumber = 17;
inline constexpr int kSetClockRowNumber = 18;  // 0: no clock line

// Date entry styles (number 16): the order of the two-digit parts in a date field.
inline constexpr int kDateEntryCommas = 0;    // day,month,year
inline constexpr int kDateEntryDayFirst = 1;  // day/month/year
inline constexpr int kDateEntryMonthFirst = 2;  // month/day/year

// Date display styles (number 17).
inline constexpr int kDateShowDayMonYear = 0;   // 05 Mar 92
inline constexpr int kDateShowDayFirst = 1;     // 05/03/92
inline constexpr int kDateShowMonthFirst = 2;   // 03/05/92

}  // namespace shell
