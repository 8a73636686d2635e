// In-place edits that keep a string's length (the engines' boards are fixed-length strings).
#include <algorithm>

#include "lib/strings.h"

namespace lib {

namespace {

// A 1-based position taken as unsigned: valid only from 1 to the length.
bool InText(const std::string& text, int position) {
  return position >= 1 && static_cast<std::size_t>(position) <= text.size();
}

}  // namespace

void StrUpperInPlace(std::string& text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

void StrCenterInPlace(std::string& text) {
  const std::size_t length = text.size();
  if (length < 2) return;
  std::size_t lead = 0;
  while (lead < length && text[lead] == ' ') ++lead;
  if (lead > 0) {
    std::move(text.begin() + static_cast<std::ptrdiff_t>(lead), text.end(), text.begin());
    std::fill(text.end() - static_cast<std::ptrdiff_t>(lead), text.end(), ' ');
  }
  std::size_t trailing = 0;  // the first character is never counted
  for (std::size_t i = length - 1; i >= 1 && text[i] == ' '; --i) ++trailing;
  const std::size_t shift = trailing / 2;
  if (shift > 0) {
    std::move_backward(text.begin(), text.end() - static_cast<std::ptrdiff_t>(shift), text.end());
    std::fill(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(shift), ' ');
  }
}

void StrDeleteCharAt(std::string& text, int position) {
  if (!InText(text, position)) return;
  text.erase(static_cast<std::size_t>(position) - 1, 1);
  text.push_back(' ');
}

void StrInsertBlankAt(std::string& text, int position) {
  if (!InText(text, position)) return;
  const auto at = text.begin() + (position - 1);
  std::move_backward(at, text.end() - 1, text.end());
  *at = ' ';
}

}  // namespace lib
