/*
 * Checks one Drop Lines record against the promises the help makes, collecting a short message for
 * each one broken. The size is checked first and the engine's parser second; either failing ends
 * the check. CheckLayout then looks only at the parsed starting grid. CheckComputerGame replays
 * the computer's words on its own copy of the game with the engine's word check, letter matching
 * and dropping steps, so both checks see the same parsed state.
 */
#include "tools/samples/drop_lines_promises.h"

#include <cstddef>

#include "playr-e/common/text_rows.h"
#include "playr-e/drop_lines/drop_lines_record.h"
#include "playr-e/drop_lines/drop_lines_rules.h"

namespace samples {

namespace {

using playre::DropLines;
using playre::kLines07;

std::string LineName(int line) { return "line " + std::to_string(line); }

// Rows are indexed by line number directly; the loops here use 1 to kLines07.
const std::string& Row(const playre::Lines07& rows, int line) {
  return rows[static_cast<std::size_t>(line)];
}

void CheckLayout(const DropLines& game, std::vector<std::string>& broken) {
  // Every capital on every line counts, whichever pattern it sits on.
  int letters = 0;
  for (int line = 1; line <= kLines07; ++line) {
    for (char c : Row(game.puzzleRows, line)) letters += playre::IsCapital(c) ? 1 : 0;
  }
  if (letters != kDropLinesLetters) {
    broken.push_back(std::to_string(letters) + " letters on the grid, not " +
                     std::to_string(kDropLinesLetters));
  }
  // One message at most, at the first square that is not a capital.
  for (char c : Row(game.puzzleRows, 1)) {
    if (!playre::IsCapital(c)) {
      broken.push_back("line 1 is not full of letters");
      break;
    }
  }
  for (char c : Row(game.puzzleRows, 2)) {
    if (playre::IsCapital(c)) {
      broken.push_back("line 2 holds a letter of its own");
      break;
    }
  }
  // From line 3 on the letters keep to every other square; a square of that pattern without a
  // letter is a grey block.
  for (int line = 3; line <= kLines07; ++line) {
    const std::string& row = Row(game.puzzleRows, line);
    // Records which square parities hold a letter. For example, letters at squares 1, 3 and 5 set
    // only onParity[1].
    bool onParity[2] = {false, false};
    for (std::size_t j = 0; j < row.size(); ++j) {
      if (playre::IsCapital(row[j])) onParity[j % 2] = true;
    }
    if (!onParity[0] && !onParity[1]) {
      broken.push_back(LineName(line) + " holds no letter");
      continue;
    }
    if (onParity[0] && onParity[1]) {
      broken.push_back(LineName(line) + " has letters on neighbouring squares");
      continue;
    }
    // The single parity in use; every square of it must be a capital or the grey block, and
    // squares of the other parity are not checked further.
    const std::size_t parity = onParity[0] ? 0 : 1;
    for (std::size_t j = parity; j < row.size(); j += 2) {
      if (!playre::IsCapital(row[j]) && row[j] != playre::kBlock07) {
        broken.push_back(LineName(line) + " leaves a square of its pattern empty");
        break;
      }
    }
  }
}

// Any fault other than the three named gets the missing-letter wording.
std::string FaultText(playre::WordFault fault) {
  switch (fault) {
    case playre::WordFault::kEmpty:
      return "is missing";
    case playre::WordFault::kShort:
      return "is shorter than three letters";
    case playre::WordFault::kInnerBlank:
      return "holds a blank";
    default:
      return "needs a letter the line does not hold";
  }
}

// The computer's game as Complete plays it, line by line from the starting grid, with the
// checks a typed word must pass.
void CheckComputerGame(DropLines game, std::vector<std::string>& broken) {
  // The game is a by-value copy, so playing the words here leaves the caller's parsed game
  // unchanged.
  for (int line = 1; line <= kLines07; ++line) {
    const std::size_t k = static_cast<std::size_t>(line);
    // The trimmed word goes through the same check a typed word would. The first failure stops the
    // replay, as the comment below it says.
    const std::string word = playre::Trimmed(game.computerWords[k]);
    const playre::WordFault fault = playre::CheckWord07(game, line, word);
    if (fault != playre::WordFault::kNone) {
      broken.push_back(LineName(line) + ": the computer's word \"" + word + "\" " +
                       FaultText(fault));
      return;  // the lines below would start from a grid no game reaches
    }
    // Stored as the player's field so the following engine steps read it as if it had been typed.
    game.playerWords[k] = playre::WordField07(word);
    bool complete = true;
    const std::string matched = playre::MatchWordLetters(game, line, word, complete);
    playre::DropLeftoverLetters(game, line, matched);
    // A letter the word left that is still on its line could not drop: it is lost.
    int lost = 0;
    // Square by square at the same index: a leftover capital in matched that still equals the work
    // row after dropping counts as lost.
    for (std::size_t j = 0; j < matched.size(); ++j) {
      lost += playre::IsCapital(matched[j]) && game.workRows[k][j] == matched[j] ? 1 : 0;
    }
    if (lost > 0) {
      broken.push_back(LineName(line) + " loses " + std::to_string(lost) +
                       (lost == 1 ? " letter" : " letters"));
    }
  }
  // Scores asked for past the last line; the first element is taken as the game's total.
  const int total = playre::LineScores07(game, kLines07 + 1)[0];
  if (total != kDropLinesLetters) {
    broken.push_back("the computer scores " + std::to_string(total) + ", not " +
                     std::to_string(kDropLinesLetters));
  }
}

}  // namespace

// All messages from the layout and the replay accumulate. An empty result means the record keeps
// every promise.
std::vector<std::string> BrokenDropLinesPromises(const std::string& record) {
  std::vector<std::string> broken;
  if (record.size() != static_cast<std::size_t>(playre::kRecordSize07)) {
    broken.push_back(std::to_string(record.size()) + " bytes, not " +
                     std::to_string(playre::kRecordSize07));
    return broken;
  }
  DropLines game;
  if (!playre::ParsePuzzle07(record, game)) {
    broken.push_back("the engine refuses the record");
    return broken;
  }
  CheckLayout(game, broken);
  CheckComputerGame(game, broken);
  return broken;
}

}  // namespace samples
