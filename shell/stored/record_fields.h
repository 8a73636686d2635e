// Bounds-checked reading of fixed-width record fields. Nothing taken from a record may index
// outside it: a field that runs past the end reads as blanks there.
#pragma once

#include <string>
#include <string_view>

namespace shell {

// `width` bytes from 0-based `offset`; bytes outside the record read as blanks.
std::string RecordField(std::string_view record, int offset, int width);

// The same for saved player data: NUL bytes read as blanks too.
std::string SavedField(std::string_view record, int offset, int width);

// A field padded with blanks or cut to exactly `width` bytes.
std::string FitField(std::string_view text, int width);

// Decimal number in a text field (blanks around it allowed); `fallback` when it holds no number.
int FieldNumber(std::string_view field, int fallback = 0);

// Writes `text` fitted to `width` into the record at `offset` (a record too short grows with
// blanks).
void PutField(std::string& record, int offset, int width, std::string_view text);

}  // namespace shell
