/*
 * Formats cent amounts as a right-justified 13-character field and normalizes typed amounts to two
 * decimals. Formatting works on one signed total in cents and adds thousands commas only for 4 to
 * 9 dollar digits.
 */
#include "shell/textmode/money.h"

#include "lib/strings.h"
#include "shell/board/small_routines.h"

namespace shell {

namespace {

// Commas only for 4 to 9 digits: longer amounts were never grouped.
std::string WithThousandsCommas(std::string digits) {
  if (digits.size() < 4 || digits.size() > 9) return digits;
  // Commas are inserted from the right. "1234567": at 4 gives "1234,567", at 1 gives "1,234,567",
  // and at 0 the loop stops.
  for (std::size_t at = digits.size() - 3; at > 0; at = at > 3 ? at - 3 : 0) digits.insert(at, 1, ',');
  return digits;
}

}  // namespace

std::string FormatMoneyAmount(std::int32_t dollars, int cents) {
  // One total in cents keeps the sign of amounts under a dollar.
  const long long total = static_cast<long long>(dollars) * 100 + cents;
  // The total is a long long, so negating it cannot overflow even for the most negative int32
  // dollars.
  const long long magnitude = total < 0 ? -total : total;
  const long long centValue = magnitude % 100;
  std::string text = total < 0 ? "-" : "";
  text += WithThousandsCommas(std::to_string(magnitude / 100));
  // Cents below ten get a leading zero: 5 becomes ".05".
  text += centValue < 10 ? ".0" : ".";
  text += std::to_string(centValue);
  // For example, "-1234567890.00" is 14 characters, so the field becomes 13 asterisks.
  if (text.size() > kMoneyFieldLength) return std::string(kMoneyFieldLength, '*');
  return std::string(kMoneyFieldLength - text.size(), ' ') + text;
}

std::string NormalizeMoneyText(const std::string& text) {
  std::string amount = lib::StrTrimAlias(text);
  const std::size_t point = amount.find('.');
  if (point == std::string::npos) {
    amount += ".00";
  } else {
    const std::size_t decimals = amount.size() - point - 1;
    if (decimals < 2) amount.append(2 - decimals, '0');
    // Extra decimals are cut, not rounded: "12.3456" becomes "12.34".
    if (decimals > 2) amount.resize(point + 3);
  }
  int kept = 0;
  // Decimals are fixed before commas go. "1,234.5" has its point at index 5 and one decimal,
  // becomes "1,234.50", then "1234.50".
  StripChars(amount, ",", kept);
  return amount.substr(0, static_cast<std::size_t>(kept));
}

}  // namespace shell
