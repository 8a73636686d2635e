/*
 * Turns the puzzle record into a playable FitInLetters, restores and packs its save, and places
 * each list letter on the screen. ParseFitInLetters crops and pads the solution and given rows
 * into one grid, sorts the letter list, checks it against the letters the open boxes need, and
 * fills lines and widest through LetterLines19. The save and layout functions size their work from
 * grid, letters, lines and widest, so they expect a puzzle that parsed.
 */
#include "playr-d/fit_in_letters/letters_record.h"

#include <algorithm>
#include <array>

#include "lib/sort.h"
#include "lib/strings.h"
#include "shell/stored/record_fields.h"
#include "shell/stored/square_keys.h"

namespace playrd {

namespace {

constexpr int kStoredRows = 24;
// In the save, two status characters per letter start here, so a full list of 250 letters ends at
// 1460.
constexpr int kStatusOffset = 960;
constexpr int kMaxLines = 26;

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool EndsInLetter(const std::string& r) { return !r.empty() && IsCapital(r.back()); }
bool BeginsWithLetter(const std::string& r) { return !r.empty() && IsCapital(r.front()); }

// Counts only A to Z, so the counts may sum to less than the string's length.
std::array<int, 26> Copies(const std::string& letters) {
  std::array<int, 26> n{};
  for (char c : letters) {
    if (IsCapital(c)) ++n[static_cast<std::size_t>(c - 'A')];
  }
  return n;
}

}  // namespace

std::vector<std::string> LetterLines19(const std::string& sortedLetters, int& widest) {
  const std::array<int, 26> copies = Copies(sortedLetters);
  widest = *std::max_element(copies.begin(), copies.end());
  std::string text;
  for (int l = 0; l < 26; ++l) {
    if (copies[static_cast<std::size_t>(l)] > 0) {
      text += std::string(static_cast<std::size_t>(copies[static_cast<std::size_t>(l)]),
                          static_cast<char>('A' + l)) + " ";
    }
  }
  // The widest + 1 trailing blanks give the last group a blank inside the window. Example:
  // "AABCCC" gives widest 3 and "AA B CCC" plus four blanks; the windows "AA B", "B CC" and "CCC "
  // yield "AA", "B" and "CCC".
  text = lib::StrTrimAlias(text) + std::string(static_cast<std::size_t>(widest + 1), ' ');
  std::vector<std::string> lines;
  // A group is never wider than widest, so each window takes at least one group and 26 lines are
  // enough for 26 letters.
  for (int i = 1; i <= kMaxLines && !lib::StrIsBlank(text); ++i) {
    // The last blank among the first k + 1 characters: a group never breaks across lines.
    const std::size_t blank = text.substr(0, static_cast<std::size_t>(widest + 1)).rfind(' ');
    if (blank == std::string::npos) break;
    lines.push_back(lib::StrTrimAlias(text.substr(0, blank)));
    text = text.substr(blank + 1);
  }
  return lines;
}

bool ParseFitInLetters(const std::string& record, FitInLetters& p) {
  p = FitInLetters{};
  p.title = lib::StrTrimAlias(shell::RecordField(record, kTitleOffset19, kTitleWidth19));
  for (int r = 1; r <= kStoredRows; ++r) {
    const std::string sol = shell::RecordField(record, kRowSlot19 * (r - 1), kRowSlot19);
    // A blank slot ends the rows, while a slot with characters but no capital is skipped and makes
    // no row.
    if (lib::StrIsBlank(sol)) break;
    if (std::none_of(sol.begin(), sol.end(), IsCapital)) continue;
    const std::string row = lib::StrTrimAlias(sol);
    p.solution.push_back(row);
    p.given.push_back(lib::StrLeftAlias(
        shell::RecordField(record, kGivenOffset19 + kRowSlot19 * (r - 1), kRowSlot19),
        static_cast<int>(row.size())));
  }
  if (p.solution.empty()) return false;
  auto any = [&p](bool (*test)(const std::string&)) {
    return std::any_of(p.solution.begin(), p.solution.end(), test);
  };
  // Every row holds a letter, so both crops end before the first row is gone.
  while (!any(&EndsInLetter)) {
    // Each pass cuts every row to one less than the first row's length, until some row ends in a
    // letter.
    const int width = static_cast<int>(p.solution.front().size()) - 1;
    for (auto* rows : {&p.solution, &p.given}) {
      for (std::string& r : *rows) r = lib::StrLeftAlias(r, width);
    }
  }
  while (!any(&BeginsWithLetter)) {
    for (auto* rows : {&p.solution, &p.given}) {
      for (std::string& r : *rows) r = r.empty() ? r : r.substr(1);
    }
  }
  // Shorter rows are padded with kBlocked19 in solution and given alike, so a padded cell matches
  // and is never open.
  const std::size_t w = p.solution.front().size();
  for (auto* rows : {&p.solution, &p.given}) {
    for (std::string& r : *rows) r.resize(w, kBlocked19);
  }
  p.grid = {.rows = static_cast<int>(p.solution.size()), .cols = static_cast<int>(w)};
  p.player = p.given;

  p.letters = lib::StrTrimAlias(shell::RecordField(record, kListOffset19, kListWidth19));
  if (p.letters.empty()) return false;
  std::vector<std::string> sorted;
  for (char c : p.letters) sorted.emplace_back(1, c);
  // Each character is sorted as a one-character string, then joined back in that order.
  lib::SortStringArray(sorted, static_cast<int>(sorted.size()), 0);
  p.letters.clear();
  for (const std::string& s : sorted) p.letters += s;
  // status[i] belongs to letters[i]; every copy starts available.
  p.status.assign(p.letters.size(), kLetterAvailable);

  std::string needed;
  // Open boxes add their solution letter. Example: boxes needing C, A, A give "AAC", which must
  // equal the sorted list.
  for (int k = 1; k <= p.grid.Cells(); ++k) {
    const char g = p.Given(k);
    if (g == ' ') {
      needed += p.Solution(k);
    } else if (g != p.Solution(k)) {
      return false;  // a given cell that can never be right
    }
  }
  std::sort(needed.begin(), needed.end());
  if (needed.empty() || needed != p.letters || !shell::SquaresTakeKeys(needed, shell::kLetterKeys)) {
    return false;
  }
  p.lines = LetterLines19(p.letters, p.widest);
  return true;
}

void ApplyLettersSave(const std::string& save, FitInLetters& p) {
  std::array<int, 26> left = Copies(p.letters);
  for (int r = 1; r <= p.grid.rows; ++r) {
    const std::string saved = shell::SavedField(save, kRowSlot19 * (r - 1), p.grid.cols);
    for (int c = 1; c <= p.grid.cols; ++c) {
      const int cell = p.grid.CellAt(r, c);
      if (!p.IsOpen(cell)) continue;
      const char s = saved[static_cast<std::size_t>(c - 1)];
      // A saved letter stays only while a copy of it is left; later boxes of that letter, and any
      // other character, become blank.
      const bool free = IsCapital(s) && left[static_cast<std::size_t>(s - 'A')] > 0;
      if (free) --left[static_cast<std::size_t>(s - 'A')];
      p.SetPlayer(cell, free ? s : ' ');
    }
  }
  // The copies in use are always the first of their letter (taking takes the first available,
  // giving back the last used): as many as the boxes hold.
  std::array<int, 26> inBoxes = Copies(p.letters);
  // inBoxes becomes the copies held in boxes. Example: list "AAB" with one A placed marks index 0
  // used and indexes 1 and 2 available.
  for (int l = 0; l < 26; ++l) inBoxes[static_cast<std::size_t>(l)] -= left[static_cast<std::size_t>(l)];
  std::array<int, 26> seen{};
  for (int i = 0; i < p.LetterCount(); ++i) {
    const std::size_t l = static_cast<std::size_t>(p.letters[static_cast<std::size_t>(i)] - 'A');
    const int wanted = seen[l]++ < inBoxes[l] ? kLetterUsed : kLetterAvailable;
    p.status[static_cast<std::size_t>(i)] = wanted;
  }
}

std::string PackLettersSave(const FitInLetters& p) {
  std::string save(kRecordSize19, ' ');
  for (int r = 1; r <= p.grid.rows; ++r) {
    shell::PutField(save, kRowSlot19 * (r - 1), kRowSlot19, p.player[static_cast<std::size_t>(r - 1)]);
  }
  for (int i = 1; i <= p.LetterCount(); ++i) {
    shell::PutField(save, kStatusOffset + 2 * (i - 1), 2,
                    p.status[static_cast<std::size_t>(i - 1)] == kLetterUsed ? " 6" : "15");
  }
  return save;
}

LettersScreen LayOutLetters19(const FitInLetters& p) {
  LettersScreen s;
  const int k = p.widest;
  // gap is a quarter of what 1023 pixels leave after the grid columns and widest, 22 each: 10
  // columns and widest 3 give (1023 - 286) / 4 = 184.
  const int gap = (1023 - kBoxWidth19 * (p.grid.cols + k)) / 4;
  s.grid = LayOutGrid19(p.grid.rows, p.grid.cols, gap);
  const int q = static_cast<int>(p.lines.size());
  const int h = 700 / (q + 2);
  s.letterX.assign(p.letters.size(), 0);
  s.letterY.assign(p.letters.size(), 0);
  std::vector<bool> placed(p.letters.size(), false);
  for (int i = 1; i <= q; ++i) {
    const std::string& line = p.lines[static_cast<std::size_t>(i - 1)];
    const int y = 33 + i * h + h / 2;
    // Half a box per character short of widest centres the line; every character, blank or not,
    // takes one 22-pixel box.
    const int x = gap + 11 + 11 * (k - static_cast<int>(line.size()));
    for (std::size_t j = 0; j < line.size(); ++j) {
      if (line[j] == ' ') continue;
      for (std::size_t n = 0; n < p.letters.size(); ++n) {
        // Each character takes the first unplaced copy of its letter, so a group's copies get
        // their indexes in list order.
        if (placed[n] || p.letters[n] != line[j]) continue;
        placed[n] = true;
        s.letterX[n] = x + kBoxWidth19 * static_cast<int>(j);
        s.letterY[n] = y;
        break;
      }
    }
  }
  return s;
}

}  // namespace playrd
