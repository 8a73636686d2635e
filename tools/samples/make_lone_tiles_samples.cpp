// Writes the Lone Tiles samples (types 05 and 24) into the directory given as the one argument.
//
// Each board is held below as the player sees it, with the word the computer opens on. The rest
// of the computer's game is found by a randomized depth-first search from a fixed seed: every
// move is a word of the list, and the engine's own placement check says whether the move is
// legal and what it is worth. After every turn the runs on the board are exactly the words
// played, so no word is lengthened and no stray pair of letters stands. The letter sequence is
// the game's letters in turn order (each turn's letters mixed among themselves), then spares
// that keep the last draw full.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "playr-c/lone_tiles/lone_tiles_record.h"
#include "playr-c/lone_tiles/lone_tiles_rules.h"
#include "tools/samples/lone_tiles_promises.h"
#include "tools/samples/lone_tiles_words.h"
#include "tools/samples/sample_maker.h"

namespace {

using playrc::LoneTiles;

// A board a character a square: '1' to '9' the square's value, 'X' ten, '#' shaded. The start
// square is worth its character; the record stores it ten higher.
struct Board {
  const char* file;
  int turns;            // the computer's words
  const char* opening;  // the computer's first word, which begins or ends on the start square
  int startRow, startCol;
  std::uint32_t seed;
  std::vector<std::string> rows;
};

const Board kBoards[] = {
    {"053TILES.PUZ", 15, "TILES", 5, 5, 53,
     {"536369659",
      "426121342",
      "951521624",
      "32421255#",
      "221122223",
      "325662262",
      "#31342#31",
      "3355156#3",
      "#33346324"}},
    {"057HARBR.PUZ", 15, "COAST", 5, 5, 57,
     {"324611513",
      "5X5211441",
      "215415126",
      "651554121",
      "523425153",
      "562155623",
      "#5X151524",
      "654395433",
      "226215354"}},
    {"242CRAFT.PUZ", 15, "CRAFT", 5, 5, 242,
     {"64#222226",
      "618263614",
      "466115246",
      "463416X52",
      "633156361",
      "233#13129",
      "524335632",
      "154262342",
      "6524535#5"}},
    // Seventeen turns: the 10 x 10 grid.
    {"249MEADW.PUZ", 17, "MEADOW", 5, 5, 249,
     {"355#656566",
      "4521454132",
      "5159242X41",
      "3353224465",
      "1453665114",
      "1241144322",
      "351425#553",
      "2363354348",
      "5423232#16",
      "#612453552"}},
};

constexpr int kNodesPerTry = 2000;
constexpr int kTries = 200;

// std::shuffle and the distributions differ between libraries; this is the same everywhere.
template <typename T>
void Shuffle(std::vector<T>& items, std::mt19937& random) {
  for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[random() % i]);
}

std::vector<std::string> WordList() {
  std::vector<std::string> words;
  std::istringstream in(samples::kLoneTilesWords);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

int ValueOf(char c) { return c == '#' ? 0 : c == 'X' ? 10 : c - '0'; }

std::string RecordOf(const Board& b, const std::string& letters, const std::vector<std::string>& solution,
                     const std::vector<std::string>& words, int score) {
  std::string record(playrc::kRecordSize05, ' ');
  const auto stored = static_cast<std::uint16_t>(static_cast<std::int16_t>(score));
  record[0] = static_cast<char>(stored & 0xFF);
  record[1] = static_cast<char>(stored >> 8);
  record.replace(playrc::kLettersAt05, letters.size(), letters);
  const int n = static_cast<int>(b.rows.size());
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const std::size_t square = static_cast<std::size_t>(r * n + c);
      const char cell = b.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      const bool start = r + 1 == b.startRow && c + 1 == b.startCol;
      record[playrc::kValuesAt05 + square] = static_cast<char>(ValueOf(cell) + (start ? 10 : 0));
      const char laid = solution.empty() ? ' ' : solution[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      record[playrc::kGridAt05 + square] = cell == '#' ? playrc::kStoredShaded05 : laid == ' ' ? playrc::kStoredFree05 : laid;
    }
  }
  for (std::size_t t = 0; t < words.size(); ++t) {
    record.replace(playrc::kWordsAt05 + playrc::kWordWidth05 * t, words[t].size(), words[t]);
  }
  return record;
}

// A word on a line of squares; only its empty squares are laid.
struct Move {
  std::string word;
  std::vector<int> squares;
  int fresh = 0;  // the empty squares it lays
};

class GameSearch {
 public:
  GameSearch(const Board& b, const LoneTiles& empty) : board_(b), empty_(empty), random_(b.seed), words_(WordList()) {
    for (const std::string& word : words_) {
      for (std::size_t i = 0; i < word.size(); ++i) {
        byLetter_[static_cast<std::size_t>(word[i] - 'A')].emplace_back(&word, static_cast<int>(i));
      }
    }
  }

