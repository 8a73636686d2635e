// The Letter Hunt records (types 14, 25, 26, 28 share one layout of 4980 bytes; type 27 has its
// own of 6210) split into one puzzle struct, and the saved game packed and read back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace playrf {

inline constexpr int kRecordSize14 = 4980;
inline constexpr int kRecordSize27 = 6210;
inline constexpr int kMaxRows = 30;
inline constexpr int kRowWidth = 59;
inline constexpr int kMaxWords = 60;
inline constexpr int kWordWidth = 20;
inline constexpr char kFillerMarker = '\xF9';  // answer grid: a cell that belongs to no word

// Word status, which is also the colour the word is drawn in.
inline constexpr int kStatusOpen = 15;    // not found
inline constexpr int kStatusFound = 6;    // found (black)
inline constexpr int kStatusHidden = 1;   // not found, Blind Letter Hunt: blue on the blue panel

// How a marked word may lie in the grid, by type code.
enum class HuntShape {
  kStraight,  // 14, 27, 28: one straight line inside the grid
  kWrap,      // 25: a chain of touching cells that may wrap round the edges
  kBent,      // 26: a chain of touching cells
};

struct HuntPuzzle {
  HuntShape shape = HuntShape::kStraight;
  bool scrambled = false;  // 27: the list shows anagrams, the real words are hidden
  bool blind = false;      // 28: the list is invisible until each word is found
  int rows = 0;
  int cols = 0;
  std::vector<std::string> grid;    // rows of exactly cols letters (blank past a short row's end)
  std::vector<std::string> answer;  // rows of cols characters; kFillerMarker for filler cells
  std::vector<std::string> shown;   // the list as the puzzle shows it, trimmed
  std::vector<std::string> real;    // the hidden words, trimmed (type 27 differs from shown)
  std::string startCells;           // 60 x 4: row and column of each word's first letter
  std::string title;                // trimmed

  int Cells() const { return rows * cols; }
  int WordCount() const { return static_cast<int>(shown.size()); }
  char Letter(int row, int col) const { return grid[row - 1][col - 1]; }
  char LetterOfCell(int cell) const { return Letter((cell - 1) / cols + 1, (cell - 1) % cols + 1); }
  bool Filler(int row, int col) const { return answer[row - 1][col - 1] == kFillerMarker; }
  int NotFoundStatus() const { return blind ? kStatusHidden : kStatusOpen; }
};

// What the player has found: saved in the .SAV, rebuilt at every load.
struct HuntProgress {
  std::vector<std::string> working;  // per row, cols characters: the letter where a found word lies
  std::vector<int> status;           // per word: kStatusFound or the puzzle's not-found status
  std::vector<std::string> shown;    // the list as drawn now (type 27: found words are real)
};

int RecordSizeOf(std::string_view typeCode);

// Splits record 1. False when there is no grid row, no word, or a listed word (type 27: a real
// word) without a letter A to Z. Whether each word lies where its start cell puts it is the
// load's check (hunt_parse.h).
bool SplitHunt(std::string_view typeCode, const std::string& record, HuntPuzzle& puzzle);

// The progress of a fresh load: nothing found.
HuntProgress FreshProgress(const HuntPuzzle& puzzle);

// Progress from a whole .SAV. Only what a cell or a word can hold is taken: a working-grid cell
// keeps its grid letter or is blank, a word is found or not, a type-27 word shows its anagram or,
// once found, its real word. NUL reads as blank. Whether the board holds the words it calls
// found is RestoredProgress's check (hunt_saved_finds.h).
HuntProgress ProgressFromSave(const HuntPuzzle& puzzle, const std::string& save);

// Record 2 as Save writes it.
std::string PackHuntSave(const HuntPuzzle& puzzle, const HuntProgress& progress);

// The word start cell of word `index` (1-based) as (row, column); 0 where the field holds none.
struct RowCol {
  int row = 0;
  int col = 0;
};
RowCol WordStart(const HuntPuzzle& puzzle, int index);

}  // namespace playrf
