#include "playr-f/letter_hunt/hunt_play.h"

#include <string>

#include "lib/gfx/colours.h"
#include "lib/keyboard.h"
#include "playr-f/letter_hunt/hunt_draw.h"
#include "playr-f/letter_hunt/hunt_parse.h"
#include "playr-f/letter_hunt/hunt_saved_finds.h"
#include "playr-f/letter_hunt/hunt_search.h"
#include "shell/dialogs/message_box.h"
#include "shell/frame/message_in_font_a.h"
#include "shell/frame/command_codes.h"
#include "shell/ending/solved_banner.h"

namespace playrf {

namespace {

using shell::FrameContext;
using shell::NextKey;
using shell::Pass;
namespace colour = lib::colour;

constexpr int kGivePauseTicks = 18;
constexpr int kCompletePauseTicks = 8;

class LetterHuntEngine final : public shell::Engine {
 public:
  explicit LetterHuntEngine(const FrameContext& ctx) : typeCode_(ctx.typeCode) {}

  bool Parse(const std::string& record) override {
    LetterHunt& g = game_;
    g = LetterHunt{};
    if (!ParseHunt(typeCode_, record, g.puzzle)) return false;
    g.progress = FreshProgress(g.puzzle);
    g.layout = LayOutHunt(g.puzzle);
    g.listX = g.layout.listX;
    return true;
  }
  void ApplySave(const std::string& save) override {
    game_.progress = RestoredProgress(game_.puzzle, save);
  }
  std::string PackSave() const override { return PackHuntSave(game_.puzzle, game_.progress); }

  void Draw(FrameContext& ctx) override {
    LetterHunt& g = game_;
    ctx.cellWidth = g.layout.cellWidth;
    DrawHuntBoard(ctx, g.puzzle, g.progress, g.layout);
    DrawHuntTitle(ctx, g.puzzle, g.layout);
    DrawWordList(ctx, g.puzzle, g.progress, g.layout, g.listX);
    // What play has changed since the load, so that a redraw shows the state as it stands.
    if (g.unusedColour != colour::kLightGreen) DrawFillers(g.unusedColour);
    if (g.asked != 0) ShowAskedLetter();
    for (int cell : g.marks.slots) {
      if (cell != 0) ToggleCellBox(g.puzzle, g.layout, cell, colour::kLightRed);
    }
  }

  void ToggleCursor(FrameContext&) override {
    ToggleCellBox(game_.puzzle, game_.layout, game_.cursor, colour::kLightCyan);
  }

  // Everything the pass does with the key before the commands: Return starts or ends a
  // marking, the cursor moves, the cell it reaches is marked, and a finished marking is
  // checked. A word the check finds makes the pass one that ends with the solved test.
  NextKey Move(FrameContext& ctx, Pass& pass) override {
    LetterHunt& g = game_;
    const int given = g.givenWord;
    g.givenWord = 0;
    if (pass.key == lib::kKeyReturn) {
      g.marking = g.marking == Marking::kNone ? Marking::kMarking : Marking::kChecking;
      if (g.asked != 0) RestoreAskedLetter();
    }
    g.cursor = MoveCursorHunt(Grid(), pass.key, g.cursor);
    if (g.marking == Marking::kMarking) MarkCursorCell(ctx, pass.key);
    if (pass.key == lib::kKeyEsc && g.marking == Marking::kMarking) g.marking = Marking::kChecking;
    if (g.marking == Marking::kChecking && CheckWord(pass.key == lib::kKeyEsc)) pass.changed = true;
    // A given word that the check did not credit would be given again on every pass.
    if (given != 0 && g.progress.status[given - 1] != kStatusFound) g.completeMode = false;
    return shell::kSameKey;
  }

  NextKey Ask(FrameContext& ctx, Pass&) override {
    LetterHunt& g = game_;
    if (g.asked != 0) RestoreAskedLetter();
    int key = shell::ShowMessageBoxInFontA(ctx, {"", "Enter the letter you", "want to show. Each",
                                   "matching letter will", "remain displayed in",
                                   "black until the Return", "key is pressed again."});
    if (key >= 'a' && key <= 'z') key -= 32;
    if (key < 'A' || key > 'Z') return shell::kSameKey;
    g.asked = static_cast<char>(key);
    ShowAskedLetter();
    return shell::kSameKey;
  }

