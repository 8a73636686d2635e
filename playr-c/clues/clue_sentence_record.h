// Clue Sentence (type 16): the 1360-byte record and saved game, the layout of the word list and
// the one- or two-line sentence, and the type's cursor rules.
#pragma once

#include <string>
#include <vector>

#include "playr-c/clues/clue_board.h"
#include "playr-c/clues/clue_cursor.h"
#include "playr-c/clues/clue_word_list.h"

namespace playrc {

inline constexpr int kRecordSize16 = 1360;
inline constexpr int kSentenceWidth16 = 80;
inline constexpr int kSlotSize16 = 80;
inline constexpr int kSlots16 = 16;
inline constexpr int kLinkBase16 = 170;  // a link byte is 170 + the sentence letter's number

struct SentenceLayout {
  int spacing = 60;   // line spacing
  int top = 0;        // where the solution panel begins
  int cellSize = 30;  // width of a sentence square
  int longest = 1;    // the longest answer
  WordListLayout words;
  std::vector<int> wordY;  // word i at i - 1
  std::vector<int> rowX;
  std::vector<int> rowY;
};

struct ClueSentence {
  ClueBoard board;
  SentenceLayout layout;
};

// Splits a sentence into its rows: one below 43 characters, else two at the last blank at or
// before half its length + 5 (at most 42); the blank belongs to neither row.
std::vector<std::string> SplitSentence16(const std::string& sentence);

// 725 - spacing x (rows + 1.5), halves rounded to the even neighbour.
int SolutionTop16(int spacing, int rows);

// The width of a sentence square for the longest row.
int CellSize16(int longest);

// Reads the record and lays the puzzle out. False: the record cannot be played (no words or
// sentence, a sentence character other than A to Z and blank, an empty answer, a link that
// names no sentence letter, linked letters that differ).
bool ParseClueSentence(const std::string& record, ClueSentence& puzzle);

// The player's rows and words from a whole saved game.
void ApplySentenceSave(const std::string& save, ClueSentence& puzzle);

// Record 2 as the save writes it.
std::string PackSentenceSave(const ClueSentence& puzzle);

// Up and Down do nothing in the sentence; a row's start begins a word.
class SentenceRules final : public ClueRules {
 public:
  int WindowRows() const override { return 0; }
  int SolutionVertical(const ClueBoard&, int, int) const override { return 0; }
  int CtrlUpSlide(const ClueBoard& b, int target) const override;
  bool StartsWordAnyway(const ClueBoard& b, int s) const override;
};

}  // namespace playrc
