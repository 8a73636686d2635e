/*
 * Checks a Lone Tiles record against what the puzzle promises by replaying the computer's game
 * through the engine's own rules. BrokenLoneTilesPromises parses the record and checks the turn
 * count, repeated words, and whether the shaded values agree with the finished grid. It then calls
 * ReplayLoneTilesGame, which lays each word's empty squares letter by letter from the draw, runs
 * the placement check, and accepts the placement, refills the draw and shuffles it. After every
 * turn, LoneTilesRunFault compares the runs on the board with the words played so far, and the
 * first fault found ends the replay as text.
 */
#include "tools/samples/lone_tiles_promises.h"

#include <algorithm>
#include <cstdint>

#include "lib/strings.h"
#include "playr-c/lone_tiles/lone_tiles_record.h"
#include "playr-c/lone_tiles/lone_tiles_rules.h"

namespace samples {

namespace {

using playrc::LoneTiles;

// Gives each refusal the short tag used in fault messages; kNone gives an empty string.
const char* RefusalName(playrc::Refusal05 refusal) {
  switch (refusal) {
    case playrc::Refusal05::kNoLine: return "NO-LINE";
    case playrc::Refusal05::kNoTouch: return "NO-TOUCH";
    case playrc::Refusal05::kIsSpace: return "IS-SPACE";
    case playrc::Refusal05::kSmallFirst: return "SMALL-1";
    case playrc::Refusal05::kStartFirst: return "START-1";
    case playrc::Refusal05::kNoLetter: return "NO-LET";
    case playrc::Refusal05::kNone: break;
  }
  return "";
}

std::vector<std::string> Sorted(std::vector<std::string> words) {
  std::sort(words.begin(), words.end());
  return words;
}

// A record of any other size is refused without being parsed.
bool ParsedWhole(const std::string& record, LoneTiles& g) {
  return record.size() == static_cast<std::size_t>(playrc::kRecordSize05) && playrc::ParseLoneTiles(record, g);
}

}  // namespace

std::vector<GridRun> LoneTilesRuns(const std::vector<std::string>& rows) {
  return GridRuns(rows, &playrc::HoldsLetter05);
}

std::string LoneTilesRunFault(const std::vector<std::string>& rows, std::vector<std::string> played) {
  std::vector<std::string> standing;
  for (const GridRun& run : LoneTilesRuns(rows)) standing.push_back(run.word);
  // Both lists are sorted, so they are equal exactly when they hold the same words the same number
  // of times.
  standing = Sorted(standing);
  played = Sorted(played);
  if (standing == played) return {};
  // Each standing run uses up one matching played word. For example, standing {CAT, TO} against
  // played {CAT, TOE}: CAT is matched and erased, and TO is then reported as no word played.
  for (const std::string& word : standing) {
    const auto found = std::find(played.begin(), played.end(), word);
    if (found == played.end()) return "the board then shows " + word + ", which is no word played";
    played.erase(found);
  }
  // This is reached only when every run matched yet the lists differ, so played still holds a
  // leftover word; the alphabetically first one is named.
  return played.front() + " no longer stands whole on the board";
}

LoneTilesReplay ReplayLoneTilesGame(const std::string& record) {
  LoneTilesReplay replay;
  LoneTiles g;
  if (!ParsedWhole(record, g)) {
    replay.fault = "the engine refuses the record";
    return replay;
  }
  // Each turn's word must spell one of these runs of the solution grid.
  const std::vector<GridRun> finished = LoneTilesRuns(g.solution);
  std::vector<std::string> played;
  for (int t = 1; t <= g.turnCount; ++t) {
    LoneTilesTurn turn;
    turn.word = lib::StrTrimAlias(g.computerWords[static_cast<std::size_t>(t - 1)]);
    const std::string at = "turn " + std::to_string(t) + " (" + turn.word + "): ";
    // If two runs spell the same word, the first one found is used.
    const auto run = std::find_if(finished.begin(), finished.end(),
                                  [&](const GridRun& r) { return r.word == turn.word; });
    if (run == finished.end()) {
      replay.fault = at + "no run of the finished grid spells it";
      return replay;
    }
    for (int s : run->cells) {
      // Squares already holding a letter are crossings with earlier turns and are not laid again.
      if (g.At(g.grid, s) != ' ') continue;
      turn.squares.push_back(s);
      turn.letters += g.At(g.solution, s);
    }
    // A word whose whole run already stands on the board lays nothing, so it is a fault.
    if (turn.squares.empty()) {
      replay.fault = at + "it lays no letter";
      return replay;
    }
    // Laid as the player lays letters: each taken from the draw the sequence has given so far.
    for (std::size_t k = 0; k < turn.squares.size(); ++k) {
      g.cursor = turn.squares[k];
      if (!playrc::PlaceLetter05(g, turn.letters[k])) {
        replay.fault = at + "the draw holds no " + turn.letters[k] + " for it";
        return replay;
      }
    }
    const playrc::Placement05 placement = playrc::CheckPlacement05(g);
    if (placement.refusal != playrc::Refusal05::kNone) {
      replay.fault = at + "the placement check refuses it with " + RefusalName(placement.refusal);
      return replay;
    }
    // A different word read back means the laid letters joined other letters into another word.
    if (placement.word != turn.word) {
      replay.fault = at + "the placement check reads " + placement.word;
      return replay;
    }
    // The score difference is taken across accepting, refilling and the end checks, so the turn's
    // points include any bonus these add.
    const int before = g.score;
    playrc::AcceptPlacement05(g, placement);
    playrc::RefillDraw05(g, false);
    g.turnStart = g.grid;
    // The shuffle only orders the draw: which letters it holds follows from the sequence and
    // the letters laid, whatever the clock seeds it with.
    playrc::ShuffleDraw05(g.draw, static_cast<std::uint32_t>(t));
    // The end result is held until after the run check, so a run fault is reported ahead of an
    // early end.
    const bool over = playrc::EndChecks05(g);
    turn.points = g.score - before;
    replay.turns.push_back(turn);
    replay.score = g.score;
    played.push_back(turn.word);
    if (const std::string fault = LoneTilesRunFault(g.grid, played); !fault.empty()) {
      replay.fault = at + fault;
      return replay;
    }
    // The game may end on its last turn; ending on any earlier turn is a fault.
    if (over && t < g.turnCount) {
      replay.fault = at + "the letters run out and the game ends before turn " + std::to_string(t + 1);
      return replay;
    }
  }
  // Even with this fault set, the replay keeps its turns and score.
  if (g.grid != g.solution) replay.fault = "the finished grid holds letters that no turn lays";
  return replay;
}

std::vector<std::string> BrokenLoneTilesPromises(const std::string& record) {
  LoneTiles g;
  // A refused record gives only this one message.
  if (!ParsedWhole(record, g)) return {"the engine refuses the record"};
  std::vector<std::string> broken;
  if (g.turnCount < kLoneTilesLeastTurns) {
    broken.push_back(std::to_string(g.turnCount) + " computer words give fewer than " +
                     std::to_string(kLoneTilesLeastTurns) + " turns");
  }
  std::vector<std::string> words;
  for (const std::string& word : g.computerWords) words.push_back(lib::StrTrimAlias(word));
  words = Sorted(words);
  // The words are sorted, so repeats sit side by side; a word three times is found at two adjacent
  // pairs and reported twice.
  for (auto twice = std::adjacent_find(words.begin(), words.end()); twice != words.end();
       twice = std::adjacent_find(twice + 1, words.end())) {
    broken.push_back(*twice + " stands twice among the computer's words");
  }
  for (int s = 1; s <= g.Squares(); ++s) {
    // A square's value is 0 exactly when the finished grid shades it; a mismatch in either
    // direction is reported.
    if ((g.Value(s) == 0) != (g.At(g.solution, s) == playrc::kShaded05)) {
      broken.push_back("square " + std::to_string(s) + " is shaded in only one of the values and the finished grid");
    }
  }
  const LoneTilesReplay replay = ReplayLoneTilesGame(record);
  if (!replay.fault.empty()) {
    broken.push_back(replay.fault);
  } else if (replay.score != g.computerScore) {
    broken.push_back("the computer's score is " + std::to_string(g.computerScore) + ", its game scores " +
                     std::to_string(replay.score));
  }
  return broken;
}

}  // namespace samples
