/*
 * Moves the clue puzzles' cursor one key at a time over numbered squares: word-list squares run
 * from 1 to wordSquares, and solution squares from wordSquares + 1 to SquareCount. MoveCursorClue
 * picks WordListTarget or SolutionTarget for the cursor's area and gets a target square. When that
 * square takes no letter, it steps the same way again with a slide key. ClueRules supplies the
 * moves that differ by type, and SwitchArea jumps to the partner square in the other area.
 */
#include "playr-c/clues/clue_cursor.h"

#include <algorithm>
#include <vector>

#include "lib/keyboard.h"

namespace playrc {

namespace {

using namespace lib;

// Maps value onto the cycle first .. first + count - 1, and the second % brings a negative
// remainder back into range. With first 5 and count 3, value 4 gives 5 + ((-1 % 3) + 3) % 3 = 7.
// count must be positive.
int Wrap(int value, int first, int count) {
  return first + ((value - first) % count + count) % count;
}

// ---- area 1, the word list ----------------------------------------------------------------

int PreviousWord(const ClueBoard& b, int word) { return word == 1 ? b.WordCount() : word - 1; }
int NextWord(const ClueBoard& b, int word) { return word == b.WordCount() ? 1 : word + 1; }

// Keeps the position in another word, clamped to its length: index 7 into a five-letter word gives
// its fifth square.
int SameIndexIn(const ClueBoard& b, int word, int index) {
  return b.WordSquare(word, std::min(index, b.WordLength(word)));
}

// One step of a key in the word list; 0 when the key has no target there.
int WordListTarget(const ClueBoard& b, const ClueRules& rules, int s, int key) {
  const int word = b.At(s).owner;
  const int index = b.At(s).index;
  const int n = b.WordCount();
  switch (key) {
    case kKeyUp: return SameIndexIn(b, PreviousWord(b, word), index);
    case kKeyDown: return SameIndexIn(b, NextWord(b, word), index);
    case kKeyLeft:
    // Left and Right walk the word squares in table order across word ends, wrapping at both ends.
    case kKeyBackspace: return s == 1 ? b.wordSquares : s - 1;
    case kKeyRight: return s == b.wordSquares ? 1 : s + 1;
    case kKeyHome: return b.WordSquare(word, 1);
    case kKeyEnd: return b.WordSquare(word, b.WordLength(word));
    case kKeyCtrlLeft: return b.WordSquare(PreviousWord(b, word), 1);
    case kKeyCtrlRight: return b.WordSquare(NextWord(b, word), 1);
    case kKeyCtrlUp: return SameIndexIn(b, 1, index);
    case kKeyCtrlDown: return SameIndexIn(b, n, index);
    case kKeyCtrlHome: return 1;
    case kKeyCtrlEnd: return b.wordSquares;
    case kKeyCtrlPgUp:
      // Jumps WindowRows words to a word's first square, clamped to the first or last word. From
      // word 5 with 11 rows, Ctrl-Page-Up reaches word 1.
      return rules.WindowRows() > 0 ? b.WordSquare(std::max(1, word - rules.WindowRows()), 1) : 0;
    case kKeyCtrlPgDn:
      return rules.WindowRows() > 0 ? b.WordSquare(std::min(n, word + rules.WindowRows()), 1) : 0;
    default: return 0;
  }
}

// ---- area 2, the solution area ------------------------------------------------------------

int SolutionCount(const ClueBoard& b) { return b.SquareCount() - b.wordSquares; }

int SolutionStep(const ClueBoard& b, int s, int direction) {
  return Wrap(s + direction, b.wordSquares + 1, SolutionCount(b));
}

// The squares of the solution as one text: pads left out, the last square followed by the
// first.
std::vector<int> SolutionText(const ClueBoard& b) {
  std::vector<int> text;
  for (int s = b.wordSquares + 1; s <= b.SquareCount(); ++s) {
    // Only pads with no link are left out; blanks stay in, because they mark the breaks between
    // words.
    if (!(b.Answer(s) == '0' && b.At(s).link == 0)) text.push_back(s);
  }
  return text;
}

bool IsBlank(const ClueBoard& b, int s) { return b.Answer(s) == ' '; }

// Ctrl-Right: the first square after the next break (a blank, or where a word starts anyway).
int NextWordStart(const ClueBoard& b, const ClueRules& rules, int s) {
  const std::vector<int> text = SolutionText(b);
  const int count = static_cast<int>(text.size());
  const auto at = std::find(text.begin(), text.end(), s);
  if (at == text.end()) return 0;
  const int pos = static_cast<int>(at - text.begin());
  bool broken = false;
  // Covers at most one full circle. For the text A B blank C, starting from A: B is passed, the
  // blank sets broken, and C is returned.
  for (int k = 1; k <= count; ++k) {
    const int t = text[static_cast<std::size_t>((pos + k) % count)];
    if (IsBlank(b, t)) {
      broken = true;
      continue;
    }
    if (broken || rules.StartsWordAnyway(b, t)) return t;
  }
  return 0;
}

// Ctrl-Left: the start of the word under the cursor, or of the previous word from a start.
int WordStartBefore(const ClueBoard& b, const ClueRules& rules, int s) {
  const std::vector<int> text = SolutionText(b);
  const int count = static_cast<int>(text.size());
  const auto at = std::find(text.begin(), text.end(), s);
  if (at == text.end()) return 0;
  const int pos = static_cast<int>(at - text.begin());
  // Walks backwards from the square before the cursor and returns the first non-blank square whose
  // predecessor is a blank or that starts a word anyway. From inside a word this is the word's own
  // start; from a start, the walk passes the blank and reaches the previous word's start.
  for (int k = 1; k <= count; ++k) {
    const int i = ((pos - k) % count + count) % count;
    const int t = text[static_cast<std::size_t>(i)];
    if (IsBlank(b, t)) continue;
    const int before = text[static_cast<std::size_t>((i - 1 + count) % count)];
    if (IsBlank(b, before) || rules.StartsWordAnyway(b, t)) return t;
  }
  return 0;
}

// The square to move to, and the key to step with again when that square takes no letter.
struct Target {
  int square = 0;  // 0: no target
  int slideKey = 0;
};

Target SolutionTarget(const ClueBoard& b, const ClueRules& rules, int s, int key) {
  const int n = b.WordCount();
  // Solution owners are numbered after the words, so owner - WordCount is the row, 1 for the first
  // solution row.
  const int row = b.At(s).owner - n;
  const int column = b.At(s).index;
  const int rows = b.RowCount();
  switch (key) {
    case kKeyLeft:
    case kKeyBackspace: return {SolutionStep(b, s, -1), key};
    case kKeyRight: return {SolutionStep(b, s, 1), key};
    case kKeyUp:
    case kKeyDown: return {rules.SolutionVertical(b, s, key), key};
    // Targets at an end slide back into the area: Home-type keys slide right, End-type keys slide
    // left.
    case kKeyHome: return {b.RowSquare(row, 1), kKeyRight};
    case kKeyEnd: return {b.RowSquare(row, b.RowLength(row)), kKeyLeft};
    case kKeyCtrlHome: return {b.wordSquares + 1, kKeyRight};
    case kKeyCtrlEnd: return {b.SquareCount(), kKeyLeft};
    case kKeyCtrlUp: {
      const int t = b.RowSquare(1, std::min(column, b.RowLength(1)));
      return {t, rules.CtrlUpSlide(b, t)};
    }
    case kKeyCtrlDown: {
      const int last = b.RowLength(rows);
      // The column is clamped to the last row's length, and from that row's last square the slide
      // goes left, back along the row.
      const int col = std::min(column, last);
      return {b.RowSquare(rows, col), col == last ? kKeyLeft : kKeyRight};
    }
    case kKeyCtrlRight: return {NextWordStart(b, rules, s), kKeyRight};
    case kKeyCtrlLeft: return {WordStartBefore(b, rules, s), kKeyRight};
    default: return {};
  }
}

// Tab and Shift-Tab: the next empty square that takes a letter, within the area's squares.
int SeekEmpty(const ClueBoard& b, int s, int first, int count, int direction) {
  // Takes at most count steps; coming back to s, or finding no empty letter square, leaves s.
  int t = s;
  for (int k = 0; k < count; ++k) {
    t = Wrap(t + direction, first, count);
    if (t == s) break;
    if (TakesLetter(b, t) && b.Entry(t) == ' ') return t;
  }
  return s;
}

}  // namespace

int MoveCursorClue(const ClueBoard& b, const ClueRules& rules, ClueCursor& cursor, int key) {
  const int s = cursor.square;
  if (!b.Holds(s)) return key;
  const bool words = cursor.area == 1;
  const int first = words ? 1 : b.wordSquares + 1;
  const int count = words ? b.wordSquares : SolutionCount(b);
  if (key == kKeyTab || key == kKeyShiftTab) {
    cursor.square = SeekEmpty(b, s, first, count, key == kKeyTab ? 1 : -1);
    return key;
  }

  Target target;
  if (words) {
    target.square = WordListTarget(b, rules, s, key);
    // In the word list, Left and Backspace slide left and every other key slides right.
    target.slideKey = (key == kKeyLeft || key == kKeyBackspace) ? kKeyLeft : kKeyRight;
  } else {
    target = SolutionTarget(b, rules, s, key);
  }
  if (target.square == 0) return key;

  // A square that takes no letter: the step again, with the key the slide goes by, for one
  // full circle at most; the cursor stays where it was when no square takes a letter.
  int t = target.square;
  int follows = key;
  if (!TakesLetter(b, t)) {
    const int slideKey = target.slideKey;
    // count + 1 steps bound the slide to one circle of the area. t becomes 0 when the slide key
    // has no target, for example when the rules ignore Up or Down.
    const int limit = count + 1;
    int k = 0;
    for (; k < limit && t != 0 && !TakesLetter(b, t); ++k) {
      t = words ? WordListTarget(b, rules, t, slideKey) : SolutionTarget(b, rules, t, slideKey).square;
    }
    if (t == 0 || !TakesLetter(b, t)) return key;
    // Only a word-list slide changes the returned key; in the solution area the key stays as
    // given.
    if (words) follows = slideKey;
  }
  cursor.square = t;
  return follows;
}

// 3 - area flips between 1 and 2, and a partner of 0 leaves the cursor where it was.
void SwitchArea(const ClueBoard& b, ClueCursor& cursor) {
  const int partner = cursor.area == 1 ? SolutionPartner(b, 1, cursor.square)
                                       : WordPartner(b, 2, cursor.square);
  if (partner == 0) return;
  cursor.area = 3 - cursor.area;
  cursor.square = partner;
}

}  // namespace playrc
