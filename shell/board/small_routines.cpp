#include "shell/board/small_routines.h"

namespace shell {

void PositionToRowColumn(int& row, int& column, int position, int width) {
  if (width < 1) width = 1;
  // C++ division truncates toward zero, as the grid code expects for positions below 1.
  row = (position - 1) / width + 1;
  column = position >= 1 ? (position - 1) % width + 1 : position;
}

void StripChars(std::string& text, std::string_view characters, int& kept) {
  const std::size_t old = text.size();
  for (const char c : characters) {
    if (text.empty()) break;
    std::erase(text, c);
  }
  kept = static_cast<int>(text.size());
  text.resize(old, ' ');
}

void ReplaceAll(std::string& text, std::string_view search, std::string_view replacement,
                int& replaced, int& emptySearch) {
  replaced = 0;
  if (search.empty()) {
    emptySearch = -1;
    return;
  }
  emptySearch = 0;
  if (search == replacement) return;
  std::size_t p = text.find(search);
  if (p == std::string::npos) return;
  // Each pass either moves the search start past the inserted text or shortens the text.
  while (p != std::string::npos) {
    text.replace(p, search.size(), replacement);
    p = text.find(search, p + replacement.size());
  }
  replaced = -1;
}

}  // namespace shell
