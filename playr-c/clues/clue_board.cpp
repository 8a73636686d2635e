/*
 * Maps square numbers onto the board's word and solution-row strings, and builds the play rules on
 * link numbers: a letter written to one square goes to every square that shares its link.
 * BuildSquareTable lays out all word squares first, then the solution squares, and sets
 * wordSquares, which Answer, Entry, SetEntry and RowSquare rely on, so it must run before them.
 * The types then set links before any rule is used. Giving, solving, wrong-square marking and save
 * loading all test squares with TakesLetter, so unlinked squares and blank word places are left
 * out of play.
 */
#include "playr-c/clues/clue_board.h"

#include <map>

namespace playrc {

namespace {

bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }

// What a square that takes no letter shows: a hyphen of the quotation, else nothing.
char FixedContent(char answer) { return answer == '-' ? '-' : ' '; }

}  // namespace

// Owners up to n pick a word; above n the row is owner - n, so with 3 words owner 5 reads
// solutionRows[1], row 2.
char ClueBoard::Answer(int s) const {
  const ClueSquare& q = At(s);
  const int n = WordCount();
  if (q.owner <= n) return answers[static_cast<std::size_t>(q.owner - 1)][static_cast<std::size_t>(q.index - 1)];
  return solutionRows[static_cast<std::size_t>(q.owner - n - 1)][static_cast<std::size_t>(q.index - 1)];
}

char ClueBoard::Entry(int s) const {
  const ClueSquare& q = At(s);
  const int n = WordCount();
  if (q.owner <= n) return playerWords[static_cast<std::size_t>(q.owner - 1)][static_cast<std::size_t>(q.index - 1)];
  return playerRows[static_cast<std::size_t>(q.owner - n - 1)][static_cast<std::size_t>(q.index - 1)];
}

void ClueBoard::SetEntry(int s, char c) {
  const ClueSquare& q = At(s);
  const int n = WordCount();
  if (q.owner <= n) {
    playerWords[static_cast<std::size_t>(q.owner - 1)][static_cast<std::size_t>(q.index - 1)] = c;
  } else {
    playerRows[static_cast<std::size_t>(q.owner - n - 1)][static_cast<std::size_t>(q.index - 1)] = c;
  }
}

// Adds the lengths of the earlier words to the index: with words of 4 and 6 letters, word 2 index
// 3 is square 4 + 3 = 7.
int ClueBoard::WordSquare(int word, int index) const {
  if (word < 1 || word > WordCount() || index < 1 || index > WordLength(word)) return 0;
  int s = index;
  for (int i = 1; i < word; ++i) s += WordLength(i);
  return s;
}

// Solution squares start after the word squares: with W = 10 and row 1 of length 8, row 2 column 1
// is 10 + 8 + 1 = 19.
int ClueBoard::RowSquare(int row, int column) const {
  if (row < 1 || row > RowCount() || column < 1 || column > RowLength(row)) return 0;
  int s = wordSquares + column;
  for (int r = 1; r < row; ++r) s += RowLength(r);
  return s;
}

void BuildSquareTable(ClueBoard& b) {
  b.squares.clear();
  const int n = b.WordCount();
  for (int i = 1; i <= n; ++i) {
    for (int k = 1; k <= b.WordLength(i); ++k) b.squares.push_back({i, k, 0, 0, 0});
  }
  // Taken before the rows are appended, so it counts word squares only.
  b.wordSquares = b.SquareCount();
  for (int r = 1; r <= b.RowCount(); ++r) {
    for (int k = 1; k <= b.RowLength(r); ++k) b.squares.push_back({n + r, k, 0, 0, 0});
  }
}

bool TakesLetter(const ClueBoard& b, int s) {
  // Link 0 rules out any square, even a word square whose answer is a letter.
  if (!b.Holds(s) || b.At(s).link == 0) return false;
  return !b.IsWordSquare(s) || b.Answer(s) != ' ';
}

bool LinksArePlayable(const ClueBoard& b) {
  std::map<int, char> letterOf;
  std::map<int, bool> inSolution;
  // Gathers the link numbers that reach the solution, so each word letter can be checked against
  // them below.
  for (int s = b.wordSquares + 1; s <= b.SquareCount(); ++s) {
    if (b.At(s).link != 0) inSolution[b.At(s).link] = true;
  }
  for (int s = 1; s <= b.wordSquares; ++s) {
    // A blank in a word answer is spacing and needs no link.
    if (b.Answer(s) == ' ') continue;
    const int link = b.At(s).link;
    if (link <= 0 || !inSolution.contains(link)) return false;
  }
  // A letter written into one square is written into every square of its number, so they must
  // all have the same answer, in the words and in the solution alike.
  for (int s = 1; s <= b.SquareCount(); ++s) {
    if (!TakesLetter(b, s)) continue;
    // The first square of each link fixes its letter; a later square of that link with another
    // answer fails the record.
    const auto [it, added] = letterOf.emplace(b.At(s).link, b.Answer(s));
    if (!added && it->second != b.Answer(s)) return false;
  }
  return true;
}

