// String and number routines. Strings are byte strings (any byte value, NUL included);
// positions are 1-based and 0 means not found. The "Alias" routines return a copy of the part
// of their argument they name, which every caller may keep.
// Counts and positions that the routines take "as unsigned" treat a negative value as larger
// than any length.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace lib {

// A fresh string of n blanks; empty for n <= 0.
std::string MakeBlankString(int n);

// -1 when the text is empty or holds only blanks and NUL bytes, else 0.
int StrIsBlank(std::string_view text);
int StrLength(std::string_view text);
// The first min(n, length) characters; a negative n gives the whole text.
std::string StrLeftAlias(std::string_view text, int n);
// Up to n characters from position start (0 counts as 1); a start beyond the end, or a
// negative one, gives ""; a negative n takes the rest.
std::string StrMidAlias(std::string_view text, int start, int n);
// The last min(n, length) characters; a negative n gives the whole text.
std::string StrRightAlias(std::string_view text, int n);
// The text without leading and trailing blanks and NUL bytes.
std::string StrTrimAlias(std::string_view text);
// Decimal text, "-" before a negative value, no leading blank.
std::string StrFromInt(std::int16_t value);
std::string StrFromLong(std::int32_t value);
// The number the text begins with: leading blanks skipped, an optional "-", then digits with
// blanks between them skipped; any other byte ends it. 32-bit arithmetic that wraps.
std::int32_t StrToLong(std::string_view text);
// The low 16 bits of StrToLong.
std::int16_t StrToInt(std::string_view text);
// Code 0..255 of the first byte, -1 for an empty text.
int StrFirstCode(std::string_view text);

// "?" in a pattern matches any one byte; every other byte only itself.
// First match at or after start; 0 when none, when start < 1 or beyond the end, or the text
// is empty. An empty pattern gives start.
int StrFindWild(int start, std::string_view text, std::string_view pattern);
// Start of the last match that starts at or before limit (-1: anywhere); 0 when none.
int StrFindWildBack(int limit, std::string_view text, std::string_view pattern);
// last := the index (from elements[0]) of the first element among 0..last that contains the
// pattern, or -1. elements[0] is always tested; last is bounded by the array's size.
void StrArrayFindWild(std::span<const std::string> elements, int& last,
                      std::string_view pattern);

// In-place edits; the length never changes.
void StrUpperInPlace(std::string& text);   // a..z -> A..Z
void StrCenterInPlace(std::string& text);  // content moved to the middle
void StrDeleteCharAt(std::string& text, int position);   // rest moves left, blank at end
void StrInsertBlankAt(std::string& text, int position);  // rest moves right, last lost

// The n-th comma-separated field (from 1; empty fields count).
std::string StrCommaField(std::string_view text, int n);
// The n-th blank-separated word (from 1).
std::string StrWordAt(std::string_view text, int n);

// The larger of a and b (a when equal).
int IntMax(int a, int b);

}  // namespace lib
