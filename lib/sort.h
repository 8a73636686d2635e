// In-place quicksorts and two string-array moves. None of the sorts is stable; the exact
// partition steps decide the order of equal keys, so they are kept as they always were.
// Direction flag: 0 ascending, any other value descending.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace lib {

// Sorts count records of recordSize bytes (from the start of the area) by the key at
// keyOffset of type keyType (an element type code: n >= 0 text of n bytes compared as
// unsigned bytes, -1 int16, -2 int32, -3 float32, -4 float64, little-endian; floats by sign
// and magnitude, so -0.0 sorts below +0.0). A count above 32767 or below 2, a key type below
// -4, or records or a key that do not fit the area sort nothing.
void SortRecords(std::span<std::byte> area, int count, int descending, int recordSize,
                 int keyOffset, int keyType);
// Sorts elements 0 .. count-1 (bytes unsigned; a prefix comes first). A count beyond the
// array sorts nothing.
void SortStringArray(std::span<std::string> elements, int count, int descending);
// Sorts count 16-bit integers. A count above 32767 or beyond the array sorts nothing.
void SortIntArray(std::span<std::int16_t> values, int count, int descending);

// Element 0 moves to position count; elements 1..count move one place toward the front.
// Needs count + 1 elements; count < 1 (or too few elements) does nothing.
void StrArrayRotateUp(std::span<std::string> elements, int count);
// Elements 0..count-1 move one place toward the end; other becomes element 0 and receives
// the former element count. Needs count + 1 elements; count < 1 does nothing.
void StrArrayPushFront(std::span<std::string> elements, std::string& other, int count);

}  // namespace lib
