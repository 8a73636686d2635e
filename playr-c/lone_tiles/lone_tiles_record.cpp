#include "playr-c/lone_tiles/lone_tiles_record.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <map>
#include <unordered_set>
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

// How many more of each letter the letters drawn (status 7) hold than the grid: what a draw may
// still hold, below 0 for a letter the grid holds more often than it was drawn.
std::map<char, int> LettersNotLaid(const LoneTiles& g, const std::vector<std::string>& grid,
                                   const std::vector<int>& status) {
  std::map<char, int> left;
  for (int k = 1; k <= g.LetterCount(); ++k) {
    if (status[static_cast<std::size_t>(k)] == kStatusDrawn05) ++left[g.letters[static_cast<std::size_t>(k - 1)]];
  }
  for (const std::string& row : grid) {
    for (const char c : row) {
      if (HoldsLetter05(c)) --left[c];
    }
  }
  return left;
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

// The letter squares of a grid, one bit per square (r * n + c, 0-based).
using Squares05 = std::bitset<kGridWidth05>;

// Where the turns played could have laid their letters. A turn's word stands at a place (a row
// read left to right or a column top to bottom, a start, a length) that spells it, a shaded
// square as "0"; later turns may lengthen it, so any stretch that spells it will do. Each turn
// laid at least one letter and its word runs across it, so in turn order every turn's place
// holds a letter square no earlier turn's place holds. A word can stand at several places, so
// the places of all turns are chosen together, depth first.
class TurnPlaces05 {
 public:
  enum class Stands { kYes, kNo, kUndecided };

  TurnPlaces05(int n, const std::vector<std::string>& grid, const std::vector<std::string>& words) {
    for (const std::string& word : words) places_.push_back(PlacesOf(n, grid, Trim(word)));
    reach_.assign(places_.size() + 1, Squares05());
    for (std::size_t t = places_.size(); t-- > 0;) {
      reach_[t] = reach_[t + 1];
      for (const Squares05& place : places_[t]) reach_[t] |= place;
    }
    failed_.resize(places_.size());
  }

  // The first turn whose word stands nowhere on the grid, or 0.
  int Placeless() const {
    const auto none = std::find_if(places_.begin(), places_.end(), [](const auto& p) { return p.empty(); });
    return none == places_.end() ? 0 : static_cast<int>(none - places_.begin()) + 1;
  }

  Stands Search() {
    steps_ = 0;
    gaveUp_ = false;
    if (From(0, Squares05())) return Stands::kYes;
    return GaveUp() ? Stands::kUndecided : Stands::kNo;
  }

  // The steps the last search took, never more than kPlaceSearchSteps05.
  int Steps() const { return steps_; }

 private:
  // The places of a word: the letter squares of each stretch that spells it.
  static std::vector<Squares05> PlacesOf(int n, const std::vector<std::string>& grid, const std::string& word) {
    const auto square = [](char c) { return IsLetter(c) || c == kShaded05; };
    std::vector<Squares05> places;
    if (word.size() < 2 || !std::all_of(word.begin(), word.end(), square)) return places;
    for (int k = 0; k < n; ++k) {
      std::string column;
      for (const std::string& row : grid) column += row[static_cast<std::size_t>(k)];
      const std::string& row = grid[static_cast<std::size_t>(k)];
      for (const bool across : {true, false}) {
        const std::string& line = across ? row : column;
        for (std::size_t at = line.find(word); at != std::string::npos; at = line.find(word, at + 1)) {
          Squares05 place;
          for (std::size_t i = at; i < at + word.size(); ++i) {
            if (!HoldsLetter05(line[i])) continue;
            const int j = static_cast<int>(i);
            place.set(static_cast<std::size_t>(across ? k * n + j : j * n + k));
          }
          if (place.any()) places.push_back(place);
        }
      }
    }
    return places;
  }

  bool GaveUp() const { return gaveUp_; }

  // Takes a step; false, taking none, once the budget is spent.
  bool Step() {
    if (steps_ >= kPlaceSearchSteps05) {
      gaveUp_ = true;
      return false;
    }
    ++steps_;
    return true;
  }

  // Turns t on, with `taken` the squares of the places of the turns before. A smaller `taken`
  // never hurts the turns after, so a union that holds one already failed fails too.
  bool From(std::size_t t, const Squares05& taken) {
    const std::size_t turns = places_.size();
    if (t == turns) return true;
    // Each turn left needs a square of its own among those its places can still reach.
    if ((reach_[t] & ~taken).count() < turns - t) return false;
    std::unordered_set<Squares05>& failed = failed_[t];
    if (failed.contains(taken)) return false;
    struct Next {
      Squares05 taken;
      std::size_t added;
    };
    std::vector<Next> next;
    for (const Squares05& place : places_[t]) {
      if (!Step()) return false;
      const std::size_t added = (place & ~taken).count();
      if (added > 0) next.push_back({taken | place, added});
    }
    // Fewest new squares first: the turn as played added just the letters it laid.
    std::stable_sort(next.begin(), next.end(), [](const Next& a, const Next& b) { return a.added < b.added; });
    std::vector<const Squares05*> tried;
    for (const Next& n : next) {
      bool holdsATried = false;
      for (const Squares05* before : tried) {
        if (!Step()) return false;
        if ((*before & ~n.taken).none()) {
          holdsATried = true;
          break;
        }
      }
      if (holdsATried) continue;
      if (From(t + 1, n.taken)) return true;
      if (GaveUp()) return false;
      tried.push_back(&n.taken);
    }
    failed.insert(taken);
    return false;
  }

  std::vector<std::vector<Squares05>> places_;         // [turn]: its word's places
  std::vector<Squares05> reach_;                      // [turn]: every place of the turns from it on
  std::vector<std::unordered_set<Squares05>> failed_;  // [turn]: unions found to fail from it
  int steps_ = 0;
  bool gaveUp_ = false;
};

}  // namespace

