#include "playr-e/pairs/pairs_play.h"

#include <algorithm>
#include <string>

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "lib/keyboard.h"
#include "playr-e/common/check_solved.h"
#include "playr-e/common/messages.h"
#include "playr-e/common/text_rows.h"
#include "playr-e/pairs/pairs_draw.h"
#include "playr-e/pairs/pairs_record.h"
#include "shell/frame/judge_pass.h"
#include "shell/frame/solved_banner.h"

namespace playre {

namespace {

using shell::FrameContext;
using shell::Pass;
namespace colour = lib::colour;

constexpr int kTypedSpace = 31;  // a Space the player typed: erase and move on

class PairsEngine final : public shell::Engine {
 public:
  bool Parse(const std::string& record) override { return ParsePuzzle20(record, game_); }
  void ApplySave(const std::string& save) override { ApplySave20(save, game_); }
  std::string PackSave() const override { return PackSave20(game_); }

  void Draw(FrameContext& ctx) override {
    layout_ = LayoutOf20(game_);
    ctx.cellWidth = layout_.squareWidth;
    shell::SelectFontA(ctx);
    lib::GfxSetColor(colour::kBlue);
    lib::GfxFillBox(0, 33, 1023, 767, lib::rop::kSet);
    DrawBoardLetters20(game_, layout_, true);
    shell::SelectFontB(ctx);
    DrawBoardLetters20(game_, layout_, false);
    DrawPools20(game_, layout_, colour::kBlack, colour::kWhite);
    game_.position = MoveCursorLetters(game_.Grid(), 1, lib::kKeyTab).position;
  }

  void RestoreFont(FrameContext& ctx) override { shell::SelectFontB(ctx); }

  void ToggleCursor(FrameContext& ctx) override {
    if (Middle(Col())) {
      shell::SelectFontA(ctx);
      ToggleMiddleBox20(layout_, Row(), Col());
    } else {
      shell::SelectFontB(ctx);
      ToggleWordBox20(layout_, Row(), Col());
    }
  }

  bool CursorTakesInput() const override { return IsLetterSquare(game_.Grid(), game_.position); }
  // The slide keeps its own direction (Right where the key gives none), so it always ends on
  // a letter square within one circle.
  void Slide(FrameContext&, Pass& pass) override {
    game_.position = SlideToLetter(game_.Grid(), game_.position, pass.slideKey);
  }

  // The cursor keys and every entry: letters, Space, Backspace, Ins and Del.
  void MoveCursor(FrameContext& ctx, Pass& pass) override {
    int key = pass.key;
    if (key == lib::kKeySpace) key = kTypedSpace;
    if (key == lib::kKeyReturn) key = lib::kKeyRight;
    const int row = Row(), col = Col();
    const CursorMove m = MoveCursorLetters(game_.Grid(), game_.position, key);
    game_.position = m.position;
    key = m.key;
    pass.key = key;
    pass.slideKey = key;
    shell::SelectFontB(ctx);
    const bool middle = Middle(col);
    if ((key == lib::kKeyIns || key == lib::kKeyDel) && middle) key = lib::kKeySpace;
    if (key == lib::kKeyIns) InsertBlank(row, col);
    if (key == lib::kKeyDel) DeleteLetter(row, col);
    if (key == lib::kKeySpace || key == kTypedSpace) Erase(ctx, pass, key);
    if (key >= 'a' && key <= 'z') key -= 32;
    if (key >= 'A' && key <= 'Z') {
      if (middle) {
        MiddleEntry(ctx, row, col, static_cast<char>(key));
      } else {
        WordEntry(ctx, pass, row, col, static_cast<char>(key));
      }
    }
  }

  // F8: the cursor square's letter.
  void Ask(FrameContext& ctx, Pass& pass) override {
    const int row = Row(), col = Col();
    const char letter = RowChar(game_.solution, row, col);
    if (RowChar(game_.player, row, col) == letter) {
      if (!Middle(col)) StepRight(pass);
      return;
    }
    if (Middle(col)) {
      SetRowChar(game_.player, row, col, letter);
      shell::SelectFontA(ctx);
      DrawMiddleSquare20(game_, layout_, row, col, colour::kLightCyan);
      shell::SelectFontB(ctx);
      return;
    }
    const int pool = game_.PoolOf(row, col);
    if (State(pool).find(letter) == std::string::npos) FreeMisplaced(row, col, letter);
    GiveBack(row, col);
    Take(pool, letter);
    SetRowChar(game_.player, row, col, letter);
    DrawWordSquare20(game_, layout_, row, col, colour::kLightGreen);
    StepRight(pass);
  }

  void Give(FrameContext& ctx, Pass&) override { GiveWordPair(ctx); }

  void Complete(FrameContext& ctx, Pass&) override {
    shell::SelectFontB(ctx);
    for (int middle : {game_.leftMiddle, game_.rightMiddle}) {
      for (int r = 1; r <= game_.rowCount; ++r) {
        game_.position = (r - 1) * game_.rowWidth + middle;
        GiveWordPair(ctx);
        lib::WaitTicks(6);
      }
    }
  }

