// Coded Items and Cipher Quote records for tests, laid out the way the puzzle makers write them,
// enciphered with a key that shifts every letter one on (Z to A), so no letter stands for itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace playra_test {

inline char ShiftLetter(char c) {
  if (c < 'A' || c > 'Z') return c;
  return c == 'Z' ? 'A' : static_cast<char>(c + 1);
}

inline std::string Encipher(std::string text) {
  for (char& c : text) c = ShiftLetter(c);
  return text;
}

inline std::string PadTo(std::string text, std::size_t length) {
  text.resize(length, ' ');
  return text;
}

// Type 10: the solution text and the cipher text, 250 characters each.
inline std::string QuoteRecord(const std::string& text, const std::string& cipher) {
  return PadTo(text, 250) + PadTo(cipher, 250);
}
inline std::string QuoteRecord(const std::string& text) { return QuoteRecord(text, Encipher(text)); }

// Type 09: example, title, then one 80-character line per item (solution, cipher, unused).
inline std::string ItemsRecord(const std::string& title, const std::string& example,
                               const std::vector<std::string>& items) {
  std::string record = PadTo(example, 16) + PadTo(title, 48);
  for (std::size_t i = 0; i < 16; ++i) {
    const std::string item = i < items.size() ? items[i] : "";
    record += PadTo(PadTo(item, 16) + Encipher(PadTo(item, 16)), 80);
  }
  return record;
}

// The alphabet status with the given letters in the used half and all others available.
inline std::string AlphabetUsing(std::string_view used) {
  const std::string order = "AEIOUYBCDFGHJKLMNPQRSTVWXZ";
  std::string available(26, ' '), taken(26, ' ');
  for (std::size_t i = 0; i < order.size(); ++i) {
    (used.find(order[i]) == std::string_view::npos ? available : taken)[i] = order[i];
  }
  return available + taken;
}

// The text with every letter not among `kept` made blank: what the player rows hold after
// typing those letters, in the text's own positions.
inline std::string KeepLetters(std::string text, std::string_view kept) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z' && kept.find(c) == std::string_view::npos) c = ' ';
  }
  return text;
}

}  // namespace playra_test
