// What a key can put into a square the player fills, and the rule every record must keep: a
// puzzle whose answer asks for a character that no key enters could never be finished by hand,
// yet Complete would fill it in.
#pragma once

#include <string>
#include <string_view>

namespace shell {

// The characters the keys of one kind of square enter, as one range of codes.
struct SquareKeys {
  char first;
  char last;
};

// Letters: a to z are folded to capitals before they reach a square.
inline constexpr SquareKeys kLetterKeys{'A', 'Z'};
inline constexpr SquareKeys kDigitKeys{'0', '9'};

// True when a key of `keys` enters `code`: a character of a record, or a key code as read (the
// negative codes of the extended keys and the bytes above 127 enter nothing).
constexpr bool KeyEnters(SquareKeys keys, int code) { return code >= keys.first && code <= keys.last; }

// The characters of `text` that a key of `keys` enters, in order: what a player types of a listed
// word (its letters without the blanks, hyphens and the like it is shown with).
std::string KeyedCharacters(std::string_view text, SquareKeys keys);

// True when every square to fill holds what a key of `keys` enters. `answers` holds the answers
// of the squares the player fills, in any order; the caller leaves out what the player never
// enters (punctuation that is shown, givens, blanks between words).
bool SquaresTakeKeys(std::string_view answers, SquareKeys keys);

// The same for a text in which the characters of `shown` are shown as they stand and every
// other character is a square to fill.
bool SquaresTakeKeys(std::string_view text, SquareKeys keys, std::string_view shown);

// The same for `width` bytes of a record from 0-based `offset`, as stored: the blanks and NULs
// that pad the field at either end are no squares, and a blank between its characters is shown
// (Space puts one in). A NUL inside the field is not taken for a blank.
bool FieldSquaresTakeKeys(std::string_view record, int offset, int width, SquareKeys keys);

}  // namespace shell
