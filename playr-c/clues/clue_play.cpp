#include "playr-c/clues/clue_play.h"

#include "lib/keyboard.h"
#include "playr-c/clues/clue_quotation_draw.h"
#include "playr-c/clues/clue_sentence_draw.h"
#include "shell/frame/judge_pass.h"
#include "shell/frame/solved_banner.h"

namespace playrc {

namespace {

// Inside the engine the blank entry has the code of "[", so "[" acts as Space.
constexpr char kBlankEntry = '[';

}  // namespace

void ClueEngine::Draw(shell::FrameContext& ctx) {
  ctx.cellWidth = CellWidth();
  cursor_ = ClueCursor{};
  erasePending_ = false;
  Screen().Draw(ctx);
}

void ClueEngine::ToggleCursor(shell::FrameContext&) { Screen().ToggleCursor(); }

void ClueEngine::BeginPass(shell::FrameContext&, shell::Pass& pass) {
  Screen().PlaceCursor(cursor_);
  if (!erasePending_) return;
  erasePending_ = false;
  WriteLinked(MutableBoard(), cursor_.square, ' ');
  Screen().Redraw();
  pass.judge = true;
}

void ClueEngine::Changed(shell::Pass& pass) {
  Screen().Redraw();
  pass.judge = true;
}

void ClueEngine::Write(shell::Pass& pass, char letter) {
  WriteLinked(MutableBoard(), cursor_.square, letter == kBlankEntry ? ' ' : letter);
  Changed(pass);
  pass.key = lib::kKeyRight;
}

void ClueEngine::Letter(shell::FrameContext&, shell::Pass& pass, char letter) {
  if ((letter >= 'A' && letter <= 'Z') || letter == kBlankEntry) Write(pass, letter);
}

void ClueEngine::Clear(shell::FrameContext&, shell::Pass& pass) {
  if (pass.key == lib::kKeySpace) Write(pass, kBlankEntry);
}

void ClueEngine::Give(shell::FrameContext&, shell::Pass& pass) {
  GiveWord(MutableBoard(), cursor_.area, cursor_.square);
  Changed(pass);
  pass.key = lib::kKeyReturn;
}

void ClueEngine::Ask(shell::FrameContext&, shell::Pass& pass) {
  GiveLetter(MutableBoard(), cursor_.square);
  Changed(pass);
  pass.key = lib::kKeyRight;
}

void ClueEngine::Complete(shell::FrameContext&, shell::Pass& pass) {
  ClueBoard& b = MutableBoard();
  cursor_.area = 1;
  for (int s = 1; s <= b.wordSquares; ++s) {
    cursor_.square = s;
    if (b.At(s).index == 1) Screen().ShowWord(b.At(s).owner);
    GiveWordSquare(b, s);
    Screen().Redraw();
  }
  pass.judge = true;
}

void ClueEngine::OtherKey(shell::FrameContext&, shell::Pass& pass) {
  switch (pass.key) {
    case lib::kKeyPgUp:
    case lib::kKeyPgDn:
      SwitchArea(Board(), cursor_);
      break;
    case lib::kKeyCtrlPgUp:
    case lib::kKeyCtrlPgDn:
      Screen().WindowKey(pass.key);
      break;
    case lib::kKeyDel:
    case lib::kKeyIns:
      WriteLinked(MutableBoard(), cursor_.square, ' ');
      Changed(pass);
      break;
    default:
      break;
  }
}

// After the common command keys: Return moves on to the next word, the cursor moves, and the
// solved test runs on every pass (a full but wrong board shows its errors).
void ClueEngine::EndPass(shell::FrameContext&, shell::Pass& pass) {
  int key = pass.key == lib::kKeyReturn ? lib::kKeyCtrlRight : pass.key;
  MoveCursorClue(Board(), Rules(), cursor_, key);
  erasePending_ = key == lib::kKeyBackspace;
  shell::JudgeAtPassEnd(*this, pass);
}

std::string ClueEngine::BrokenInvariant() const {
  const ClueBoard& b = Board();
  if (!b.Holds(cursor_.square) || (cursor_.area == 1) != b.IsWordSquare(cursor_.square)) {
    return "cursor off its area";
  }
  if (!TakesLetter(b, cursor_.square)) return "cursor on a square that takes no letter";
  return BrokenClueInvariant(b);
}

void ClueEngine::ShowEnd(shell::FrameContext& ctx) {
  Screen().ShowEnd(ctx);
  shell::ShowSolvedBanner(ctx);
  Screen().SolvedPass();
}

void ClueEngine::SolvedKey(shell::FrameContext& ctx) {
  shell::SelectFontB(ctx);
  Screen().SolvedPass();
}

namespace {

// One clue type: its puzzle (board and layout), its record functions, its rules and screen.
template <class Puzzle, class TypeRules, class TypeScreen, bool (*ParseType)(const std::string&, Puzzle&),
          void (*ApplyType)(const std::string&, Puzzle&), std::string (*PackType)(const Puzzle&)>
class ClueTypeEngine final : public ClueEngine {
 public:
  bool Parse(const std::string& record) override {
    if (!ParseType(record, puzzle_)) return false;
    rules_ = RulesOf(puzzle_);
    return true;
  }
  void ApplySave(const std::string& save) override { ApplyType(save, puzzle_); }
  std::string PackSave() const override { return PackType(puzzle_); }
  const ClueBoard& Board() const override { return puzzle_.board; }

 protected:
  ClueBoard& MutableBoard() override { return puzzle_.board; }
  const ClueRules& Rules() const override { return rules_; }
  ClueScreen& Screen() override { return screen_; }
  int CellWidth() const override { return puzzle_.layout.words.boxWidth; }

 private:
  static SentenceRules RulesOf(const ClueSentence&) { return {}; }
  static QuotationRules RulesOf(const ClueQuotation& p) { return QuotationRules(p.layout.pad); }

  Puzzle puzzle_;
  TypeRules rules_;
  TypeScreen screen_{puzzle_};
};

using ClueSentenceEngine = ClueTypeEngine<ClueSentence, SentenceRules, SentenceScreen, &ParseClueSentence,
                                          &ApplySentenceSave, &PackSentenceSave>;
using ClueQuotationEngine = ClueTypeEngine<ClueQuotation, QuotationRules, QuotationScreen, &ParseClueQuotation,
                                           &ApplyQuotationSave, &PackQuotationSave>;

// The clue engines take their own steps after the common command keys: the cursor moves and
// the solved test runs in EndPass; FontB comes back after every dialog.
constexpr shell::LoopOptions kClueOptions{
    .slide = false,
    .judgeAfterVerbs = false,
    .fontAfterMenu = shell::FontChoice::kFontB,
    .fontAfterHelp = shell::FontChoice::kFontB,
    .fontAfterConfirm = shell::FontChoice::kFontB,
};

}  // namespace

const shell::EngineRow kClueSentenceRow{
    .typeCodes = "16",
    .recordSize = kRecordSize16,
    .cellWidth = 0,
    .make = &shell::MakeEngine<ClueSentenceEngine>,
    .options = kClueOptions,
};

const shell::EngineRow kClueQuotationRow{
    .typeCodes = "08",
    .recordSize = kRecordSize08,
    .cellWidth = 0,
    .make = &shell::MakeEngine<ClueQuotationEngine>,
    .options = kClueOptions,
};

}  // namespace playrc
