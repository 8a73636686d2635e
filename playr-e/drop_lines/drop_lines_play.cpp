#include "playr-e/drop_lines/drop_lines_play.h"

#include <string>

#include "lib/keyboard.h"
#include "lib/strings.h"
#include "playr-e/common/messages.h"
#include "playr-e/common/text_rows.h"
#include "playr-e/drop_lines/drop_lines_draw.h"
#include "playr-e/drop_lines/drop_lines_record.h"
#include "playr-e/drop_lines/drop_lines_rules.h"
#include "shell/frame/command_codes.h"

namespace playre {

namespace {

using shell::FrameContext;
using shell::Pass;

int FirstSquareOf(int line) { return (line - 1) * kSquares07 + 1; }

class DropLinesEngine final : public shell::Engine {
 public:
  bool Parse(const std::string& record) override {
    ParsePuzzle07(record, game_);
    return true;
  }
  void ApplySave(const std::string& save) override { ApplySave07(save, game_); }
  std::string PackSave() const override { return PackSave07(game_); }

  void Draw(FrameContext& ctx) override {
    shell::SelectFontA(ctx);
    DrawFrame07();
    DrawBoard07(game_, game_.CurrentLine());
  }

  void ToggleCursor(FrameContext&) override { ToggleCursor07(game_.position); }

  // The whole pass up to the commands: Drop Current Line, the cursor keys, the editing keys,
  // letters, and moving to another line, in the order the player expects them.
  void MoveCursor(FrameContext& ctx, Pass& pass) override {
    const int line = game_.CurrentLine();
    const int column = game_.CurrentColumn();
    std::string& word = game_.playerWords[static_cast<std::size_t>(line)];
    bool dropped = false;
    bool done = false;

    if (shell::CommandOfKey(pass.key) == shell::CMD_CHECK) {
      word = std::string(kSquares07, ' ');
      dropped = true;
      game_.position = line >= kLines07 ? kCells07 + 1 : FirstSquareOf(line + 1);
    }
    game_.position = MoveCursor07(game_, pass.key, done);

    int key = pass.key;
    if (key == lib::kKeyBackspace && column > 1) {
      --game_.position;
      lib::StrDeleteCharAt(word, column - 1);
      DrawBoard07(game_, line);
    } else if (key == lib::kKeyDel) {
      lib::StrDeleteCharAt(word, column);
      DrawBoard07(game_, line);
    } else if (key == lib::kKeyIns) {
      lib::StrInsertBlankAt(word, column);
      DrawBoard07(game_, line);
    } else if (key == lib::kKeySpace) {
      word[static_cast<std::size_t>(column - 1)] = ' ';
      DrawWordLetter07(game_.position, ' ');
      ++game_.position;
    } else {
      if (key >= 'a' && key <= 'z') key -= 32;
      if (key >= 'A' && key <= 'Z') {
        const std::string& row = game_.workRows[static_cast<std::size_t>(line)];
        if (row.find(static_cast<char>(key)) != std::string::npos) {
          word[static_cast<std::size_t>(column - 1)] = static_cast<char>(key);
          DrawWordLetter07(game_.position, static_cast<char>(key));
          ++game_.position;
        } else {
          ShowLetterNotAvailable(ctx);
        }
      }
    }

    const int newLine = game_.CurrentLine();
    if (newLine < line) MoveUp(line, newLine);
    if (newLine > line) LeaveLine(ctx, pass, line, dropped);
  }

  // F8: the computer's word for this line, when the line can still supply it.
  void Ask(FrameContext& ctx, Pass& pass) override {
    const int line = game_.CurrentLine();
    const std::size_t k = static_cast<std::size_t>(line);
    const std::string kept = game_.playerWords[k];
    game_.playerWords[k] = game_.computerWords[k];
    bool complete = true;
    const std::string matched =
        MatchWordLetters(game_, line, Trimmed(game_.computerWords[k]), complete);
    if (!complete) {
      ShowMessage(ctx, {"The computer cannot", "place the word used", "on this line because",
                        "at least one letter", "is not available.", "", "Press Return now",
                        "to Continue."});
      game_.playerWords[k] = kept;
      game_.position = FirstSquareOf(line);
      DrawBoard07(game_, line);
      pass.key = 0;
      return;
    }
    DropLeftoverLetters(game_, line, matched);
    game_.position = FirstSquareOf(line + 1);
    DrawBoard07(game_, line + 1);
    if (line + 1 > kLines07) pass.finished = true;
  }

  // F7: the computer's words on every line above this one (on line 1: line 1 itself).
  void Give(FrameContext&, Pass&) override {
    const int line = game_.CurrentLine();
    const int last = line > 1 ? line - 1 : 1;
    GiveLines(last, 4);
    DrawBoard07(game_, last + 1);
    game_.position = FirstSquareOf(last + 1);
  }

  void Complete(FrameContext& ctx, Pass& pass) override {
    shell::SelectFontA(ctx);
    GiveLines(kLines07, 6);
    DrawBoard07(game_, kLines07 + 1);
    game_.position = kCells07 + 1;  // every line passed, as when line 11 is left
    pass.finished = true;
  }

  // A scored game has no solved test; its game is over once the cursor has left line 11.
  shell::SolvedState Evaluate() const override {
    return game_.position > kCells07 ? shell::SolvedState::kSolved : shell::SolvedState::kOpen;
  }

  // The end: the player's solution first, Page-Up and Page-Down switch.
  void ShowEnd(FrameContext& ctx) override {
    shell::SelectFontA(ctx);
    for (int i = 1; i <= kLines07; ++i) {
      finalRows_[static_cast<std::size_t>(i)] = game_.workRows[static_cast<std::size_t>(i)];
      finalWords_[static_cast<std::size_t>(i)] = game_.playerWords[static_cast<std::size_t>(i)];
    }
    showingComputer_ = true;
    ToggleSolutionView();
  }

