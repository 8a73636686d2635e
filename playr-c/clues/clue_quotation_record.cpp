/*
 * Reads a type 08 record into a playable ClueQuotation and moves the player's words in and out of
 * its saved game. ParseClueQuotation reads the quotation, words and attribution, lays the
 * quotation out through SplitQuotation08, places the squares and checks the links.
 * ApplyQuotationSave and PackQuotationSave work on the board it built, so it must run first. Only
 * the words are saved; the quotation rows are refilled from them through the links.
 * SplitAttribution08 and BreakEndText08 prepare the end view's text, and QuotationRules moves the
 * cursor between rows.
 */
#include "playr-c/clues/clue_quotation_record.h"

#include <algorithm>
#include <set>

#include "lib/keyboard.h"
#include "shell/stored/record_fields.h"
#include "shell/stored/square_keys.h"

namespace playrc {

QuotationRows SplitQuotation08(std::string quotation, std::string linkDigits) {
  QuotationRows q;
  const int length = static_cast<int>(quotation.size());
  // Row 1 holds f characters and the other nine rows w each. For 91 characters w = 10 and f = 1;
  // the blank added below makes f = 2, so p = (10 - 2) / 2 = 4 pads on each side, and every row
  // holds 10.
  const int w = length / 10 + 1;
  int f = length - 9 * w;
  // A blank is added only where w - f is odd, so row 1's text can sit between two equal pads. Its
  // link field gets three blanks to match.
  if (f != w && (f % 2) != (w % 2)) {
    quotation += ' ';
    linkDigits += "   ";
    ++f;
  }
  const int p = (w - f) / 2;
  const std::string pads(static_cast<std::size_t>(p), kPad08);
  const std::string zeros(static_cast<std::size_t>(3 * p), '0');
  quotation = pads + quotation.substr(0, static_cast<std::size_t>(f)) + pads +
              quotation.substr(static_cast<std::size_t>(f));
  // The field is lengthened first so the cut at 3 * f stays inside it. Each pad square's three
  // digits are 000, which links nothing.
  linkDigits.resize(static_cast<std::size_t>(3 * length + 3), ' ');
  linkDigits = zeros + linkDigits.substr(0, static_cast<std::size_t>(3 * f)) + zeros +
               linkDigits.substr(static_cast<std::size_t>(3 * f));
  quotation.resize(static_cast<std::size_t>(kRows08 * w), ' ');
  linkDigits.resize(static_cast<std::size_t>(3 * kRows08 * w), ' ');
  for (int r = 0; r < kRows08; ++r) {
    q.rows.push_back(quotation.substr(static_cast<std::size_t>(r * w), static_cast<std::size_t>(w)));
    q.links.push_back(linkDigits.substr(static_cast<std::size_t>(3 * r * w), static_cast<std::size_t>(3 * w)));
  }
  q.rowLength = w;
  q.pad = p;
  return q;
}

namespace {

// Three decimal digits; anything else links nothing.
int LinkNumber(const std::string& digits, int index) {
  const std::string field = shell::RecordField(digits, 3 * index - 3, 3);
  const int value = shell::FieldNumber(field, 0);
  return value > 0 ? value : 0;
}

bool IsPadSquare(const QuotationRows& q, int row, int column) {
  // Only row 1 has pads: with w = 10 and p = 4 they are columns 1 to 4 and 7 to 10.
  return row == 1 && (column <= q.pad || column > q.rowLength - q.pad);
}

// The save keeps only the words and rebuilds the quotation from them, so a quotation letter no
// answer letter carries would lose what was typed into it at every save.
bool EveryQuotationLetterIsAnAnswerLetter(const ClueBoard& b) {
  // This set holds the link numbers that answer letters carry. Each quotation letter's own link
  // must be one of them.
  std::set<int> carried;
  for (int s = 1; s <= b.wordSquares; ++s) {
    if (TakesLetter(b, s)) carried.insert(b.At(s).link);
  }
  for (int s = b.wordSquares + 1; s <= b.SquareCount(); ++s) {
    if (TakesLetter(b, s) && !carried.contains(b.At(s).link)) return false;
  }
  return true;
}

}  // namespace

bool ParseClueQuotation(const std::string& record, ClueQuotation& p) {
  p = ClueQuotation{};
  ClueBoard& b = p.board;
  const std::string quotation = TrimField(shell::RecordField(record, kQuotationAt08, kQuotationWidth08));
  if (quotation.size() < 91) return false;
  // Blanks and hyphens are shown as they stand; every other character waits for a typed letter.
  if (!shell::SquaresTakeKeys(quotation, shell::kLetterKeys, " -")) return false;
  ClueWords words;
  const ClueSlot slot{.size = kSlotSize08, .count = kSlots08, .firstAt = kSlotsAt08,
                      .linksAt = 16, .linksWidth = 48, .clueAt = 64};
  // The clue window needs at least 12 words to fill its rows.
  if (!ReadClueWords(record, slot, words) || static_cast<int>(words.answers.size()) < kWindowRows08) return false;
  const int n = static_cast<int>(words.answers.size());
  const int clueWidth = words.longestClue;
  const std::vector<std::string>& links = words.links;
  b.answers = words.answers;
  // The clue window pads each clue with full stops to the clue column; the blank before them
  // keeps the leader off the clue's last letter.
  for (const std::string& clue : words.clues) b.clues.push_back(DottedClue(clue));
  for (const std::string& answer : b.answers) b.playerWords.push_back(std::string(answer.size(), ' '));
  p.attribution = TrimField(shell::RecordField(record, kAttributionAt08, kAttributionWidth08));

  const QuotationRows q = SplitQuotation08(quotation, shell::RecordField(record, kLinksAt08, 3 * kQuotationWidth08));
  b.solutionRows = q.rows;
  for (const std::string& row : q.rows) {
    std::string player(row.size(), ' ');
    for (std::size_t k = 0; k < row.size(); ++k) {
      if (row[k] == '-') player[k] = '-';
    }
    b.playerRows.push_back(player);
  }
  BuildSquareTable(b);

  QuotationLayout& l = p.layout;
  l.rowLength = q.rowLength;
  l.pad = q.pad;
  // The block is centred on the 1024-pixel width and moved 8 right, so with w = 10 it starts at
  // 384. Its rows are 27 apart, from y 453 down to 696.
  l.rowX = (1023 - kSquare08 * l.rowLength) / 2 + 8;
  for (int r = 1; r <= kRows08; ++r) l.rowY.push_back(453 + kSquare08 * (r - 1));
  for (int i = 1; i <= n; ++i) l.longest = std::max(l.longest, b.WordLength(i));
  l.words = FitWordList(clueWidth, l.longest, {.startBox = 22, .maxTotal = 993, .minTotal = 923});

  for (int s = 1; s <= b.SquareCount(); ++s) {
    ClueSquare& sq = b.squares[static_cast<std::size_t>(s - 1)];
    if (s <= b.wordSquares) {
      sq.x = l.words.answerX + (sq.index - 1) * l.words.boxWidth;
      // A word square's link is read from its word's 48-byte field, three digits for each letter
      // place. A blank in the answer gets none.
      if (b.Answer(s) != ' ') sq.link = LinkNumber(links[static_cast<std::size_t>(sq.owner - 1)], sq.index);
      continue;
    }
    // Squares past the words belong to the rows: owner n + 1 is quotation row 1.
    const int row = sq.owner - n;
    sq.x = l.rowX + (sq.index - 1) * kSquare08;
    sq.y = l.rowY[static_cast<std::size_t>(row - 1)];
    const char c = b.Answer(s);
    // Pads, blanks and hyphens take no letter, whatever digits the record gives them.
    if (c != ' ' && c != '-' && !IsPadSquare(q, row, sq.index)) {
      sq.link = LinkNumber(q.links[static_cast<std::size_t>(row - 1)], sq.index);
      // A letter without a link number would take no key and stay empty when solved.
      if (sq.link == 0) return false;
    }
  }
  return LinksArePlayable(b) && EveryQuotationLetterIsAnAnswerLetter(b);
}

void ApplyQuotationSave(const std::string& save, ClueQuotation& p) {
  ClueBoard& b = p.board;
  // The first 2208 bytes are kept as the save held them, NUL-filled when it is shorter, and
  // PackQuotationSave writes them back unchanged.
  p.keptHead = save.substr(0, std::min<std::size_t>(save.size(), kSlotsAt08));
  p.keptHead.resize(kSlotsAt08, '\0');
  for (int i = 1; i <= b.WordCount(); ++i) {
    b.playerWords[static_cast<std::size_t>(i - 1)] =
        SavedEntriesOfWord(b, i, shell::SavedField(save, kSlotsAt08 + kSlotSize08 * (i - 1), b.WordLength(i)));
  }
  // Each typed answer letter is copied through its link into the quotation; this is how the rows
  // are rebuilt.
  for (int s = 1; s <= b.wordSquares; ++s) {
    if (TakesLetter(b, s)) WriteLinked(b, s, b.Entry(s));
  }
}

std::string PackQuotationSave(const ClueQuotation& p) {
  std::string record = p.keptHead;
  record.resize(kRecordSize08, ' ');
  for (int i = 1; i <= kSlots08; ++i) {
    const std::string word = i <= p.board.WordCount() ? p.board.playerWords[static_cast<std::size_t>(i - 1)] : "";
    shell::PutField(record, kSlotsAt08 + kSlotSize08 * (i - 1), kSlotSize08, word);
  }
  return record;
}

Attribution08 SplitAttribution08(const std::string& attribution) {
  // 1-based positions of the first "," and the first " ++ " (0 when missing), as the record
  // maker wrote them.
  const auto position = [&](std::string_view what) {
    const std::size_t at = attribution.find(what);
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
  };
  const auto mid = [&](int from, int count) {
    if (from < 1 || count <= 0 || static_cast<std::size_t>(from) > attribution.size()) return std::string();
    return attribution.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(count));
  };
  // With the comma at position 8 and " ++ " at 15, the author is characters 1 to 7 and the work is
  // characters 9 to 15, trimmed. The text starts at 19. A missing comma leaves the author empty.
  const int c = position(",");
  const int q = position(" ++ ");
  Attribution08 a;
  a.author = TrimField(mid(1, c - 1));
  a.work = TrimField(mid(c + 1, q - c));
  std::string text = TrimField(mid(q + 4, static_cast<int>(attribution.size())));
  a.text = TrimField(text.substr(0, text.size() >= 3 ? text.size() - 3 : 0));
  return a;
}

