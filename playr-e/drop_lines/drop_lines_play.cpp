#include "playr-e/drop_lines/drop_lines_play.h"

#include <string>

#include "lib/keyboard.h"
#include "lib/strings.h"
#include "playr-e/common/messages.h"
#include "playr-e/common/text_rows.h"
#include "playr-e/drop_lines/drop_lines_draw.h"
#include "playr-e/drop_lines/drop_lines_record.h"
#include "playr-e/drop_lines/drop_lines_rules.h"
#include "shell/board/entry_edit.h"
#include "shell/frame/command_codes.h"
#include "shell/stored/square_keys.h"

namespace playre {

namespace {

using shell::FrameContext;
using shell::Pass;

int FirstSquareOf(int line) { return (line - 1) * kSquares07 + 1; }

class DropLinesEngine final : public shell::Engine {
 public:
  bool Parse(const std::string& record) override { return ParsePuzzle07(record, game_); }
  void ApplySave(const std::string& save) override { ApplySave07(save, game_); }
  std::string PackSave() const override { return PackSave07(game_); }

  void Draw(FrameContext& ctx) override {
    shell::SelectFontA(ctx);
    DrawFrame07();
    DrawBoard07(game_, game_.CurrentLine());
  }

  void ToggleCursor(FrameContext&) override { ToggleCursor07(game_.position); }

  // The cursor keys of the word column; a move to another line leaves the line it was on.
  shell::NextKey Move(FrameContext& ctx, Pass& pass) override {
    const int line = game_.CurrentLine();
    bool done = false;
    game_.position = MoveCursor07(game_, pass.key, done);
    return AfterMove(ctx, pass, line, false);
  }

  // A letter that stands on the line goes into the cursor square; how often it is used is
  // tested only when the line is left.
  shell::NextKey Letter(FrameContext& ctx, Pass& pass, char letter) override {
    if (!shell::KeyEnters(shell::kLetterKeys, letter)) return shell::kSameKey;
    const int line = game_.CurrentLine();
    if (game_.workRows[static_cast<std::size_t>(line)].find(letter) == std::string::npos) {
      ShowLetterNotAvailable(ctx);
      return shell::kSameKey;
    }
    return Type(ctx, pass, letter);
  }

  // Space blanks the cursor square and steps on; Return has moved the cursor already.
  shell::NextKey Clear(FrameContext& ctx, Pass& pass) override {
    if (pass.key != lib::kKeySpace) return shell::kSameKey;
    return Type(ctx, pass, ' ');
  }

  // Drop Current Line (F9), and the editing keys Backspace, Del and Ins.
  shell::NextKey OtherKey(FrameContext& ctx, Pass& pass) override {
    if (shell::CommandOfKey(pass.key) == shell::CMD_CHECK) return DropLine(ctx, pass);
    const int line = game_.CurrentLine();
    int column = game_.CurrentColumn();
    std::string& word = game_.playerWords[static_cast<std::size_t>(line)];
    if (pass.key == lib::kKeyBackspace && column == 1) return shell::kSameKey;
    if (!shell::board::EditEntryAt(word, column, pass.key)) return shell::kSameKey;
    game_.position = FirstSquareOf(line) + column - 1;
    pass.changed = true;
    DrawLines07(game_, line, line, line);
    return shell::kSameKey;
  }

  // F8: the computer's word for this line, when the line can still supply it.
  shell::NextKey Ask(FrameContext& ctx, Pass& pass) override {
    const int line = game_.CurrentLine();
    const std::size_t k = static_cast<std::size_t>(line);
    const std::string kept = game_.playerWords[k];
    game_.playerWords[k] = game_.computerWords[k];
    bool complete = true;
    const std::string matched =
        MatchWordLetters(game_, line, Trimmed(game_.computerWords[k]), complete);
    if (!complete) {
      // The game is put back before the box waits for its key: whatever ends the program
      // there finds the game as it was.
      game_.playerWords[k] = kept;
      game_.position = FirstSquareOf(line);
      ShowMessage(ctx, {"The computer cannot", "place the word used", "on this line because",
                        "at least one letter", "is not available.", "", "Press Return now",
                        "to Continue."});
      DrawLines07(game_, line, line, line);
      return 0;
    }
    DropLeftoverLetters(game_, line, matched);
    game_.position = FirstSquareOf(line + 1);  // past line 11 the game is over
    DrawLines07(game_, line + 1, line, line + 1);
    pass.changed = true;
    return shell::kSameKey;
  }