  NextKey Give(FrameContext&, Pass& pass) override {
    LetterHunt& g = game_;
    if (g.marking != Marking::kNone) return shell::kSameKey;
    g.givenWord = 0;
    int word = 0;
    for (int i = 1; i <= g.puzzle.WordCount() && word == 0; ++i) {
      if (g.progress.status[i - 1] != kStatusFound) word = i;
    }
    if (word == 0) {
      // Nothing left to give: complete mode has done its work, and the solved test of this
      // pass ends the game.
      if (g.completeMode) {
        g.completeMode = false;
        pass.changed = true;
      }
      return shell::kSameKey;
    }
    const std::optional<std::vector<int>> cells = GiveWordCells(g.puzzle, word);
    if (!cells) {
      g.completeMode = false;  // the word stays unfound; giving it again would change nothing
      return shell::kSameKey;
    }
    g.marks.Clear();
    g.marking = Marking::kMarking;
    for (std::size_t k = 0; k < cells->size(); ++k) {
      g.cursor = (*cells)[k];
      g.marks.slots[k] = g.cursor;
      if (k > 0) lib::WaitTicks(1);
      ToggleCellBox(g.puzzle, g.layout, g.cursor, colour::kLightRed);
    }
    lib::WaitTicks(g.completeMode ? kCompletePauseTicks : kGivePauseTicks);
    g.givenWord = word;
    pass.pendingKey = lib::kKeyReturn;  // the next pass ends the marking and checks it
    return shell::kSameKey;
  }

  NextKey Complete(FrameContext& ctx, Pass& pass) override {
    LetterHunt& g = game_;
    // A marking in progress would keep Give Next Word from ever running: it is dropped.
    if (g.marking != Marking::kNone) {
      for (int cell : g.marks.slots) {
        if (cell != 0) ToggleCellBox(g.puzzle, g.layout, cell, colour::kLightRed);
      }
      g.marks.Clear();
      g.marking = Marking::kNone;
    }
    g.completeMode = true;
    return Give(ctx, pass);
  }

  NextKey OtherKey(FrameContext&, Pass& pass) override {
    if (shell::CommandOfKey(pass.key) == shell::CMD_CHECK) EraseUnusedLetters();
    return shell::kSameKey;
  }

  // A word check that found a word shows it in the list and ends the marking (the loop's solved
  // test follows); complete mode then gives the next word while one is left.
  void EndPass(FrameContext& ctx, Pass& pass) override {
    LetterHunt& g = game_;
    if (g.marking == Marking::kChecking) {
      DrawWordList(ctx, g.puzzle, g.progress, g.layout, g.listX);
      g.marking = Marking::kNone;
    }
    if (g.completeMode && pass.pendingKey == 0 && !AllFound(g.progress.status)) {
      pass.pendingKey = shell::CMD_GIVE;
    }
  }

  shell::SolvedState Evaluate() const override {
    return AllFound(game_.progress.status) ? shell::SolvedState::kSolved : shell::SolvedState::kOpen;
  }

  void ShowEnd(FrameContext& ctx) override {
    if (game_.puzzle.shape != HuntShape::kBent) DrawFillers(colour::kDarkGrey);
    shell::ShowSolvedBanner(ctx);
  }

  // Help leaves FontB selected, in the solved state too, where the banner had selected FontA:
  // from the second help window on, the topics are listed in FontB.
  void SolvedKey(FrameContext& ctx) override {
    if (shell::CommandOfKey(ctx.key) == shell::CMD_HELP) shell::SelectFontB(ctx);
  }

  std::string BrokenInvariant() const override {
    const LetterHunt& g = game_;
    const HuntPuzzle& p = g.puzzle;
    if (g.cursor < 1 || g.cursor > p.Cells()) return "cursor off the grid";
    if (g.marking == Marking::kChecking) return "a word check left pending after the pass";
    if (g.marking == Marking::kNone && g.marks.Count() != 0) return "marks without a marking";
    for (int cell : g.marks.slots) {
      if (cell < 0 || cell > p.Cells()) return "a mark off the grid";
    }
    for (int s : g.progress.status) {
      if (s != kStatusFound && s != p.NotFoundStatus()) return "a word status that is no state";
    }
    for (int r = 1; r <= p.rows; ++r) {
      for (int c = 1; c <= p.cols; ++c) {
        const char w = g.progress.working[r - 1][c - 1];
        if (w != ' ' && w != p.Letter(r, c)) return "a found letter that is not the grid's";
      }
    }
    if (g.unusedColour != colour::kLightGreen && g.unusedColour != colour::kBlue) {
      return "filler colour neither shown nor hidden";
    }
    return {};
  }

  const LetterHunt& Game() const { return game_; }

 private:
  shell::board::Grid Grid() const { return {game_.puzzle.rows, game_.puzzle.cols}; }