  void ShowErrors(FrameContext& ctx) override {
    for (bool middles : {true, false}) {
      if (middles) shell::SelectFontA(ctx); else shell::SelectFontB(ctx);
      for (int r = 1; r <= game_.rowCount; ++r) {
        for (int c = 1; c <= game_.rowWidth; ++c) {
          const char mine = RowChar(game_.player, r, c);
          if (Middle(c) == middles && mine != RowChar(game_.solution, r, c)) {
            DrawLetter20(layout_, r, c, mine, middles, colour::kLightRed);
          }
        }
      }
    }
    shell::SelectFontB(ctx);
  }

  void EndPass(FrameContext&, Pass& pass) override { shell::JudgeAtPassEnd(*this, pass); }

  shell::SolvedState Evaluate() const override {
    return CheckSolved(SolvedRule::kLetters, game_.rowCount, game_.rowWidth, game_.player,
                       game_.solution);
  }

  void ShowEnd(FrameContext& ctx) override {
    shell::ShowSolvedBanner(ctx);
    shell::SelectFontB(ctx);
    DrawPools20(game_, layout_, colour::kDarkGrey, colour::kDarkGrey);
  }

  std::string BrokenInvariant() const override {
    if (game_.position < 1 || game_.position > game_.Squares()) return "cursor off the board";
    // Every placed word letter holds exactly one in-use slot of its word's pool.
    for (int r = 1; r <= game_.rowCount; ++r) {
      for (int zone = 1; zone <= 4; ++zone) {
        const std::size_t p = static_cast<std::size_t>(4 * (r - 1) + zone - 1);
        std::string placed, inUse;
        for (int c = 1; c <= game_.rowWidth; ++c) {
          const char mine = RowChar(game_.player, r, c);
          if (game_.Zone(c) == zone && mine != ' ') placed += mine;
        }
        for (std::size_t s = 0; s < game_.poolLetters[p].size(); ++s) {
          if (game_.poolState[p][s] == ' ') inUse += game_.poolLetters[p][s];
        }
        std::sort(placed.begin(), placed.end());
        std::sort(inUse.begin(), inUse.end());
        if (placed != inUse) return "pool of row " + std::to_string(r) + " disagrees";
      }
    }
    return {};
  }

 private:
  int Row() const { return (game_.position - 1) / game_.rowWidth + 1; }
  int Col() const { return (game_.position - 1) % game_.rowWidth + 1; }
  bool Middle(int col) const { return col == game_.leftMiddle || col == game_.rightMiddle; }
  std::string& State(int pool) { return game_.poolState[static_cast<std::size_t>(pool - 1)]; }

  void StepRight(Pass& pass) {
    if (++game_.position > game_.Squares()) game_.position = 1;
    pass.key = lib::kKeyRight;
    pass.slideKey = lib::kKeyRight;
  }

  // The square's letter back to its pool, drawn available again; the square emptied.
  void GiveBack(int row, int col) {
    const int pool = game_.PoolOf(row, col);
    const int slot = ReturnLetterToPool(game_, row, col);
    if (slot > 0) DrawPoolLetter20(game_, layout_, pool, slot, colour::kWhite);
    DrawWordSquare20(game_, layout_, row, col, colour::kLightGreen);
  }

  // The first free copy of the letter in the pool marked in use; 0 when none is free.
  int Take(int pool, char letter) {
    const std::size_t n = State(pool).find(letter);
    if (n == std::string::npos) return 0;
    State(pool)[n] = ' ';
    DrawPoolLetter20(game_, layout_, pool, static_cast<int>(n) + 1, colour::kBlack);
    return static_cast<int>(n) + 1;
  }

  void WordEntry(FrameContext& ctx, Pass& pass, int row, int col, char letter) {
    const int pool = game_.PoolOf(row, col);
    if (State(pool).find(letter) != std::string::npos) {
      GiveBack(row, col);
      Take(pool, letter);
      SetRowChar(game_.player, row, col, letter);
      DrawWordSquare20(game_, layout_, row, col, colour::kLightGreen);
      StepRight(pass);
    } else if (RowChar(game_.player, row, col) == letter) {
      StepRight(pass);
    } else {
      ShowLetterNotAvailable(ctx);
    }
  }

  void MiddleEntry(FrameContext& ctx, int row, int col, char letter) {
    const int first = 4 * (row - 1) + (col == game_.leftMiddle ? 1 : 3);
    const std::string pair = game_.poolLetters[static_cast<std::size_t>(first - 1)] +
                             game_.poolLetters[static_cast<std::size_t>(first)];
    if (pair.find(letter) == std::string::npos) {
      ShowLetterNotAvailable(ctx);
      return;
    }
    SetRowChar(game_.player, row, col, letter);
    shell::SelectFontA(ctx);
    DrawMiddleSquare20(game_, layout_, row, col, colour::kLightCyan);
    shell::SelectFontB(ctx);
  }

