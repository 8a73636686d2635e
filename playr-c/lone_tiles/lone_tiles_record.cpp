#include "playr-c/lone_tiles/lone_tiles_record.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

#include "lib/strings.h"
#include "shell/stored/record_fields.h"
#include "shell/stored/square_keys.h"

namespace playrc {

namespace {

bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }

std::string Trim(std::string_view text) {
  const auto keep = [](char c) { return c != ' ' && c != '\0'; };
  const auto first = std::find_if(text.begin(), text.end(), keep);
  const auto last = std::find_if(text.rbegin(), text.rend(), keep).base();
  return first < last ? std::string(first, last) : std::string();
}

int Int16At(const std::string& record, int offset) {
  const auto lo = static_cast<unsigned char>(record[static_cast<std::size_t>(offset)]);
  const auto hi = static_cast<unsigned char>(record[static_cast<std::size_t>(offset + 1)]);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

std::vector<std::string> Rows(const std::string& field, int n) {
  std::vector<std::string> rows;
  for (int r = 0; r < n; ++r) rows.push_back(field.substr(static_cast<std::size_t>(r * n), static_cast<std::size_t>(n)));
  return rows;
}

// Letters k to k + 6 of the sequence into the draw, each marked drawn.
void DrawFrom(LoneTiles& g, int k) {
  g.draw = std::string(2 * kDrawSize05, ' ');
  for (int i = 0; i < kDrawSize05; ++i) {
    const int letter = k + i;
    if (letter < 1 || letter > g.LetterCount()) continue;
    g.draw[static_cast<std::size_t>(i)] = g.letters[static_cast<std::size_t>(letter - 1)];
    g.status[static_cast<std::size_t>(letter)] = kStatusDrawn05;
  }
  std::copy_n(g.draw.begin(), kDrawSize05, g.draw.begin() + kDrawSize05);
}

int FirstWaiting(const LoneTiles& g) {
  for (int k = 1; k <= g.LetterCount(); ++k) {
    if (g.status[static_cast<std::size_t>(k)] == kStatusWaiting05) return k;
  }
  return g.LetterCount() + 1;
}

}  // namespace

char LoneTiles::At(const std::vector<std::string>& rows, int square) const {
  return rows[static_cast<std::size_t>((square - 1) / n)][static_cast<std::size_t>((square - 1) % n)];
}

void LoneTiles::Put(std::vector<std::string>& rows, int square, char c) const {
  rows[static_cast<std::size_t>((square - 1) / n)][static_cast<std::size_t>((square - 1) % n)] = c;
}

int GridSize05(int turnCount) {
  if (turnCount < 16) return 9;
  if (turnCount < 19) return 10;
  if (turnCount < 22) return 11;
  return 12;
}

bool ParseLoneTiles(const std::string& record, LoneTiles& g) {
  g = LoneTiles{};
  g.computerScore = Int16At(record, kScoreAt05);
  // NUL reads as blank, inside the sequence too.
  g.letters = Trim(shell::SavedField(record, kLettersAt05, kLettersWidth05));
  for (int t = 1; t <= kWordFields05; ++t) {
    const std::string word = shell::RecordField(record, kWordsAt05 + kWordWidth05 * (t - 1), kWordWidth05);
    if (lib::StrIsBlank(word) == 0) g.computerWords.push_back(word);
  }
  g.turnCount = static_cast<int>(g.computerWords.size());
  if (g.turnCount == 0 || g.letters.empty()) return false;
  // Each letter of the sequence reaches the board only by its key; a blank is no letter.
  if (!shell::SquaresTakeKeys(g.letters, shell::kLetterKeys, " ")) return false;
  g.words.assign(static_cast<std::size_t>(g.turnCount), std::string(kWordWidth05, ' '));

  g.n = GridSize05(g.turnCount);
  const int squares = g.Squares();
  std::string layout = shell::RecordField(record, kGridAt05, squares);
  for (char& c : layout) {
    if (c == kStoredFree05) c = ' ';
    if (c == kStoredShaded05) c = kShaded05;
  }
  g.solution = Rows(layout, g.n);
  std::string values = shell::RecordField(record, kValuesAt05, squares);
  std::string empty(static_cast<std::size_t>(squares), ' ');
  for (int s = 1; s <= squares; ++s) {
    const int v = static_cast<unsigned char>(values[static_cast<std::size_t>(s - 1)]);
    if (v == 0) empty[static_cast<std::size_t>(s - 1)] = kShaded05;
    if (v > 10) {
      g.startSquare = s;
      values[static_cast<std::size_t>(s - 1)] = static_cast<char>(v - 10);
    }
  }
  if (g.startSquare == 0) return false;
  g.values = Rows(values, g.n);
  g.grid = Rows(empty, g.n);
  g.turnStart = g.grid;

  g.status.assign(static_cast<std::size_t>(g.LetterCount() + 1), kStatusWaiting05);
  g.status[0] = g.LetterCount();
  DrawFrom(g, 1);
  g.cursor = g.startSquare;
  g.state = TurnState05::kRedraw;
  return true;
}

namespace {

// The places where a word played can stand on the grid: read left to right along a row or top
// to bottom down a column, from any square (later turns may lengthen it), counted up to
// `enough`. It runs over two squares or more, and a shaded square between its letters stands in
// it as "0".
int PlacesOnGrid(const LoneTiles& g, const std::string& word, int enough) {
  const auto square = [](char c) { return IsLetter(c) || c == kShaded05; };
  if (word.size() < 2 || !std::all_of(word.begin(), word.end(), square)) return 0;
  int places = 0;
  for (int k = 0; k < g.n; ++k) {
    std::string column;
    for (const std::string& row : g.grid) column += row[static_cast<std::size_t>(k)];
    for (const std::string& line : {g.grid[static_cast<std::size_t>(k)], column}) {
      for (std::size_t at = line.find(word); at != std::string::npos; at = line.find(word, at + 1)) {
        if (++places == enough) return places;
      }
    }
  }
  return places;
}

// Each turn played left its word on a place of its own (a row or column, a start, a length):
// a word played twice stands twice, and one word on the grid stands for one turn only. The
// letters of a place fix its word, so turns with different words never want the same place,
// and matching turns to places comes down to counting the places of each word.
bool EachTurnStandsApart(const LoneTiles& g, std::vector<std::string>::const_iterator first,
                         std::vector<std::string>::const_iterator last) {
  std::map<std::string, int> turns;
  for (auto t = first; t != last; ++t) ++turns[Trim(*t)];
  return std::all_of(turns.begin(), turns.end(), [&g](const auto& claim) {
    return PlacesOnGrid(g, claim.first, claim.second) == claim.second;
  });
}

// Every game holds a draw until it ends, and its words fill turns 1, 2, ... in order. Each
// turn played put at least one letter on the grid and left its word at a place of its own. A
// whole file without all of this (blanks, NULs, a damaged save, turns the grid does not hold)
// holds no game.
bool HoldsAGame(const LoneTiles& g) {
  if (lib::StrIsBlank(g.draw.substr(0, kDrawSize05)) != 0) return false;
  const auto blank = [](const std::string& word) { return lib::StrIsBlank(word) != 0; };
  const auto unplayed = std::find_if(g.words.begin(), g.words.end(), blank);
  if (!std::all_of(unplayed, g.words.end(), blank)) return false;
  int letters = 0;
  for (const std::string& row : g.grid) {
    letters += static_cast<int>(std::count_if(row.begin(), row.end(), HoldsLetter05));
  }
  if (letters < unplayed - g.words.begin()) return false;
  return EachTurnStandsApart(g, g.words.begin(), unplayed);
}

}  // namespace

bool ApplyLoneTilesSave(const std::string& save, LoneTiles& game) {
  LoneTiles g = game;
  g.score = Int16At(save, kScoreAt05);
  const std::string grid = shell::SavedField(save, kGridAt05, g.Squares());
  for (int s = 1; s <= g.Squares(); ++s) {
    if (g.At(g.grid, s) == kShaded05) continue;  // a shaded square stays shaded
    const char c = grid[static_cast<std::size_t>(s - 1)];
    g.Put(g.grid, s, IsLetter(c) ? c : ' ');
  }
  g.turnStart = g.grid;
  const std::string statuses = shell::SavedField(save, kLettersAt05, kLettersWidth05);
  std::string drawn;
  for (int k = 1; k <= g.LetterCount(); ++k) {
    const bool wasDrawn = statuses[static_cast<std::size_t>(k - 1)] == '7';
    g.status[static_cast<std::size_t>(k)] = wasDrawn ? kStatusDrawn05 : kStatusWaiting05;
    if (wasDrawn) drawn += g.letters[static_cast<std::size_t>(k - 1)];
  }
  for (int t = 1; t <= g.turnCount; ++t) {
    g.words[static_cast<std::size_t>(t - 1)] = shell::SavedField(save, kWordsAt05 + kWordWidth05 * (t - 1), kWordWidth05);
  }

  // The draw the player held, when the save kept it; older saves hold blanks there and get
  // the last seven letters drawn. Only letters already drawn can be in a draw.
  std::string kept = shell::SavedField(save, kDrawAt05, kDrawSize05);
  for (char& c : kept) c = drawn.find(c) != std::string::npos ? c : ' ';
  if (lib::StrIsBlank(kept) == 0) {
    g.draw = kept + kept;
  } else {
    DrawFrom(g, FirstWaiting(g) - kDrawSize05);
  }
  if (!HoldsAGame(g)) return false;
  game = std::move(g);
  return true;
}

namespace {

// The last letters drawn, up to seven, in their order; a blank of the sequence is no letter.
std::string LastDrawn(const LoneTiles& g) {
  std::string last;
  for (int k = FirstWaiting(g) - 1; k >= 1 && static_cast<int>(last.size()) < kDrawSize05; --k) {
    const char c = g.letters[static_cast<std::size_t>(k - 1)];
    if (c != ' ') last.insert(last.begin(), c);
  }
  last.resize(kDrawSize05, ' ');
  return last;
}

// The game as a save holds it: after the end, the player's final position. An empty draw is
// written as the last letters drawn, so that the save still holds a game and reads back the
// same.
LoneTiles SavedPosition(const LoneTiles& game) {
  LoneTiles g = game;
  if (g.state == TurnState05::kGameOver) {
    g.turnStart = g.final.grid;
    g.words = g.final.words;
    g.status = g.final.status;
    g.draw = g.final.draw;
    g.score = g.final.score;
  }
  if (lib::StrIsBlank(g.draw.substr(0, kDrawSize05)) != 0) g.draw = LastDrawn(g) + LastDrawn(g);
  return g;
}

}  // namespace

std::string PackLoneTilesSave(const LoneTiles& game) {
  const LoneTiles g = SavedPosition(game);
  std::string record(kRecordSize05, ' ');
  const auto score = static_cast<std::uint16_t>(static_cast<std::int16_t>(g.score));
  record[0] = static_cast<char>(score & 0xFF);
  record[1] = static_cast<char>(score >> 8);
  std::string statuses;
  for (int k = 1; k <= g.LetterCount(); ++k) statuses += static_cast<char>('0' + g.status[static_cast<std::size_t>(k)]);
  shell::PutField(record, kLettersAt05, kLettersWidth05, statuses);
  shell::PutField(record, kDrawAt05, kDrawSize05, g.draw.substr(0, kDrawSize05));
  std::string grid;
  for (const std::string& row : g.turnStart) grid += row;
  shell::PutField(record, kGridAt05, kGridWidth05, grid);
  for (int t = 1; t <= g.turnCount; ++t) {
    shell::PutField(record, kWordsAt05 + kWordWidth05 * (t - 1), kWordWidth05, g.words[static_cast<std::size_t>(t - 1)]);
  }
  return record;
}

}  // namespace playrc