  // The marking step: the cursor's cell is marked once; Space takes the mark off again.
  void MarkCursorCell(FrameContext& ctx, int key) {
    LetterHunt& g = game_;
    if (!g.marks.Holds(g.cursor)) {
      if (!g.marks.Full()) {
        g.marks.Add(g.cursor);
        ToggleCellBox(g.puzzle, g.layout, g.cursor, colour::kLightRed);
        return;
      }
      shell::ShowMessageBoxInFontA(ctx, {"", "You have marked", "too many letters", "to match any words",
                           "on the list.", shell::kSpacerLine, "Press any key", "to continue."});
      g.marking = Marking::kChecking;  // the 20 marked cells are checked in this pass
    } else if (key == lib::kKeySpace) {
      ToggleCellBox(g.puzzle, g.layout, g.cursor, colour::kLightRed);
      g.marks.Remove(g.cursor);
    }
  }

  // The word check of the ended marking; true when it found a word.
  bool CheckWord(bool escaped) {
    LetterHunt& g = game_;
    const std::vector<int> cells = CheckOrder(g.puzzle.shape, g.marks);
    for (int cell : cells) {
      g.cursor = cell;
      ToggleCellBox(g.puzzle, g.layout, cell, colour::kLightRed);
    }
    g.marks.Clear();
    const int word = CheckMarking(g.puzzle, g.progress.status, cells, escaped);
    if (word == 0) {
      g.marking = Marking::kNone;
      return false;
    }
    g.progress.status[word - 1] = kStatusFound;
    for (int cell : cells) {
      const int r = Grid().RowOf(cell), c = Grid().ColOf(cell);
      g.progress.working[r - 1][c - 1] = g.puzzle.Letter(r, c);
      DrawGridLetter(g.puzzle, g.layout, r, c, colour::kLightRed);
    }
    if (g.puzzle.scrambled) {
      g.progress.shown[word - 1] = g.puzzle.real[word - 1];
      g.listX[word - 1] = g.layout.realX[word - 1];
    }
    return true;
  }

  // Filler letters hidden by Erase Unused Letters stay hidden while a letter is shown or put back.
  bool Skipped(int r, int c) const {
    return game_.unusedColour != colour::kLightGreen && game_.puzzle.Filler(r, c);
  }

  void ShowAskedLetter() {
    const HuntPuzzle& p = game_.puzzle;
    for (int r = 1; r <= p.rows; ++r) {
      for (int c = 1; c <= p.cols; ++c) {
        if (p.Letter(r, c) == game_.asked && !Skipped(r, c)) {
          DrawGridLetter(p, game_.layout, r, c, colour::kBlack);
        }
      }
    }
  }

  void RestoreAskedLetter() {
    const HuntPuzzle& p = game_.puzzle;
    for (int r = 1; r <= p.rows; ++r) {
      for (int c = 1; c <= p.cols; ++c) {
        if (p.Letter(r, c) != game_.asked || Skipped(r, c)) continue;
        const bool found = game_.progress.working[r - 1][c - 1] == game_.asked;
        DrawGridLetter(p, game_.layout, r, c, found ? colour::kLightRed : colour::kLightGreen);
      }
    }
    game_.asked = 0;
  }

  void EraseUnusedLetters() {
    LetterHunt& g = game_;
    if (g.marking != Marking::kNone) return;
    g.unusedColour = g.unusedColour == colour::kLightGreen ? colour::kBlue : colour::kLightGreen;
    DrawFillers(g.unusedColour);
  }

  void DrawFillers(int colour) {
    const HuntPuzzle& p = game_.puzzle;
    for (int r = 1; r <= p.rows; ++r) {
      for (int c = 1; c <= p.cols; ++c) {
        if (p.Filler(r, c)) DrawGridLetter(p, game_.layout, r, c, colour);
      }
    }
  }

  std::string typeCode_;
  LetterHunt game_;
};

constexpr shell::LoopOptions kHuntOptions{
    .slide = false,
    .judge = shell::JudgePoint::kAfterWordCheck,  // only a pass whose word check found a word
    .checkShowsErrors = false,                    // F9 is Erase Unused Letters
    .completeInFontA = true,
};

}  // namespace

const LetterHunt* HuntStateOf(const shell::Engine& engine) {
  const auto* hunt = dynamic_cast<const LetterHuntEngine*>(&engine);
  return hunt != nullptr ? &hunt->Game() : nullptr;
}

// The cell width comes from the layout of each puzzle; 20 gives the dialogs before it an
// advance of 10.
const shell::EngineRow kLetterHuntRow{
    .typeCodes = "14 25 26 28",
    .recordSize = kRecordSize14,
    .cellWidth = 20,
    .make = &shell::MakeEngine<LetterHuntEngine>,
    .options = kHuntOptions,
};

const shell::EngineRow kScrambledHuntRow{
    .typeCodes = "27",
    .recordSize = kRecordSize27,
    .cellWidth = 20,
    .make = &shell::MakeEngine<LetterHuntEngine>,
    .options = kHuntOptions,
};

}  // namespace playrf