  bool Run() {
    for (int t = 0; t < kTries; ++t) {
      nodes_ = 0;
      played_.clear();
      turns_.clear();
      if (Deepen(empty_, kLetterRoom)) return true;
    }
    return false;
  }

  const std::vector<samples::LoneTilesTurn>& Turns() const { return turns_; }

 private:
  // The sequence keeps room for the spares of the last draw.
  static constexpr int kLetterRoom = playrc::kLettersWidth05 - playrc::kDrawSize05;

  // A legal move with the position it leads to and the points the placement check gives it.
  struct Option {
    LoneTiles next;
    samples::LoneTilesTurn turn;
    int points = 0;
  };

  bool Deepen(const LoneTiles& g, int room) {
    if (static_cast<int>(played_.size()) == board_.turns) return true;
    if (++nodes_ > kNodesPerTry) return false;
    std::vector<Option> options;
    for (const Move& move : Moves(g)) {
      Option option{g, {move.word, {}, {}, 0}, 0};
      for (std::size_t i = 0; i < move.squares.size(); ++i) {
        if (g.At(g.grid, move.squares[i]) != ' ') continue;
        option.next.Put(option.next.grid, move.squares[i], move.word[i]);
        option.turn.squares.push_back(move.squares[i]);
        option.turn.letters += move.word[i];
      }
      if (static_cast<int>(option.turn.letters.size()) > room || !RunsAreWordsPlayed(option.next, move.word)) continue;
      const playrc::Placement05 placement = playrc::CheckPlacement05(option.next);
      if (placement.refusal != playrc::Refusal05::kNone || placement.word != move.word) continue;
      option.points = placement.total;
      playrc::AcceptPlacement05(option.next, placement);
      option.next.turnStart = option.next.grid;
      options.push_back(std::move(option));
    }
    // The computer plays for points but saves its room: the moves that pay most for each letter
    // they lay first, in random order among equals.
    const auto rate = [](const Option& o) { return o.points / static_cast<double>(o.turn.letters.size()); };
    std::stable_sort(options.begin(), options.end(), [&](const Option& a, const Option& b) { return rate(a) > rate(b); });
    for (const Option& option : options) {
      played_.push_back(option.turn.word);
      turns_.push_back(option.turn);
      if (Deepen(option.next, room - static_cast<int>(option.turn.letters.size()))) return true;
      played_.pop_back();
      turns_.pop_back();
      if (nodes_ > kNodesPerTry) return false;
    }
    return false;
  }

  bool RunsAreWordsPlayed(const LoneTiles& g, const std::string& word) const {
    std::vector<std::string> played = played_;
    played.push_back(word);
    return samples::LoneTilesRunFault(g.grid, std::move(played)).empty();
  }

  // The words that fit a line of the board: on free squares, agreeing with the letters there,
  // no letter just before or after, no new letter beside one across the line, at most a draw of
  // new letters. The first word is the opening word with an end on the start square; every
  // later one runs through a letter on the board. In random order.
  std::vector<Move> Moves(const LoneTiles& g) {
    std::vector<Move> moves;
    if (played_.empty()) {
      for (const bool across : {true, false}) {
        const int len = static_cast<int>(std::string_view(board_.opening).size());
        for (const int offset : {0, len - 1}) AddMove(g, board_.opening, g.startSquare, offset, across, moves);
      }
      return moves;
    }
    for (int s = 1; s <= g.Squares(); ++s) {
      const char letter = g.At(g.grid, s);
      if (!playrc::HoldsLetter05(letter)) continue;
      for (const auto& [word, offset] : byLetter_[static_cast<std::size_t>(letter - 'A')]) {
        if (std::find(played_.begin(), played_.end(), *word) != played_.end()) continue;
        for (const bool across : {true, false}) AddMove(g, *word, s, offset, across, moves);
      }
    }
    // A move through two letters on the board is found from each of them.
    const auto key = [](const Move& m) { return std::tie(m.word, m.squares); };
    std::sort(moves.begin(), moves.end(), [&](const Move& a, const Move& b) { return key(a) < key(b); });
    moves.erase(std::unique(moves.begin(), moves.end(), [&](const Move& a, const Move& b) { return key(a) == key(b); }),
                moves.end());
    Shuffle(moves, random_);
    return moves;
  }