std::vector<int> LinkedSquares(const ClueBoard& b, int s) {
  std::vector<int> linked;
  // Empty when s takes no letter, so WriteLinked on such a square writes nothing.
  if (!TakesLetter(b, s)) return linked;
  const int link = b.At(s).link;
  for (int t = 1; t <= b.SquareCount(); ++t) {
    if (b.At(t).link == link && TakesLetter(b, t)) linked.push_back(t);
  }
  return linked;
}

int WordPartner(const ClueBoard& b, int area, int s) {
  // Area 1 is the word list, where the cursor's square is its own word partner.
  if (area == 1) return s;
  for (int t : LinkedSquares(b, s)) {
    if (b.IsWordSquare(t)) return t;
  }
  return 0;
}

int SolutionPartner(const ClueBoard& b, int area, int s) {
  if (area == 2) return s;
  for (int t : LinkedSquares(b, s)) {
    if (!b.IsWordSquare(t)) return t;
  }
  return 0;
}

void WriteLinked(ClueBoard& b, int s, char letter) {
  for (int t : LinkedSquares(b, s)) b.SetEntry(t, letter);
}

void GiveWordSquare(ClueBoard& b, int s) {
  if (TakesLetter(b, s)) WriteLinked(b, s, b.Answer(s));
}

void GiveWord(ClueBoard& b, int area, int s) {
  if (!b.Holds(s)) return;
  if (area == 1) {
    const int word = b.At(s).owner;
    for (int k = 1; k <= b.WordLength(word); ++k) GiveWordSquare(b, b.WordSquare(word, k));
    return;
  }
  // The word of the solution around the cursor: backwards, then forwards, each walk ending at
  // a blank or at the first or last solution square. The walks never wrap: the first word of
  // the solution does not run on into the last. Row ends do not stop them (a two-line sentence
  // gives the last word of line 1 with the first of line 2).
  const int first = b.wordSquares + 1;
  const int last = b.SquareCount();
  for (int direction : {-1, 1}) {
    // Each walk stops at a blank answer or the solution's first or last square; squares inside the
    // run that take no letter are stepped over unwritten.
    for (int t = s; t >= first && t <= last && b.Answer(t) != ' '; t += direction) {
      if (TakesLetter(b, t)) WriteLinked(b, t, b.Answer(t));
    }
  }
}

void GiveLetter(ClueBoard& b, int s) {
  // The letter comes from the word partner and goes to every square linked to s; with no word
  // partner nothing is written.
  const int word = WordPartner(b, b.IsWordSquare(s) ? 1 : 2, s);
  if (word != 0) WriteLinked(b, s, b.Answer(word));
}

int EmptyLetterSquare(const ClueBoard& b) {
  for (int s = 1; s <= b.SquareCount(); ++s) {
    // Table order puts every word square before any solution square, so an empty word square is
    // found first.
    if (TakesLetter(b, s) && b.Entry(s) == ' ') return s;
  }
  return 0;
}

shell::SolvedState EvaluateClues(const ClueBoard& b) {
  // Any empty letter square keeps the board open, even when some filled square is already wrong.
  if (EmptyLetterSquare(b) != 0) return shell::SolvedState::kOpen;
  for (int s = 1; s <= b.SquareCount(); ++s) {
    if (TakesLetter(b, s) && b.Entry(s) != b.Answer(s)) return shell::SolvedState::kWrong;
  }
  return shell::SolvedState::kSolved;
}

std::vector<int> WrongSquares(const ClueBoard& b) {
  std::vector<int> wrong;
  for (int s = 1; s <= b.SquareCount(); ++s) {
    if (b.Entry(s) != b.Answer(s) && TakesLetter(b, s)) wrong.push_back(s);
  }
  return wrong;
}

namespace {

std::string SavedEntries(const ClueBoard& b, int first, int length, const std::string& saved) {
  std::string entries(static_cast<std::size_t>(length), ' ');
  for (int k = 1; k <= length; ++k) {
    const int s = first + k - 1;
    // Saved text shorter than the span reads as blanks past its end; characters beyond the span
    // are ignored.
    const char c = static_cast<std::size_t>(k - 1) < saved.size() ? saved[static_cast<std::size_t>(k - 1)] : ' ';
    // Letter squares keep only A to Z; other squares get their fixed content, the same rule
    // BrokenClueInvariant checks.
    entries[static_cast<std::size_t>(k - 1)] =
        TakesLetter(b, s) ? (IsLetter(c) ? c : ' ') : FixedContent(b.Answer(s));
  }
  return entries;
}

}  // namespace

std::string SavedEntriesOfWord(const ClueBoard& b, int word, const std::string& saved) {
  return SavedEntries(b, b.WordSquare(word, 1), b.WordLength(word), saved);
}

std::string SavedEntriesOfRow(const ClueBoard& b, int row, const std::string& saved) {
  return SavedEntries(b, b.RowSquare(row, 1), b.RowLength(row), saved);
}

std::string BrokenClueInvariant(const ClueBoard& b) {
  for (int s = 1; s <= b.SquareCount(); ++s) {
    const char c = b.Entry(s);
    // Letter squares may hold a blank or A to Z; every other square must equal its fixed content
    // exactly.
    if (TakesLetter(b, s) ? (c != ' ' && !IsLetter(c)) : c != FixedContent(b.Answer(s))) {
      return "square " + std::to_string(s) + " holds '" + std::string(1, c) + "'";
    }
  }
  return {};
}

}  // namespace playrc
