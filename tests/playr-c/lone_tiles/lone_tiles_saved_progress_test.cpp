// Lone Tiles: what a saved game may claim, on every shipped sample. The computer's game is
// played by hand turn by turn; a save whose word fields claim turns that its grid does not hold
// is damaged, and the puzzle starts anew.
#include <gtest/gtest.h>

#include <algorithm>

#include "lib/strings.h"
#include "lone_tiles_records.h"
#include "playr-c/lone_tiles/lone_tiles_record.h"
#include "playr-c/program_c.h"
#include "support/sample_puzzles.h"
#include "support/saved_progress.h"
#include "tools/samples/lone_tiles_promises.h"

namespace {

using namespace playrc;

// The keys of turns played by hand from a load, where the cursor stands on the start square:
// Right from free square to free square (shaded ones are slid over, round the grid) to each
// square of a turn, its letter, and Return after the turn.
class TurnKeys {
 public:
  explicit TurnKeys(const LoneTiles& g) : cursor_(g.startSquare) {
    for (int s = 1; s <= g.Squares(); ++s) {
      if (g.Value(s) != 0) free_.push_back(s);
    }
  }

  std::string Right() {
    const auto at = std::find(free_.begin(), free_.end(), cursor_);
    cursor_ = std::next(at) == free_.end() ? free_.front() : *std::next(at);
    return "Right ";
  }

  std::string Turns(const std::vector<samples::LoneTilesTurn>& turns, std::size_t from, std::size_t to) {
    std::string keys;
    for (std::size_t t = from; t < to; ++t) {
      for (std::size_t k = 0; k < turns[t].squares.size(); ++k) {
        while (cursor_ != turns[t].squares[k]) keys += Right();
        keys += std::string(1, turns[t].letters[k]) + " ";
      }
      keys += "Enter ";
    }
    return keys;
  }

 private:
  int cursor_;
  std::vector<int> free_;
};

TEST(LoneTilesSavedProgress, ATurnIsBelievedOnlyWhereTheGridHoldsIt) {
  for (const char* type : {"05", "24"}) {
    const auto samples = playra_test::SamplePuzzlesOf(type);
    ASSERT_GE(samples.size(), 2u) << type;
    for (const auto& sample : samples) {
      LoneTiles g;
      ASSERT_TRUE(ParseLoneTiles(sample.record, g)) << sample.name;
      const samples::LoneTilesReplay replay = samples::ReplayLoneTilesGame(sample.record);
      ASSERT_EQ(replay.fault, "") << sample.name;
      const std::size_t turns = replay.turns.size();
      const std::size_t half = turns / 2;
      TurnKeys move(g);
      std::string oneMove = move.Right();
      oneMove += move.Turns(replay.turns, 0, 1);
      const testsupport::ProgressKeys keys{
          .firstHalf = TurnKeys(g).Turns(replay.turns, 0, half),
          .rest = TurnKeys(g).Turns(replay.turns, half, turns),
          .oneMoveFresh = oneMove,
          .oneMoveHalf = "",  // a forged save is ignored: the game starts anew
      };
      // A word in every turn's field: the computer's, most of them not on the grid.
      const auto forge = [&g](std::string save) {
        for (int t = 0; t < g.turnCount; ++t) {
          save.replace(static_cast<std::size_t>(kWordsAt05 + kWordWidth05 * t), kWordWidth05,
                       g.computerWords[static_cast<std::size_t>(t)]);
        }
        return save;
      };
      testsupport::SavedProgressRun(ProgramC(), type, sample.name.substr(0, 8), sample.record)
          .Check(keys, forge, testsupport::ForgedPlaysAs::kANewGame);
    }
  }
}

// A whole game and the turns that play it by hand.
struct WholeGame {
  std::string name;
  std::string type;
  std::string record;
  std::vector<samples::LoneTilesTurn> turns;
};

// The computer's game of every shipped sample.
std::vector<WholeGame> SampleGames() {
  std::vector<WholeGame> games;
  for (const char* type : {"05", "24"}) {
    for (const auto& sample : playra_test::SamplePuzzlesOf(type)) {
      const samples::LoneTilesReplay replay = samples::ReplayLoneTilesGame(sample.record);
      EXPECT_EQ(replay.fault, "") << sample.name;
      games.push_back({sample.name.substr(0, 8), type, sample.record, replay.turns});
    }
  }
  return games;
}

// The letters a save holds, read from its bytes: its grid's, those its statuses say were
// drawn, and its draw field.
struct SavedLetters {
  std::string grid, drawn, draw;