  void SolvedKey(FrameContext& ctx) override {
    if (ctx.key == lib::kKeyPgUp || ctx.key == lib::kKeyPgDn) ToggleSolutionView();
  }

  std::string BrokenInvariant() const override {
    // Only a finished game leaves the cursor past line 11.
    if (game_.position < 1 || game_.position > kCells07 + 1) return "cursor off the word column";
    for (int i = 1; i <= kLines07 + 1; ++i) {
      if (game_.workRows[static_cast<std::size_t>(i)].size() != kSquares07) return "row width";
    }
    for (int i = 1; i <= kLines07; ++i) {
      if (game_.playerWords[static_cast<std::size_t>(i)].size() != kSquares07) return "word width";
    }
    return {};
  }

  DropLines& Game() { return game_; }

 private:
  // Up one line: this line's word is lost, its dropped-in letters go back up, and the line
  // above gets back the state it had when the player arrived on it.
  void MoveUp(int line, int newLine) {
    game_.playerWords[static_cast<std::size_t>(line)] = std::string(kSquares07, ' ');
    game_.workRows[static_cast<std::size_t>(line)] = game_.puzzleRows[static_cast<std::size_t>(line)];
    game_.workRows[static_cast<std::size_t>(newLine)] = game_.startRows[static_cast<std::size_t>(newLine)];
    DrawBoard07(game_, newLine);
  }

  // Down from line L: the word must pass the checks (a dropped line passes without one).
  void LeaveLine(FrameContext& ctx, Pass& pass, int line, bool dropped) {
    const std::size_t k = static_cast<std::size_t>(line);
    const std::string w = Trimmed(game_.playerWords[k]);
    WordFault fault = WordFault::kNone;
    if (!dropped) {
      const WordFault shape = CheckWord07(game_, line, game_.playerWords[k]);
      if (shape != WordFault::kUnavailable) fault = shape;
    }
    if (fault == WordFault::kNone) {
      if (line == 1) game_.startRows[1] = game_.workRows[1];
      game_.playerWords[k] = WordField07(w);
      bool complete = true;
      const std::string matched = MatchWordLetters(game_, line, w, complete);
      if (!complete) {
        fault = WordFault::kUnavailable;
      } else {
        DropLeftoverLetters(game_, line, matched);
        const int current = game_.CurrentLine();
        DrawBoard07(game_, current);
        if (current > kLines07) pass.finished = true;
        return;
      }
    }
    pass.key = 0;
    ShowRefusal(ctx, fault);
    if (game_.position - kSquares07 >= 1) game_.position -= kSquares07;
    game_.workRows[k] = game_.startRows[k];
    DrawBoard07(game_, line);
  }

  void ShowRefusal(FrameContext& ctx, WordFault fault) {
    switch (fault) {
      case WordFault::kEmpty:
        ShowMessage(ctx, {"You cannot proceed to", "the line below until", "you have entered a",
                          "word on this line.", "", "Please press Return",
                          "and enter a new word."});
        break;
      case WordFault::kShort:
        ShowMessage(ctx, {"Words must be at least", "three letters in length.", "",
                          "Please press Return", "and enter a new word."});
        break;
      case WordFault::kInnerBlank:
        ShowMessage(ctx, {"Spaces within words", "are not allowed.", "", "Please press Return",
                          "and enter a new word."});
        break;
      default:
        ShowMessage(ctx, {"One of the letters", "in your word is not", "available as many",
                          "times as you used it.", "", "Please press Return",
                          "and enter a new word."});
        break;
    }
  }

  // Lines 1 to last from the starting grid with the computer's words, a pause after each.
  // A computer word the line cannot supply is placed as far as it fits.
  void GiveLines(int last, int ticks) {
    for (int d = 1; d <= last; ++d) {
      const std::size_t k = static_cast<std::size_t>(d);
      if (d == 1) {
        game_.startRows[1] = game_.puzzleRows[1];
        game_.workRows[1] = game_.puzzleRows[1];
      }
      if (d < kLines07) game_.workRows[k + 1] = game_.puzzleRows[k + 1];
      game_.playerWords[k] = game_.computerWords[k];
      bool complete = true;
      const std::string matched = MatchWordLetters(game_, d, Trimmed(game_.computerWords[k]), complete);
      DropLeftoverLetters(game_, d, matched);
      DrawBoard07(game_, d);
      lib::WaitTicks(ticks);
    }
  }

  void ToggleSolutionView() {
    for (int i = 1; i <= kLines07; ++i) {
      const std::size_t k = static_cast<std::size_t>(i);
      game_.workRows[k] = showingComputer_ ? finalRows_[k] : game_.puzzleRows[k];
      game_.playerWords[k] = showingComputer_ ? finalWords_[k] : game_.computerWords[k];
    }
    const std::string_view ending = showingComputer_ ? kCpuSolutionEnding07 : kYourSolutionEnding07;
    showingComputer_ = !showingComputer_;
    DrawBoard07(game_, kLines07 + 1);
    DrawEndBar07(ending);
  }

  DropLines game_;
  Lines07 finalRows_;
  Lines07 finalWords_;
  bool showingComputer_ = true;
};

}  // namespace

const shell::EngineRow kDropLinesRow{
    .typeCodes = "07",
    .recordSize = kRecordSize07,
    .cellWidth = kCellWidth07,
    .make = &shell::MakeEngine<DropLinesEngine>,
    .options = {.slide = false, .judgeAfterVerbs = false, .checkShowsErrors = false},
};

}  // namespace playre