  // F7: the computer's words on every line above this one (on line 1: line 1 itself).
  shell::NextKey Give(FrameContext&, Pass& pass) override {
    const int line = game_.CurrentLine();
    const int last = line > 1 ? line - 1 : 1;
    GiveLines(last, 4);
    DrawLines07(game_, last + 1, last, last + 1);
    game_.position = FirstSquareOf(last + 1);
    pass.changed = true;
    return shell::kSameKey;
  }

  // F6, confirmed: the computer's words on every line; the game is over.
  shell::NextKey Complete(FrameContext&, Pass& pass) override {
    GiveLines(kLines07, 6);
    DrawLines07(game_, kLines07 + 1, kLines07, kLines07);
    game_.position = kCells07 + 1;  // every line passed, as when line 11 is left
    pass.changed = true;
    return shell::kSameKey;
  }

  // A scored game has no solved test; its game is over once the cursor has left line 11
  // (a word accepted there, F9 or F8 on line 11, or Complete).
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

  const DropLines& Game() const { return game_; }

 private:
  // Up one line: this line's word is lost, its dropped-in letters go back up, and the line
  // above gets back the state it had when the player arrived on it.
  void MoveUp(int line, int newLine) {
    game_.playerWords[static_cast<std::size_t>(line)] = std::string(kSquares07, ' ');
    game_.workRows[static_cast<std::size_t>(line)] = game_.puzzleRows[static_cast<std::size_t>(line)];
    game_.workRows[static_cast<std::size_t>(newLine)] = game_.startRows[static_cast<std::size_t>(newLine)];
    DrawLines07(game_, newLine, newLine, line);
  }

  // A letter or a blank into the cursor square; the cursor steps on, off the line from its
  // last square.
  shell::NextKey Type(FrameContext& ctx, Pass& pass, char c) {
    const int line = game_.CurrentLine();
    game_.playerWords[static_cast<std::size_t>(line)][static_cast<std::size_t>(game_.CurrentColumn() - 1)] = c;
    DrawWordLetter07(game_.position, c);
    ++game_.position;
    pass.changed = true;
    return AfterMove(ctx, pass, line, false);
  }

  // F9: the line's word goes and the line is left without a check.
  shell::NextKey DropLine(FrameContext& ctx, Pass& pass) {
    const int line = game_.CurrentLine();
    game_.playerWords[static_cast<std::size_t>(line)] = std::string(kSquares07, ' ');
    game_.position = line >= kLines07 ? kCells07 + 1 : FirstSquareOf(line + 1);
    pass.changed = true;
    return AfterMove(ctx, pass, line, true);
  }

  // The cursor has left `line` or stayed on it. The key that follows: 0 when a word was
  // refused (the cursor is back on its line and the pass's key is spent), else the same.
  shell::NextKey AfterMove(FrameContext& ctx, Pass& pass, int line, bool dropped) {
    const int newLine = game_.CurrentLine();
    if (newLine == line) return shell::kSameKey;
    pass.changed = true;
    if (newLine < line) {
      MoveUp(line, newLine);
      return shell::kSameKey;
    }
    return LeaveLine(ctx, line, dropped);
  }

  // Down from line L: the word must pass the checks (a dropped line passes without one).
  shell::NextKey LeaveLine(FrameContext& ctx, int line, bool dropped) {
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
      if (complete) {
        DropLeftoverLetters(game_, line, matched);
        // The line is passed now and the next one has the drop; past line 11 the game is over.
        DrawLines07(game_, game_.CurrentLine(), line, game_.CurrentLine());
        return shell::kSameKey;
      }
      fault = WordFault::kUnavailable;
    }
    // Back on the line before the box waits for its key, as for a word that F8 cannot place.
    if (game_.position - kSquares07 >= 1) game_.position -= kSquares07;
    game_.workRows[k] = game_.startRows[k];
    ShowRefusal(ctx, fault);
    DrawLines07(game_, line, line, line);
    return 0;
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
      PassLine07(game_, d, Trimmed(game_.computerWords[k]));
      // The first line starts from the player's board, drawn with the player's line current;
      // after that each line changes only itself, the line it dropped into and the one above,
      // which is passed now.
      if (d == 1) {
        DrawBoard07(game_, d);
      } else {
        DrawLines07(game_, d, d - 1, d + 1);
      }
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

const DropLines& DropLinesGame(const shell::Engine& engine) {
  return static_cast<const DropLinesEngine&>(engine).Game();
}

const shell::EngineRow kDropLinesRow{
    .typeCodes = "07",
    .recordSize = kRecordSize07,
    .cellWidth = kCellWidth07,
    .make = &shell::MakeEngine<DropLinesEngine>,
    .options = {.slide = false,
                .judge = shell::JudgePoint::kPassEnd,
                .checkShowsErrors = false,
                .completeInFontA = true},
};

}  // namespace playre
