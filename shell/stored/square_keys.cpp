/*
 * Checks that characters of a text are ones that keys of a range can enter, or extracts those
 * characters. Each check walks the text and stops at the first character no key enters. The
 * record-field form reads through RecordField, so a field running past the record's end cannot
 * index outside it.
 */
#include "shell/stored/square_keys.h"

#include "lib/strings.h"
#include "shell/stored/record_fields.h"

namespace shell {

std::string KeyedCharacters(std::string_view text, SquareKeys keys) {
  std::string typed;
  for (char c : text) {
    if (KeyEnters(keys, c)) typed += c;
  }
  return typed;
}

bool SquaresTakeKeys(std::string_view answers, SquareKeys keys) {
  for (char c : answers) {
    if (!KeyEnters(keys, c)) return false;
  }
  return true;
}

bool SquaresTakeKeys(std::string_view text, SquareKeys keys, std::string_view shown) {
  for (char c : text) {
    // A character listed in `shown` skips the key check. With letter keys and shown " ", "NEW
    // YORK" passes but "NEW-YORK" fails.
    if (shown.find(c) == std::string_view::npos && !KeyEnters(keys, c)) return false;
  }
  return true;
}

bool FieldSquaresTakeKeys(std::string_view record, int offset, int width, SquareKeys keys) {
  // The field is trimmed by StrTrimAlias, so only blanks inside it count as shown characters.
  return SquaresTakeKeys(lib::StrTrimAlias(RecordField(record, offset, width)), keys, " ");
}

}  // namespace shell