std::string LoneTilesPositionFault(const LoneTiles& g, const std::vector<std::string>& grid,
                                   const std::vector<std::string>& words, const std::vector<int>& status,
                                   int* searchSteps) {
  if (searchSteps != nullptr) *searchSteps = 0;
  const auto rowFits = [&g](const std::string& row) { return static_cast<int>(row.size()) == g.n; };
  if (static_cast<int>(grid.size()) != g.n || !std::all_of(grid.begin(), grid.end(), rowFits)) return "no grid";
  if (static_cast<int>(status.size()) != g.LetterCount() + 1) return "no letter statuses";

  const auto blank = [](const std::string& word) { return lib::StrIsBlank(word) != 0; };
  const auto unplayed = std::find_if(words.begin(), words.end(), blank);
  if (!std::all_of(unplayed, words.end(), blank)) return "a word after a turn not played";

  // Letters reach the grid only from a draw.
  for (const auto& [letter, left] : LettersNotLaid(g, grid, status)) {
    if (left < 0) return std::string("more ") + letter + " on the grid than drawn";
  }

  TurnPlaces05 places(g.n, grid, std::vector<std::string>(words.begin(), unplayed));
  if (const int turn = places.Placeless(); turn != 0) {
    return "turn " + std::to_string(turn) + "'s word is not on the grid";
  }
  // A search that gives up doubts nothing.
  const TurnPlaces05::Stands stands = places.Search();
  if (searchSteps != nullptr) *searchSteps = places.Steps();
  if (stands == TurnPlaces05::Stands::kNo) return "a turn that laid no letter of its own";
  return {};
}

namespace {

// The draw a game without one gets: the latest letters drawn that the grid does not account
// for, up to seven, in their order, blank-padded; a blank of the sequence is no letter.
std::string DrawNotLaid(const LoneTiles& g, const std::vector<std::string>& grid) {
  std::map<char, int> left = LettersNotLaid(g, grid, g.status);
  std::string draw;
  for (int k = g.LetterCount(); k >= 1 && static_cast<int>(draw.size()) < kDrawSize05; --k) {
    const char c = g.letters[static_cast<std::size_t>(k - 1)];
    if (g.status[static_cast<std::size_t>(k)] != kStatusDrawn05 || c == ' ' || left[c] <= 0) continue;
    --left[c];
    draw.insert(draw.begin(), c);
  }
  draw.resize(kDrawSize05, ' ');
  return draw;
}

// Every game holds a draw until it ends, and its position could have been played.
bool HoldsAGame(const LoneTiles& g) {
  if (lib::StrIsBlank(g.draw.substr(0, kDrawSize05)) != 0) return false;
  return LoneTilesPositionFault(g, g.grid, g.words, g.status).empty();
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
  for (int k = 1; k <= g.LetterCount(); ++k) {
    const bool wasDrawn = statuses[static_cast<std::size_t>(k - 1)] == '7';
    g.status[static_cast<std::size_t>(k)] = wasDrawn ? kStatusDrawn05 : kStatusWaiting05;
  }
  for (int t = 1; t <= g.turnCount; ++t) {
    g.words[static_cast<std::size_t>(t - 1)] = shell::SavedField(save, kWordsAt05 + kWordWidth05 * (t - 1), kWordWidth05);
  }

  // The draw the player held, when the save kept it; older saves hold blanks there and get
  // the latest letters drawn that are not on the grid. A draw holds a letter only as often as
  // the letters drawn hold it beyond the grid's: a letter kept past that reads as blank.
  std::string kept = shell::SavedField(save, kDrawAt05, kDrawSize05);
  std::map<char, int> left = LettersNotLaid(g, g.grid, g.status);
  for (char& c : kept) c = IsLetter(c) && left[c]-- > 0 ? c : ' ';
  if (lib::StrIsBlank(kept) != 0) kept = DrawNotLaid(g, g.grid);
  g.draw = kept + kept;
  if (!HoldsAGame(g)) return false;
  game = std::move(g);
  return true;
}

namespace {

// The game as a save holds it: after the end, the player's final position. An empty draw is
// written as the one a restore would make (the latest letters drawn that are not on the grid),
// so that the save reads back the same; when every letter drawn is on the grid there is none,
// and the save holds no game.
LoneTiles SavedPosition(const LoneTiles& game) {
  LoneTiles g = game;
  if (g.state == TurnState05::kGameOver) {
    g.turnStart = g.final.grid;
    g.words = g.final.words;
    g.status = g.final.status;
    g.draw = g.final.draw;
    g.score = g.final.score;
  }
  if (lib::StrIsBlank(g.draw.substr(0, kDrawSize05)) != 0) {
    const std::string draw = DrawNotLaid(g, g.turnStart);
    g.draw = draw + draw;
  }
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