  SavedLetters(const std::string& record, const std::string& save) {
    LoneTiles g;
    EXPECT_TRUE(ParseLoneTiles(record, g));
    for (int s = 0; s < g.Squares(); ++s) {
      const char c = save[static_cast<std::size_t>(kGridAt05 + s)];
      if (HoldsLetter05(c)) grid += c;
    }
    for (int k = 1; k <= g.LetterCount(); ++k) {
      if (save[static_cast<std::size_t>(kLettersAt05 + k - 1)] == '7') drawn += g.letters[static_cast<std::size_t>(k - 1)];
    }
    draw = save.substr(kDrawAt05, kDrawSize05);
  }

  static long Count(const std::string& text, char c) { return std::count(text.begin(), text.end(), c); }
  // Every drawn copy of the letter is on the grid.
  bool UsedUp(char c) const { return Count(grid, c) == Count(drawn, c); }
  // The draw letters that the letters drawn do not hold beyond the grid's.
  std::string Lent() const {
    std::string lent;
    for (char c : draw) {
      if (c != ' ' && Count(draw, c) + Count(grid, c) > Count(drawn, c) && lent.find(c) == std::string::npos) lent += c;
    }
    return lent;
  }
};

// A real save with its draw damaged, as (what, save) pairs: the draw field blank (as the
// type's own save layout leaves it), and, where the draw holds a letter that `next` (the next
// turn's letters) leaves over, that letter changed to one the grid has used up.
std::vector<std::pair<std::string, std::string>> DamagedDraws(const std::string& record, const std::string& save,
                                                              const std::string& next) {
  std::vector<std::pair<std::string, std::string>> damaged;
  std::string blank = save;
  blank.replace(kDrawAt05, kDrawSize05, std::string(kDrawSize05, ' '));
  damaged.emplace_back("a blank draw field", blank);

  const SavedLetters held(record, save);
  const auto usedUp = std::find_if(held.grid.begin(), held.grid.end(), [&](char c) { return held.UsedUp(c); });
  const std::string& draw = held.draw;
  const auto spare = std::find_if(draw.begin(), draw.end(), [&](char c) {
    return c != ' ' && SavedLetters::Count(draw, c) > SavedLetters::Count(next, c);
  });
  if (usedUp != held.grid.end() && spare != draw.end()) {
    std::string changed = save;
    changed[kDrawAt05 + static_cast<std::size_t>(spare - draw.begin())] = *usedUp;
    damaged.emplace_back(std::string("a draw letter changed to ") + *usedUp + ", used up", changed);
  }
  return damaged;
}

// Saved after each turn but the last (which ends the game), restored and saved again, a game
// comes back byte for byte. Besides the computer's games: a word lengthened by the next turn
// (CAT, CATS) and one down across a shaded square (BA0E), square 51 shaded. Each save with its
// draw damaged is restored with a draw that lends no letter the grid has used up, plays the
// next turn, and that game's save comes back byte for byte too.
TEST(LoneTilesSavedProgress, ASaveAfterEveryTurnReadsBackTheSame) {
  std::vector<WholeGame> games = SampleGames();
  ASSERT_GE(games.size(), 4u);
  int changedDraws = 0;
  games.push_back({"05LENGTH",
                   "05",
                   playrc_test::Record05("CATSBEOXYZQRUV", 4, {51}),
                   {{"CAT", {41, 42, 43}, "CAT"}, {"CATS", {44}, "S"}, {"BA0E", {33, 60}, "BE"}, {"BO", {34}, "O"}}});
  for (const WholeGame& game : games) {
    SCOPED_TRACE(game.name);
    LoneTiles g;
    ASSERT_TRUE(ParseLoneTiles(game.record, g));
    ASSERT_EQ(static_cast<int>(game.turns.size()), g.turnCount);
    testsupport::SavedProgressRun run(ProgramC(), game.type, game.name, game.record);
    for (std::size_t t = 1; t < game.turns.size(); ++t) {
      SCOPED_TRACE("after turn " + std::to_string(t));
      const std::string saved = run.Play("", TurnKeys(g).Turns(game.turns, 0, t) + "F2");
      ASSERT_NE(saved, "(gone)");
      ASSERT_EQ(lib::StrTrimAlias(saved.substr(kWordsAt05 + kWordWidth05 * (t - 1), kWordWidth05)),
                game.turns[t - 1].word);
      const std::string again = run.Play(saved, "F2");
      EXPECT_TRUE(again == saved) << testsupport::Compact(again) << "\n  was " << testsupport::Compact(saved);
      if (t + 1 == game.turns.size()) continue;  // the next turn ends the game
      for (const auto& [what, damaged] : DamagedDraws(game.record, saved, game.turns[t].letters)) {
        SCOPED_TRACE(what);
        EXPECT_EQ(SavedLetters(game.record, run.Play(damaged, "F2")).Lent(), "") << "the restored draw lends these again";
        const std::string on = run.Play(damaged, TurnKeys(g).Turns(game.turns, t, t + 1) + "F2");
        ASSERT_NE(on, "(gone)");
        EXPECT_EQ(lib::StrTrimAlias(on.substr(kWordsAt05 + kWordWidth05 * t, kWordWidth05)), game.turns[t].word);
        const std::string onAgain = run.Play(on, "F2");
        EXPECT_TRUE(onAgain == on) << testsupport::Compact(onAgain) << "\n  was " << testsupport::Compact(on);
        changedDraws += what != "a blank draw field";
      }
    }
    EXPECT_EQ(run.Play("", TurnKeys(g).Turns(game.turns, 0, game.turns.size())), "(gone)");
  }
  EXPECT_GT(changedDraws, 20);
}

// A save without its draw, played on, saved and restored: the rebuilt draw lends no letter the
// grid holds every drawn copy of (the K of SK), so the game played on saves a position its
// restore takes.
TEST(LoneTilesSavedProgress, AGamePlayedOnFromASaveWithoutItsDrawComesBack) {
  testsupport::SavedProgressRun run(ProgramC(), "05", "053TILES", playra_test::SampleRecord("053TILES.PUZ"));
  std::string first = run.Play("", "S Right K Enter F2");
  ASSERT_EQ(lib::StrTrimAlias(first.substr(kWordsAt05, kWordWidth05)), "SK");
  first.replace(kDrawAt05, kDrawSize05, std::string(kDrawSize05, ' '));
  const std::string second = run.Play(first, "Down K Enter F2");
  ASSERT_NE(second, "(gone)");
  const std::string grid = second.substr(kGridAt05, kGridWidth05);
  EXPECT_EQ(std::count(grid.begin(), grid.end(), 'K'), 1);
  const std::string third = run.Play(second, "F2");
  EXPECT_TRUE(third == second) << testsupport::Compact(third) << "\n  was " << testsupport::Compact(second);
}

// A damaged save plays as a new game: a key leaves both files as they were, and Complete
// still ends the game.
void ExpectNoGame(testsupport::SavedProgressRun& run, const std::string& forged) {
  const std::string played = run.Play(forged, "Right");
  EXPECT_TRUE(played == forged) << testsupport::Compact(played);
  EXPECT_EQ(run.Play(forged, "F6 y"), "(gone)") << "Complete did not finish it";
}

// The stretches of two letters or more inside the words played (ILES, TILE, ILE ... out of
// TILES), each once, none a word played itself: each stands on the grid at a place of its own.
std::vector<std::string> PiecesOf(const std::vector<std::string>& words) {
  std::vector<std::string> pieces;
  for (const std::string& word : words) {
    for (std::size_t length = word.size() - 1; length >= 2; --length) {
      for (std::size_t at = 0; at + length <= word.size(); ++at) {
        const std::string piece = word.substr(at, length);
        if (piece.front() == kShaded05 || piece.back() == kShaded05) continue;
        if (std::find(words.begin(), words.end(), piece) != words.end()) continue;
        if (std::find(pieces.begin(), pieces.end(), piece) != pieces.end()) continue;
        pieces.push_back(piece);
      }
    }
  }
  return pieces;
}

// Saves whose turn fields the grid cannot hold, each field filled so that the first key would
// end the game. A real save after five to seven turns with, in the turns not played, the first
// turn's word copied (it stands on the grid once, for one turn) or pieces of the words played
// (each stands on the grid, but inside a word an earlier turn left there, so it laid no letter);
// and a new game's save with A on every free square and AA in every turn (A laid far more often
// than drawn).
TEST(LoneTilesSavedProgress, TurnsTheGridDoesNotHoldAreNoGame) {
  for (const WholeGame& game : SampleGames()) {
    SCOPED_TRACE(game.name);
    LoneTiles g;
    ASSERT_TRUE(ParseLoneTiles(game.record, g));
    testsupport::SavedProgressRun run(ProgramC(), game.type, game.name, game.record);
    for (std::size_t t = 5; t <= 7; ++t) {
      const std::string real = run.Play("", TurnKeys(g).Turns(game.turns, 0, t) + "F2");
      ASSERT_NE(real, "(gone)");
      std::vector<std::string> played;
      for (std::size_t k = 0; k < t; ++k) played.push_back(game.turns[k].word);
      const std::vector<std::string> pieces = PiecesOf(played);
      ASSERT_GE(pieces.size(), static_cast<std::size_t>(g.turnCount) - t);
      for (const bool copies : {true, false}) {
        SCOPED_TRACE((copies ? "the first word copied after turn " : "pieces after turn ") + std::to_string(t));
        std::string forged = real;
        for (int k = static_cast<int>(t); k < g.turnCount; ++k) {
          const std::string word = copies ? played.front() : pieces[static_cast<std::size_t>(k) - t];
          forged.replace(static_cast<std::size_t>(kWordsAt05 + kWordWidth05 * k), kWordWidth05,
                         word + std::string(kWordWidth05 - word.size(), ' '));
        }
        ExpectNoGame(run, forged);
      }
    }

    SCOPED_TRACE("A everywhere");
    std::string forged = run.Play("", "F2");
    ASSERT_NE(forged, "(gone)");
    for (int s = 0; s < g.Squares(); ++s) {
      char& square = forged[static_cast<std::size_t>(kGridAt05 + s)];
      if (square != kShaded05) square = 'A';
    }
    for (int k = 0; k < g.turnCount; ++k) {
      forged.replace(static_cast<std::size_t>(kWordsAt05 + kWordWidth05 * k), kWordWidth05,
                     "AA" + std::string(kWordWidth05 - 2, ' '));
    }
    ExpectNoGame(run, forged);
  }
}

// A save that holds every turn, each word on its grid, is believed: the first key ends the game.
TEST(LoneTilesSavedProgress, ASaveOfEveryTurnEndsTheGameAtTheFirstKey) {
  for (const auto& sample : playra_test::SamplePuzzlesOf("05")) {
    LoneTiles g;
    ASSERT_TRUE(ParseLoneTiles(sample.record, g)) << sample.name;
    g.turnStart = g.solution;
    g.words = g.computerWords;
    std::fill(g.status.begin() + 1, g.status.end(), kStatusDrawn05);
    testsupport::SavedProgressRun run(ProgramC(), "05", sample.name.substr(0, 8), sample.record);
    EXPECT_EQ(run.Play(PackLoneTilesSave(g), "Right"), "(gone)") << sample.name;
  }
}

}  // namespace