  void Erase(FrameContext& ctx, Pass& pass, int key) {
    const int row = Row(), col = Col();
    if (Middle(col)) {
      SetRowChar(game_.player, row, col, ' ');
      shell::SelectFontA(ctx);
      DrawMiddleSquare20(game_, layout_, row, col, colour::kLightCyan);
      shell::SelectFontB(ctx);
    } else if (IsLetterSquare(game_.Grid(), game_.position)) {
      GiveBack(row, col);
    }
    if (key == kTypedSpace) StepRight(pass);
  }

  // The far end of the cursor's word and the last square from the cursor on holding a letter.
  void FindWordEnd(int row, int col, int& wordEnd, int& lastFilled) const {
    const int zone = game_.Zone(col);
    int from = zone == 1 ? game_.leftMiddle - 1 : zone == 2 ? game_.gap
             : zone == 3 ? game_.rightMiddle - 1 : game_.rowWidth;
    wordEnd = 0;
    lastFilled = 0;
    for (int c = from; c >= col; --c) {
      if (wordEnd == 0 && IsCapital(RowChar(game_.scrambled, row, c))) wordEnd = c;
      if (IsCapital(RowChar(game_.player, row, c))) {
        lastFilled = c;
        break;
      }
    }
  }

  void Redraw(int row, int from, int to) {
    for (int c = from; c <= to; ++c) DrawWordSquare20(game_, layout_, row, c, colour::kLightGreen);
  }

  void InsertBlank(int row, int col) {
    int wordEnd = 0, lastFilled = 0;
    FindWordEnd(row, col, wordEnd, lastFilled);
    if (lastFilled == 0) return;
    if (lastFilled == wordEnd) {
      GiveBack(row, wordEnd);
    } else {
      ++lastFilled;
    }
    for (int c = lastFilled; c > col; --c) SetRowChar(game_.player, row, c, RowChar(game_.player, row, c - 1));
    SetRowChar(game_.player, row, col, ' ');
    Redraw(row, col, lastFilled);
  }

  void DeleteLetter(int row, int col) {
    int wordEnd = 0, lastFilled = 0;
    FindWordEnd(row, col, wordEnd, lastFilled);
    if (IsCapital(RowChar(game_.player, row, col))) GiveBack(row, col);
    if (lastFilled < col) return;
    for (int c = col; c < lastFilled; ++c) SetRowChar(game_.player, row, c, RowChar(game_.player, row, c + 1));
    SetRowChar(game_.player, row, lastFilled, ' ');
    Redraw(row, col, lastFilled);
  }

  // Give Current Letter with no free copy: a copy placed where it does not belong goes back.
  void FreeMisplaced(int row, int col, char letter) {
    const int zone = game_.Zone(col);
    for (int c = 1; c <= game_.rowWidth; ++c) {
      if (game_.Zone(c) != zone || c == col) continue;
      if (RowChar(game_.player, row, c) == letter && RowChar(game_.solution, row, c) != letter) {
        GiveBack(row, c);
        return;
      }
    }
  }

  void GiveWordPair(FrameContext& ctx) {
    const int row = Row();
    const bool left = Col() < game_.gap;
    const int from = left ? 1 : game_.gap;
    const int to = left ? game_.gap : game_.rowWidth;
    const int middle = left ? game_.leftMiddle : game_.rightMiddle;
    shell::SelectFontB(ctx);
    for (int c = from; c <= to; ++c) {
      SetRowChar(game_.player, row, c, RowChar(game_.solution, row, c));
      if (!Middle(c)) DrawWordSquare20(game_, layout_, row, c, colour::kLightGreen);
    }
    for (int pool = 4 * (row - 1) + (left ? 1 : 3), k = 0; k < 2; ++pool, ++k) {
      State(pool) = std::string(State(pool).size(), ' ');
      for (int s = 1; s <= static_cast<int>(State(pool).size()); ++s) {
        DrawPoolLetter20(game_, layout_, pool, s, colour::kBlack);
      }
    }
    shell::SelectFontA(ctx);
    DrawMiddleSquare20(game_, layout_, row, middle, colour::kLightCyan);
    game_.position = game_.rowWidth * row + middle;
    if (game_.position > game_.Squares()) game_.position = left ? game_.rightMiddle : game_.leftMiddle;
    shell::SelectFontB(ctx);
  }

  Pairs game_;
  Layout20 layout_;
};

}  // namespace

const shell::EngineRow kPairsRow{
    .typeCodes = "20 21",
    .recordSize = kRecordSize20,
    .cellWidth = 24,
    .make = &shell::MakeEngine<PairsEngine>,
    .options = {.foldCase = false,
                .judgeAfterVerbs = false,
                .fontAfterMenu = shell::FontChoice::kFontB,
                .fontAfterHelp = shell::FontChoice::kFontB,
                .fontAfterConfirm = shell::FontChoice::kFontB},
};

}  // namespace playre
