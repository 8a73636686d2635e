// Money amounts as text.
#pragma once

#include <cstdint>
#include <string>

namespace shell {

inline constexpr int kMoneyFieldLength = 13;

// dollars + cents / 100 as "-1,234.05", right-justified in 13 characters: the cents in two
// digits, thousands commas for 4 to 9 digits of dollars. An amount that does not fit fills
// the field with "*".
std::string FormatMoneyAmount(std::int32_t dollars, int cents);

// A typed amount with exactly two decimals ("1,234.5" -> "1234.50", "12.3456" -> "12.34",
// "7" -> "7.00"), trimmed, commas removed.
std::string NormalizeMoneyText(const std::string& text);

}  // namespace shell
