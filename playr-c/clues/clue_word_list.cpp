/*
 * Works out the word-list widths for both clue types and reads their word slots. FitWordList
 * narrows the letter boxes with Narrow until the line fits, retries with narrower clue characters
 * when the boxes drop under 18 pixels, then places the columns with PlaceWordList. ReadClueWords
 * collects the answers, clues and raw link fields that the parsers build their boards from.
 */
#include "playr-c/clues/clue_word_list.h"

#include <algorithm>

#include "shell/stored/record_fields.h"
#include "shell/stored/square_keys.h"

namespace playrc {

namespace {

int Total(const WordListLayout& l, int longest) {
  return l.charWidth * l.clueWidth + l.boxWidth * longest;
}

// Narrows the boxes until the line fits, then widens the clue column up to the minimum.
void Narrow(WordListLayout& l, int longest, const WordListLimits& limits) {
  l.boxWidth = limits.startBox;
  do {
    l.boxWidth -= 2;
  } while (Total(l, longest) > limits.maxTotal && l.boxWidth > 2);
  while (Total(l, longest) < limits.minTotal) ++l.clueWidth;
}

}  // namespace

WordListLayout FitWordList(int clueWidth, int longest, const WordListLimits& limits) {
  WordListLayout l;
  l.clueWidth = std::max(0, clueWidth);
  longest = std::max(1, longest);
  l.charWidth = 16;
  Narrow(l, longest, limits);
  // Take clue width 48, longest answer 16 and limits 24, 993 and 950. With 16-pixel characters the
  // boxes shrink to 14 (768 + 224 = 992), so the search reruns with 14-pixel characters and stops
  // at 20 (672 + 320 = 992). The clue width widened in the first pass carries into the second.
  if (l.boxWidth < 18) {
    l.charWidth = 14;
    Narrow(l, longest, limits);
  }
  l.inset = l.boxWidth < 18 ? 1 : 2;
  PlaceWordList(l, longest);
  return l;
}

void PlaceWordList(WordListLayout& l, int longest) {
  // The space left over is split three ways: before the clues, between the clues and the boxes,
  // and after the boxes.
  l.margin = (1023 - l.charWidth * l.clueWidth - l.boxWidth * longest) / 3;
  l.answerX = 1023 - l.boxWidth * longest - l.margin;
  l.clueX = std::max(10, l.answerX - l.margin - l.charWidth * l.clueWidth);
}

std::string DottedClue(std::string_view clue) {
  return std::string(clue.substr(0, 47)) + " " + std::string(48, '.');
}

std::string TrimField(std::string_view text) {
  const auto keep = [](char c) { return c != ' ' && c != '\0'; };
  const auto first = std::find_if(text.begin(), text.end(), keep);
  const auto last = std::find_if(text.rbegin(), text.rend(), keep).base();
  return first < last ? std::string(first, last) : std::string();
}

bool SlotIsEmpty(std::string_view slot) { return TrimField(slot).empty(); }

bool ReadClueWords(const std::string& record, const ClueSlot& slot, ClueWords& words) {
  words = ClueWords{};
  const auto field = [&](int i) { return shell::RecordField(record, slot.firstAt + slot.size * (i - 1), slot.size); };
  int n = 0;
  // Only the first n slots are read. An empty slot before a filled one leaves slot n empty, and
  // the read fails.
  for (int i = 1; i <= slot.count; ++i) n += SlotIsEmpty(field(i)) ? 0 : 1;
  for (int i = 1; i <= n; ++i) {
    const std::string text = field(i);
    const std::string answer = TrimField(text.substr(0, 16));
    // A blank between two words of an answer takes no letter; every other place waits for a key.
    if (answer.empty() || !shell::SquaresTakeKeys(answer, shell::kLetterKeys, " ")) return false;
    const std::string clue = TrimField(text.substr(static_cast<std::size_t>(slot.clueAt), static_cast<std::size_t>(slot.clueWidth)));
    words.longestClue = std::max(words.longestClue, static_cast<int>(clue.size()));
    words.answers.push_back(answer);
    words.clues.push_back(clue);
    words.links.push_back(text.substr(static_cast<std::size_t>(slot.linksAt), static_cast<std::size_t>(slot.linksWidth)));
  }
  return true;
}

}  // namespace playrc
