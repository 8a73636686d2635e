// The word-list layout both clue types share: how wide the clue column and the letter boxes
// are, found by narrowing the boxes until the line fits the screen, and the clue text with its
// dot leader.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace playrc {

// What each type allows: the box width the search starts above, and the line's limits.
struct WordListLimits {
  int startBox = 24;  // the first width tried is two less
  int maxTotal = 993;
  int minTotal = 950;
};

struct WordListLayout {
  int charWidth = 16;  // pixels of one clue character
  int boxWidth = 22;   // pixels of one letter box (even)
  int clueWidth = 0;   // characters given to every clue
  int margin = 0;
  int answerX = 0;
  int clueX = 0;
  int inset = 2;       // how far left of a letter the cursor box starts
};

// clueWidth: the longest clue; longest: the longest answer.
WordListLayout FitWordList(int clueWidth, int longest, const WordListLimits& limits);

// The margin, answer x and clue x for the widths found.
void PlaceWordList(WordListLayout& layout, int longest);

// The first 47 characters of the clue, a blank and a leader of 48 full stops; where it is drawn
// it is cut to the clue width, so the leader runs on to the letter boxes.
std::string DottedClue(std::string_view clue);

// Text trimmed of blanks and NUL bytes at both ends.
std::string TrimField(std::string_view text);

// True when a record's slot holds only blanks and NUL bytes.
bool SlotIsEmpty(std::string_view slot);

// Where a type's word slot keeps its fields: the answer (16 bytes from 0), the links, the clue.
struct ClueSlot {
  int size = 0;
  int count = 0;       // slots in the record
  int firstAt = 0;     // offset of slot 1
  int linksAt = 16;
  int linksWidth = 0;
  int clueAt = 0;
  int clueWidth = 48;
};

// The words of the record's filled slots: trimmed answers and clues, and each word's link
// field as it stands. False when a slot the words should fill is empty or an answer holds
// anything but letters a key enters and blanks.
struct ClueWords {
  std::vector<std::string> answers, clues, links;
  int longestClue = 0;
};
bool ReadClueWords(const std::string& record, const ClueSlot& slot, ClueWords& words);

}  // namespace playrc