  // The word with its letter `offset` on square `through`, when it fits there.
  void AddMove(const LoneTiles& g, const std::string& word, int through, int offset, bool across,
               std::vector<Move>& moves) const {
    const int n = g.n;
    const int len = static_cast<int>(word.size());
    const int dr = across ? 0 : 1;
    const int dc = across ? 1 : 0;
    const int r = (through - 1) / n + 1 - dr * offset;
    const int c = (through - 1) % n + 1 - dc * offset;
    const auto inside = [n](int row, int col) { return row >= 1 && row <= n && col >= 1 && col <= n; };
    const auto letterAt = [&](int row, int col) {
      return inside(row, col) && playrc::HoldsLetter05(g.At(g.grid, (row - 1) * n + col));
    };
    if (!inside(r, c) || !inside(r + dr * (len - 1), c + dc * (len - 1))) return;
    if (letterAt(r - dr, c - dc) || letterAt(r + dr * len, c + dc * len)) return;
    Move move{word, {}, 0};
    for (int i = 0; i < len; ++i) {
      const int s = (r + dr * i - 1) * n + c + dc * i;
      const char at = g.At(g.grid, s);
      if (at == ' ') {
        if (letterAt(r + dr * i - dc, c + dc * i - dr) || letterAt(r + dr * i + dc, c + dc * i + dr)) return;
        ++move.fresh;
      } else if (at != word[static_cast<std::size_t>(i)]) {
        return;
      }
      move.squares.push_back(s);
    }
    if (move.fresh == 0 || move.fresh > playrc::kDrawSize05) return;
    if (played_.empty() != (move.fresh == len)) return;
    moves.push_back(std::move(move));
  }

  const Board& board_;
  const LoneTiles& empty_;
  std::mt19937 random_;
  std::vector<std::string> words_;
  std::vector<std::pair<const std::string*, int>> byLetter_[26];  // a word and where it holds the letter
  std::vector<std::string> played_;
  std::vector<samples::LoneTilesTurn> turns_;
  long nodes_ = 0;
};

// The letters of each turn mixed among themselves, in turn order, then the spares.
std::string LetterSequence(const std::vector<samples::LoneTilesTurn>& turns, std::mt19937& random) {
  std::string letters;
  for (const samples::LoneTilesTurn& turn : turns) {
    std::vector<char> mixed(turn.letters.begin(), turn.letters.end());
    Shuffle(mixed, random);
    letters.append(mixed.begin(), mixed.end());
  }
  const std::string common = "AEEIORSTLN";
  for (std::size_t k = turns.back().letters.size(); k < static_cast<std::size_t>(playrc::kDrawSize05); ++k) {
    letters += common[random() % common.size()];
  }
  return letters;
}

// The board's record with the computer's game found, or a message saying why there is none.
bool MakeSample(const Board& b, std::string& record, std::string& message) {
  const std::vector<std::string> placeholders(static_cast<std::size_t>(b.turns), "WORD");
  LoneTiles empty;
  if (static_cast<int>(b.rows.size()) != playrc::GridSize05(b.turns) ||
      !playrc::ParseLoneTiles(RecordOf(b, "A", {}, placeholders, 0), empty)) {
    message = "the board does not fit its turns";
    return false;
  }
  GameSearch search(b, empty);
  if (!search.Run()) {
    message = "no game of " + std::to_string(b.turns) + " words found";
    return false;
  }
  std::vector<std::string> solution = empty.grid;
  std::vector<std::string> words;
  for (const samples::LoneTilesTurn& turn : search.Turns()) {
    for (std::size_t k = 0; k < turn.squares.size(); ++k) empty.Put(solution, turn.squares[k], turn.letters[k]);
    words.push_back(turn.word);
  }
  std::mt19937 random(b.seed);
  const std::string letters = LetterSequence(search.Turns(), random);
  // The score is what the rules give the game, bonuses included.
  const samples::LoneTilesReplay replay = samples::ReplayLoneTilesGame(RecordOf(b, letters, solution, words, 0));
  record = RecordOf(b, letters, solution, words, replay.score);

  std::ostringstream shown;
  shown << b.file << ": " << words.size() << " words on " << empty.n << " x " << empty.n << ", score "
        << replay.score << "\n  letters " << letters << "\n";
  for (const samples::LoneTilesTurn& turn : replay.turns) shown << "  " << turn.word << " " << turn.points << "\n";
  for (const std::string& row : solution) shown << "  |" << row << "|\n";
  message = shown.str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<samples::SampleFile> files;
  for (const Board& b : kBoards) {
    std::string record;
    std::string message;
    if (!MakeSample(b, record, message)) {
      std::fprintf(stderr, "%s: %s\n", b.file, message.c_str());
      return 1;
    }
    std::printf("%s", message.c_str());
    files.push_back({b.file, record});
  }
  return samples::WriteKeptSamples(argc, argv, files, [](const samples::SampleFile& file) {
    return samples::BrokenLoneTilesPromises(file.record);
  });
}
