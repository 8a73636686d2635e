/*
 * Reads and writes fixed-width fields of a record held as a string. Every read goes through
 * RecordField, which copies byte by byte and never indexes outside the record; SavedField and
 * FieldNumber work on such a read field. Writes go through FitField, so a write always covers
 * exactly `width` bytes.
 */
#include "shell/stored/record_fields.h"

#include <charconv>

namespace shell {

std::string RecordField(std::string_view record, int offset, int width) {
  // A negative width gives an empty field, and the loop below then does not run.
  std::string field(static_cast<std::size_t>(width > 0 ? width : 0), ' ');
  for (int i = 0; i < width; ++i) {
    // The position is computed in long long so that offset + i cannot overflow int. For example,
    // offset -2 and width 4 give two blanks, then record[0] and record[1].
    const long long at = static_cast<long long>(offset) + i;
    if (at >= 0 && at < static_cast<long long>(record.size())) {
      field[static_cast<std::size_t>(i)] = record[static_cast<std::size_t>(at)];
    }
  }
  return field;
}

std::string SavedField(std::string_view record, int offset, int width) {
  std::string field = RecordField(record, offset, width);
  for (char& c : field) {
    if (c == '\0') c = ' ';
  }
  return field;
}

std::string FitField(std::string_view text, int width) {
  std::string field(text.substr(0, static_cast<std::size_t>(width > 0 ? width : 0)));
  field.resize(static_cast<std::size_t>(width > 0 ? width : 0), ' ');
  return field;
}

int FieldNumber(std::string_view field, int fallback) {
  const std::size_t first = field.find_first_not_of(' ');
  if (first == std::string_view::npos) return fallback;
  const std::size_t last = field.find_last_not_of(' ');
  // A non-blank was found, so last >= first and the span holds at least one byte.
  const std::string_view digits = field.substr(first, last - first + 1);
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // A partial parse such as "12a", or a value out of int range, gives the fallback. from_chars
  // takes a leading '-' but not a '+', so "+5" also gives the fallback.
  if (error != std::errc() || end != digits.data() + digits.size()) return fallback;
  return value;
}

void PutField(std::string& record, int offset, int width, std::string_view text) {
  if (offset < 0 || width <= 0) return;
  const std::size_t end = static_cast<std::size_t>(offset) + static_cast<std::size_t>(width);
  // Growing the record with blanks first keeps the replace inside the string, and replacing
  // `width` bytes with a text of exactly `width` bytes keeps the record's length.
  if (record.size() < end) record.resize(end, ' ');
  record.replace(static_cast<std::size_t>(offset), static_cast<std::size_t>(width),
                 FitField(text, width));
}

}  // namespace shell