std::vector<std::string> BreakEndText08(std::string text) {
  std::vector<std::string> lines;
  while (!text.empty() && lines.size() < 10) {
    std::size_t cut = text.size();
    if (text.size() > 51) {
      // A line breaks after the last blank at index 50 or before, so it holds at most 51
      // characters. Text with no such blank is cut at 51.
      const std::size_t blank = text.rfind(' ', 50);
      cut = blank == std::string::npos ? 51 : blank + 1;
    }
    lines.push_back(TrimField(text.substr(0, cut)));
    text = TrimField(text.substr(cut));
  }
  return lines;
}

int QuotationRules::SolutionVertical(const ClueBoard& b, int s, int key) const {
  const int rows = b.RowCount();
  const int row = b.RowOf(s);
  // Up from row 1 wraps to the last row, and Down from the last row wraps to row 1. Any key but Up
  // moves down, and the column is clamped to the target row.
  const int target = key == lib::kKeyUp ? (row == 1 ? rows : row - 1) : (row == rows ? 1 : row + 1);
  return b.RowSquare(target, std::min(b.At(s).index, b.RowLength(target)));
}

int QuotationRules::CtrlUpSlide(const ClueBoard& b, int target) const {
  // With w = 10 and pad 4, targets in columns 7 to 10 lie in the right-hand pad and slide left;
  // all others slide right.
  const bool rightPad = b.At(target).index > b.RowLength(1) - pad_;
  return rightPad ? lib::kKeyLeft : lib::kKeyRight;
}

}  // namespace playrc
