// Small clue puzzles written as records, for the rule and engine tests.
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace playrc_test {

inline std::string Fit(const std::string& s, std::size_t n) { return (s + std::string(n, ' ')).substr(0, n); }

// Type 16: each word letter is linked to the first sentence letter equal to it, unless a link
// list is given (sentence letter numbers, one per answer letter).
inline std::string Record16(const std::string& sentence,
                            const std::vector<std::pair<std::string, std::string>>& words,
                            const std::vector<std::vector<int>>& links = {}) {
  std::map<char, int> first;
  int number = 0;
  for (char c : sentence) {
    if (c != ' ' && !first.count(c)) first[c] = number + 1;
    if (c != ' ') ++number;
  }
  std::string record = Fit(sentence, 80);
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::string bytes;
    for (std::size_t k = 0; k < words[i].first.size(); ++k) {
      const int n = i < links.size() ? links[i][k] : first[words[i].first[k]];
      bytes += static_cast<char>(170 + n);
    }
    record += Fit(words[i].first, 16) + Fit(bytes, 16) + Fit(words[i].second, 48);
  }
  return Fit(record, 1360);
}

// Type 08: the answers are the quotation's words (in the order given by `order`, 1-based word
// numbers; answers may join two words with a blank); every letter is linked by its place.
inline std::string Record08(const std::string& quotation, const std::vector<std::string>& answers,
                            const std::string& attribution = "Ann Author, A Work ++ The text.   ") {
  std::string digits;
  std::map<char, std::vector<int>> places;
  int number = 0;
  for (char c : quotation) {
    if (c == ' ' || c == '-') {
      digits += "000";
      continue;
    }
    ++number;
    places[c].push_back(number);
    char buf[12];
    std::snprintf(buf, sizeof buf, "%03d", number);
    digits += buf;
  }
  std::map<char, std::size_t> used;
  std::string slots;
  for (const std::string& answer : answers) {
    std::string links;
    for (char c : answer) {
      if (c == ' ') {
        links += "000";
        continue;
      }
      const int n = places[c][used[c]++];
      char buf[12];
      std::snprintf(buf, sizeof buf, "%03d", n);
      links += buf;
    }
    slots += Fit(answer, 16) + Fit(links, 48) + Fit("Clue for " + answer, 48);
  }
  return Fit(std::string(48, ' ') + Fit(quotation, 360) + Fit(digits, 1080) + Fit(attribution, 720) + slots, 6240);
}

// A quotation of 12 five-letter words , a hyphenated pair and two more (95 characters).
inline const std::string kQuotation08 =
    "ALPHA BRAVO CHARM DELTA EAGLE FABLE GRAPE HOTEL IGLOO JOKER KNIFE LEMON MANGO-NOTES OPERA PIZZA";
inline std::vector<std::string> Answers08() {
  return {"ALPHA", "BRAVO", "CHARM", "DELTA", "EAGLE", "FABLE", "GRAPE",
          "HOTEL", "IGLOO", "JOKER", "KNIFE", "LEMON", "MANGO NOTES", "OPERA", "PIZZA"};
}

// "A" then 16 words, 100 characters: rows of 11 squares, row 1 holds "A" between five pads on
// each side and row 10 ends on the last letter, so no blank lies between the quotation's ends.
inline const std::string kQuotationEndToEnd08 =
    "A ALPHA BRAVO CHARM DELTA EAGLE FABLE GRAPE HOTEL IGLOO JOKER KNIFE LEMON MANGOS NOTES OPERAS PIZZAS";
inline std::vector<std::string> AnswersEndToEnd08() {
  return {"A",     "ALPHA", "BRAVO", "CHARM", "DELTA",  "EAGLE", "FABLE",  "GRAPE", "HOTEL",
          "IGLOO", "JOKER", "KNIFE", "LEMON", "MANGOS", "NOTES", "OPERAS", "PIZZAS"};
}

}  // namespace playrc_test
