/*
 * Reads a type 16 record into a playable ClueSentence and moves the player's rows and words in and
 * out of its saved game. ParseClueSentence reads the sentence and words, numbers the sentence
 * letters and links each answer letter to one. Only after the links pass does it lay everything
 * out through LayOut, which uses SplitSentence16, SolutionTop16 and CellSize16. The save functions
 * work on the board that parsing built.
 */
#include "playr-c/clues/clue_sentence_record.h"

#include <algorithm>

#include "lib/keyboard.h"
#include "shell/stored/record_fields.h"
#include "shell/stored/square_keys.h"

namespace playrc {

std::vector<std::string> SplitSentence16(const std::string& sentence) {
  const int length = static_cast<int>(sentence.size());
  if (length < 43) return {sentence};
  // For 60 characters the limit is 35, so the split falls at the last blank at index 34 or before.
  // Row 1 is never longer than 42.
  const int limit = std::min(42, length / 2 + 5);
  const std::size_t blank = sentence.rfind(' ', static_cast<std::size_t>(limit - 1));
  if (blank == std::string::npos || blank == 0) {
    // No blank to split at: the first line is cut at the limit.
    return {sentence.substr(0, static_cast<std::size_t>(limit)),
            sentence.substr(static_cast<std::size_t>(limit))};
  }
  return {sentence.substr(0, blank), sentence.substr(blank + 1)};
}

int SolutionTop16(int spacing, int rows) {
  const int twice = 2 * 725 - spacing * (2 * rows + 3);
  if (twice % 2 == 0) return twice / 2;
  // An odd total is a half. With spacing 27 and one row, 1450 - 135 = 1315, whose half 657.5 goes
  // down to 657; that is odd, so the result is 658.
  const int below = (twice - 1) / 2;
  return below % 2 == 0 ? below : below + 1;
}

int CellSize16(int longest) {
  if (longest <= 29) return 30;
  if (longest <= 31) return 28;
  if (longest <= 35) return 26;
  if (longest <= 39) return 24;
  return 22;
}

namespace {

void LayOut(ClueSentence& p, int clueWidth) {
  ClueBoard& b = p.board;
  SentenceLayout& l = p.layout;
  const int n = b.WordCount();
  const int rows = b.RowCount();
  // With 16 words and 2 rows the spacing is 700 / 20 = 35 and the top is 602. The rows sit at 637
  // and 672, and row 1 is raised by 35 / 4 to 629.
  l.spacing = std::min(60, 700 / (rows + n + 2));
  l.top = SolutionTop16(l.spacing, rows);
  l.rowY.clear();
  for (int r = 1; r <= rows; ++r) l.rowY.push_back(l.top + l.spacing * r);
  l.rowY[0] -= l.spacing / 4;

  int longestRow = 0;
  for (int r = 1; r <= rows; ++r) longestRow = std::max(longestRow, b.RowLength(r));
  l.cellSize = CellSize16(longestRow);
  l.rowX.clear();
  for (int r = 1; r <= rows; ++r) l.rowX.push_back((1023 - b.RowLength(r) * l.cellSize) / 2);

  // The list is centred in the space above the panel but starts no higher than 24. In the case
  // above, (725 - 140 - 595) / 2 + 24 = 19 becomes 24, and word 16 sits at 566, above the panel.
  int base = std::max(24, (725 - l.spacing * 4 - l.spacing * (n + 1)) / 2 + 24);
  if (n < 12) base += 10;
  l.wordY.clear();
  for (int j = 1; j <= n; ++j) l.wordY.push_back((j - 1) * l.spacing + l.spacing / 2 + base);

  l.longest = 1;
  for (int i = 1; i <= n; ++i) l.longest = std::max(l.longest, b.WordLength(i));
  l.words = FitWordList(clueWidth, l.longest, {.startBox = 24, .maxTotal = 993, .minTotal = 950});
  for (std::string& clue : b.clues) clue = clue.substr(0, static_cast<std::size_t>(l.words.clueWidth));

  for (int s = 1; s <= b.SquareCount(); ++s) {
    ClueSquare& q = b.squares[static_cast<std::size_t>(s - 1)];
    if (s <= b.wordSquares) {
      q.x = l.words.answerX + (q.index - 1) * l.words.boxWidth;
      q.y = l.wordY[static_cast<std::size_t>(q.owner - 1)];
    } else {
      // Row squares follow the word squares: owner n + 1 is row 1.
      const std::size_t row = static_cast<std::size_t>(q.owner - n - 1);
      q.x = l.rowX[row] + (q.index - 1) * l.cellSize;
      q.y = l.rowY[row];
    }
  }
}

}  // namespace

bool ParseClueSentence(const std::string& record, ClueSentence& p) {
  p = ClueSentence{};
  ClueBoard& b = p.board;
  const std::string sentence = TrimField(shell::RecordField(record, 0, kSentenceWidth16));
  if (sentence.empty()) return false;
  // Every character but a blank is numbered and waits for a typed letter, so one that no key
  // enters (a digit, a hyphen, a lower-case letter) would leave the sentence unfinished for good.
  if (!shell::SquaresTakeKeys(sentence, shell::kLetterKeys, " ")) return false;
  ClueWords words;
  const ClueSlot slot{.size = kSlotSize16, .count = kSlots16, .firstAt = kSentenceWidth16,
                      .linksAt = 16, .linksWidth = 16, .clueAt = 32};
  if (!ReadClueWords(record, slot, words) || words.answers.empty()) return false;
  const int clueWidth = words.longestClue;
  b.answers = words.answers;
  for (const std::string& clue : words.clues) b.clues.push_back(DottedClue(clue));
  for (const std::string& answer : b.answers) b.playerWords.push_back(std::string(answer.size(), ' '));
  std::vector<std::string> links;
  for (const std::string& link : words.links) links.push_back(TrimField(link));
  b.solutionRows = SplitSentence16(sentence);
  for (const std::string& row : b.solutionRows) b.playerRows.push_back(std::string(row.size(), ' '));
  BuildSquareTable(b);

  // The sentence's letters are numbered in order; a word letter carries the number it matches.
  int letters = 0;
  for (int s = b.wordSquares + 1; s <= b.SquareCount(); ++s) {
    // The numbers run on across both rows and skip blanks.
    if (b.Answer(s) != ' ') b.squares[static_cast<std::size_t>(s - 1)].link = ++letters;
  }
  for (int s = 1; s <= b.wordSquares; ++s) {
    ClueSquare& q = b.squares[static_cast<std::size_t>(s - 1)];
    const std::string& link = links[static_cast<std::size_t>(q.owner - 1)];
    if (b.Answer(s) == ' ' || q.index > static_cast<int>(link.size())) continue;
    // A link byte of 173 names sentence letter 3. A number outside 1 to the letter count sets no
    // link, and a word letter past its trimmed link field is left as it was.
    const int number = static_cast<unsigned char>(link[static_cast<std::size_t>(q.index - 1)]) - kLinkBase16;
    q.link = number >= 1 && number <= letters ? number : 0;
  }
  if (!LinksArePlayable(b)) return false;
  // Layout runs only on a record that passed every check.
  LayOut(p, clueWidth);
  return true;
}

void ApplySentenceSave(const std::string& save, ClueSentence& p) {
  ClueBoard& b = p.board;
  const std::string rows = shell::SavedField(save, 0, kSentenceWidth16);
  std::size_t at = 0;
  for (int r = 1; r <= b.RowCount(); ++r) {
    const std::size_t length = static_cast<std::size_t>(b.RowLength(r));
    // The save holds the rows back to back, without the blank that split them, so each row starts
    // where the last one ended. The min keeps substr from starting past a short field.
    b.playerRows[static_cast<std::size_t>(r - 1)] = SavedEntriesOfRow(b, r, rows.substr(std::min(at, rows.size()), length));
    at += length;
  }
  for (int i = 1; i <= b.WordCount(); ++i) {
    b.playerWords[static_cast<std::size_t>(i - 1)] = SavedEntriesOfWord(
        b, i, shell::SavedField(save, kSentenceWidth16 + kSlotSize16 * (i - 1), b.WordLength(i)));
  }
}

std::string PackSentenceSave(const ClueSentence& p) {
  const ClueBoard& b = p.board;
  std::string record(kRecordSize16, ' ');
  std::string rows;
  // The rows are joined without their splitting blank, which is the form ApplySentenceSave reads
  // back.
  for (const std::string& row : b.playerRows) rows += row;
  shell::PutField(record, 0, kSentenceWidth16, rows);
  for (int i = 1; i <= b.WordCount(); ++i) {
    shell::PutField(record, kSentenceWidth16 + kSlotSize16 * (i - 1), kSlotSize16,
                    b.playerWords[static_cast<std::size_t>(i - 1)]);
  }
  return record;
}

int SentenceRules::CtrlUpSlide(const ClueBoard&, int) const { return lib::kKeyRight; }

bool SentenceRules::StartsWordAnyway(const ClueBoard& b, int s) const {
  return !b.IsWordSquare(s) && b.At(s).index == 1;
}

}  // namespace playrc
