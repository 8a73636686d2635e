#include "playr-e/drop_lines/drop_lines_record.h"

#include <algorithm>
#include <string_view>

#include "playr-e/common/text_rows.h"
#include "playr-e/drop_lines/drop_lines_rules.h"
#include "shell/stored/record_fields.h"
#include "shell/stored/square_keys.h"

namespace playre {

namespace {

// A grid square that holds no letter: a block or an empty square.
constexpr char kNoLetterChars07[] = {kBlock07, kEmpty07, ' '};
constexpr std::string_view kNoLetter07{kNoLetterChars07, 3};

}  // namespace

bool ParsePuzzle07(const std::string& record, DropLines& game) {
  game = DropLines{};
  bool playable = true;
  bool anyLetter = false;
  for (int i = 1; i <= kLines07; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    game.puzzleRows[k] = shell::RecordField(record, 11 * (i - 1), kSquares07);
    game.workRows[k] = game.puzzleRows[k];
    game.startRows[k] = game.puzzleRows[k];
    game.computerWords[k] = shell::RecordField(record, 121 + 11 * (i - 1), kSquares07);
    game.playerWords[k] = std::string(kSquares07, ' ');
    // The grid's letters are what the player types into the words, and the computer's word is
    // what F8 and Complete type for him: both only letters a key enters.
    const std::string& row = game.puzzleRows[k];
    playable = playable && shell::SquaresTakeKeys(row, shell::kLetterKeys, kNoLetter07) &&
               shell::SquaresTakeKeys(Trimmed(game.computerWords[k]), shell::kLetterKeys, " ");
    anyLetter = anyLetter || row.find_first_not_of(kNoLetter07) != std::string::npos;
    // A NUL around the word reads as blank: F8 and F7 copy the word into the player's, and so
    // into the save.
    std::replace(game.computerWords[k].begin(), game.computerWords[k].end(), '\0', ' ');
  }
  game.workRows[kLines07 + 1] = std::string(kSquares07, kBlock07);
  game.position = 1;
  // Without a letter on the grid no line can take a word and nothing drops.
  return playable && anyLetter;
}

void ApplySave07(const std::string& save, DropLines& game) {
  SavedBoard07 saved;
  for (int i = 1; i <= kLines07; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    game.playerWords[k] = shell::SavedField(save, 121 + 11 * (i - 1), kSquares07);
    saved.dropped[k] = shell::FieldNumber(shell::SavedField(save, 242 + 2 * (i - 1), 2)) ==
                       kDroppedLineScore07;
  }
  saved.grid = shell::SavedField(save, 0, kCells07);
  ReplaySave07(game, saved);
}

std::string PackSave07(const DropLines& game) {
  std::string record;
  for (int i = 1; i <= kLines07; ++i) record += PadTo(game.workRows[static_cast<std::size_t>(i)], 11);
  for (int i = 1; i <= kLines07; ++i) {
    record += WordField07(game.playerWords[static_cast<std::size_t>(i)]);
  }
  // A line passed without a word counts its score, the only trace of a drop that moved nothing.
  const auto scores = LineScores07(game, game.CurrentLine());
  for (int i = 1; i <= kLines07; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const int n = static_cast<int>(Trimmed(game.playerWords[k]).size());
    record += PadTo(std::to_string(scores[k] == kDroppedLineScore07 ? kDroppedLineScore07 : n), 2);
  }
  record += "  ";
  return record;
}

}  // namespace playre
