#include "playr-e/drop_lines/drop_lines_record.h"

#include "playr-e/common/text_rows.h"
#include "playr-e/drop_lines/drop_lines_rules.h"
#include "shell/stored/record_fields.h"

namespace playre {

void ParsePuzzle07(const std::string& record, DropLines& game) {
  game = DropLines{};
  for (int i = 1; i <= kLines07; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    game.puzzleRows[k] = shell::RecordField(record, 11 * (i - 1), kSquares07);
    game.workRows[k] = game.puzzleRows[k];
    game.startRows[k] = game.puzzleRows[k];
    game.computerWords[k] = shell::RecordField(record, 121 + 11 * (i - 1), kSquares07);
    game.playerWords[k] = std::string(kSquares07, ' ');
  }
  game.workRows[kLines07 + 1] = std::string(kSquares07, kBlock07);
  game.position = 1;
}

void ApplySave07(const std::string& save, DropLines& game) {
  for (int i = 1; i <= kLines07; ++i) {
    game.playerWords[static_cast<std::size_t>(i)] =
        shell::SavedField(save, 121 + 11 * (i - 1), kSquares07);
  }
  ReplayWords07(game);
}

std::string PackSave07(const DropLines& game) {
  std::string record;
  for (int i = 1; i <= kLines07; ++i) record += PadTo(game.workRows[static_cast<std::size_t>(i)], 11);
  for (int i = 1; i <= kLines07; ++i) {
    record += WordField07(game.playerWords[static_cast<std::size_t>(i)]);
  }
  for (int i = 1; i <= kLines07; ++i) {
    const std::size_t n = Trimmed(game.playerWords[static_cast<std::size_t>(i)]).size();
    record += PadTo(std::to_string(n), 2);
  }
  record += "  ";
  return record;
}

}  // namespace playre
