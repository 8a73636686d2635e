#include "playr-e/drop_lines/drop_lines_rules.h"

#include "lib/keyboard.h"
#include "playr-e/common/text_rows.h"

namespace playre {

namespace {

const std::string& Line(const Lines07& rows, int line) {
  return rows[static_cast<std::size_t>(line)];
}

char SquareOf(const Lines07& rows, int line, int square) {
  if (line < 1 || line > kLines07 + 1) return kBlock07;
  const std::string& row = Line(rows, line);
  if (square < 1 || static_cast<std::size_t>(square) > row.size()) return ' ';
  return row[static_cast<std::size_t>(square - 1)];
}

int FirstSquareOf(int line) { return (line - 1) * kSquares07 + 1; }

// Line L's word field is its computer's word field as F8 and F7 write it: all 11 characters,
// the blanks around the word too.
bool HoldsGivenWord07(const DropLines& game, int line) {
  return Line(game.playerWords, line) == Line(game.computerWords, line);
}

}  // namespace

std::string WordField07(std::string_view word) { return PadTo(word, kSquares07); }

std::string MatchWordLetters(const DropLines& game, int line, std::string_view word,
                             bool& complete) {
  std::string copy = PadTo(Line(game.workRows, line), kSquares07);
  complete = true;
  for (char c : Trimmed(word)) {
    const std::size_t first = copy.find(c);
    if (first == std::string::npos) {
      complete = false;  // the line cannot supply it: nothing is taken from square 0
      break;
    }
    const std::size_t last = copy.rfind(c);
    std::size_t used = first;
    // The first square unless its letter could itself drop; then the last one is used.
    if (first != last && EmptySquare07(SquareOf(game.workRows, line + 1, static_cast<int>(first) + 1))) {
      used = last;
    }
    copy[used] = ' ';
  }
  return copy;
}

void DropLeftoverLetters(DropLines& game, int line, const std::string& matched) {
  std::string& here = game.workRows[static_cast<std::size_t>(line)];
  std::string& below = game.workRows[static_cast<std::size_t>(line + 1)];
  here = PadTo(here, kSquares07);
  below = PadTo(below, kSquares07);
  for (std::size_t j = 0; j < static_cast<std::size_t>(kSquares07); ++j) {
    const char e = here[j];
    if (e == kBlock07 || e == kEmpty07) continue;
    if (j >= matched.size() || matched[j] != e) continue;  // the word used it: it stays
    if (!EmptySquare07(below[j])) continue;
    below[j] = e;
    here[j] = ' ';
  }
  if (line < kLines07) game.startRows[static_cast<std::size_t>(line + 1)] = below;
}

WordFault CheckWord07(const DropLines& game, int line, std::string_view word) {
  if (Trimmed(word).empty()) return WordFault::kEmpty;
  const std::string w = Trimmed(word);
  if (w.size() < 3) return WordFault::kShort;
  if (w.find(' ') != std::string::npos) return WordFault::kInnerBlank;
  bool complete = true;
  MatchWordLetters(game, line, w, complete);
  return complete ? WordFault::kNone : WordFault::kUnavailable;
}

void PassLine07(DropLines& game, int line, std::string_view word) {
  bool complete = true;
  const std::string matched = MatchWordLetters(game, line, word, complete);
  DropLeftoverLetters(game, line, matched);
}

bool CouldBeGiven07(const DropLines& game, int line) {
  if (!HoldsGivenWord07(game, line)) return false;
  bool complete = true;
  MatchWordLetters(game, line, Trimmed(Line(game.computerWords, line)), complete);
  if (complete) return true;
  for (int above = 1; above < line; ++above) {
    if (!HoldsGivenWord07(game, above)) return false;
  }
  return true;
}

namespace {

// Lines first to last of the grid as it stands are the saved grid's: byte for byte, or with
// `emptyAlike` a blank and 0xB0 alike an empty square.
bool RowsAre(const DropLines& game, std::string_view grid, int first, int last, bool emptyAlike) {
  for (int line = first; line <= last; ++line) {
    for (int square = 1; square <= kSquares07; ++square) {
      const std::size_t at = static_cast<std::size_t>(kSquares07 * (line - 1) + square - 1);
      const char saved = at < grid.size() ? grid[at] : ' ';
      const char here = SquareOf(game.workRows, line, square);
      if (here == saved) continue;
      if (!emptyAlike || !(EmptySquare07(here) && EmptySquare07(saved))) return false;
    }
  }
  return true;
}

bool GridIs(const DropLines& game, std::string_view grid) {
  return RowsAre(game, grid, 1, kLines07, true);
}

// A saved word the replay takes as the word its line was passed with. One that passes the
// leave-line checks is (typed on the line being edited, it comes back passed). One that fails
// them stood on a passed line only where F8 or F7 gave it, so its field must be the computer's
// word field as the give writes it, blanks and all, and the save must show the line passed:
// a later line passed, or a give that could have placed the word there (CouldBeGiven07) and
// the line and the line below saved byte for byte as the give's pass leaves them (a blank
// square drops as a letter does, leaving a blank in the 0xB0 below). A word typed or refused
// there left the rows as they were; it comes back passed only where that whole save is the
// save of the line given: the same field, and a pass that changes no byte of the two rows.
bool PassedWith(const DropLines& game, const SavedBoard07& saved, int line, int lastPassed,
                const std::string& word) {
  if (CheckWord07(game, line, word) == WordFault::kNone) return true;
  if (line < lastPassed) return HoldsGivenWord07(game, line);
  if (!CouldBeGiven07(game, line)) return false;
  DropLines trial = game;
  PassLine07(trial, line, word);
  return RowsAre(trial, saved.grid, line, line + 1, false);
}

// Drops the fewest lines from line `from` on after which the grid is the saved one, none when
// no number of them gives it; returns how many. Line 11 is never dropped.
int DropLinesShownInGrid(DropLines& game, int from, std::string_view grid) {
  if (GridIs(game, grid)) return 0;
  DropLines trial = game;
  for (int line = from; line < kLines07; ++line) {
    PassLine07(trial, line, "");
    if (GridIs(trial, grid)) {
      game = trial;
      return line - from + 1;
    }
  }
  return 0;
}

}  // namespace

void ReplaySave07(DropLines& game, const SavedBoard07& saved) {
  for (std::size_t i = 1; i <= static_cast<std::size_t>(kLines07); ++i) {
    game.workRows[i] = game.puzzleRows[i];
    game.startRows[i] = game.puzzleRows[i];
  }
  int lastPassed = 0;
  for (int line = 1; line <= kLines07; ++line) {
    const bool marked = line < kLines07 && saved.dropped[static_cast<std::size_t>(line)];
    if (marked || !Trimmed(Line(game.playerWords, line)).empty()) lastPassed = line;
  }
  int current = kLines07;
  for (int line = 1; line < kLines07; ++line) {
    const std::string word = Trimmed(Line(game.playerWords, line));
    if (word.empty() ? line > lastPassed : !PassedWith(game, saved, line, lastPassed, word)) {
      current = line;
      break;
    }
    PassLine07(game, line, word);
  }
  if (Trimmed(Line(game.playerWords, current)).empty()) {
    current += DropLinesShownInGrid(game, current, saved.grid);
  }
  game.position = FirstSquareOf(current);
}

std::array<int, kLines07 + 1> LineScores07(const DropLines& game, int currentLine) {
  std::array<int, kLines07 + 1> scores{};
  for (int i = 1; i <= kLines07; ++i) {
    const std::string w = Trimmed(Line(game.playerWords, i));
    int s = static_cast<int>(w.size());
    if (w.find(' ') != std::string::npos) s = 0;
    if (i >= currentLine) s = 0;
    if (w.empty() && i < currentLine) s = kDroppedLineScore07;
    scores[static_cast<std::size_t>(i)] = s;
    scores[0] += s;
  }
  return scores;
}

std::string ScoreText07(int score) {
  if (score == 0) return "  ";
  std::string text = std::to_string(score);
  if (text.size() < 2) text.insert(0, 2 - text.size(), ' ');
  return text;
}

std::string TotalText07(int total) { return total == 0 ? " 0" : ScoreText07(total); }

int MoveCursor07(const DropLines& game, int key, bool& done) {
  const int p = game.position;
  const int line = game.CurrentLine();
  done = false;
  switch (key) {
    case lib::kKeyUp:
      return p - kSquares07 < 1 ? p : p - kSquares07;
    case lib::kKeyDown:
      return p + kSquares07 > kCells07 ? p : p + kSquares07;
    case lib::kKeyLeft:
      return p - 1 < 1 ? 1 : p - 1;
    case lib::kKeyRight:
      return p + 1 > kCells07 ? kCells07 : p + 1;
    case lib::kKeyHome:
      return FirstSquareOf(line);
    case lib::kKeyEnd:
      return FirstSquareOf(line) + static_cast<int>(Trimmed(Line(game.playerWords, line)).size());
    case lib::kKeyCtrlLeft:
    case lib::kKeyShiftTab:
      return FirstSquareOf(line > 1 ? line - 1 : 1);
    case lib::kKeyCtrlRight:
    case lib::kKeyTab:
    case lib::kKeyReturn:
      if (line >= kLines07) {
        done = true;
        return kCells07 + 1;
      }
      return FirstSquareOf(line + 1);
    default:
      return p;
  }
}

}  // namespace playre
