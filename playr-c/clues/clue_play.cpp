#include "playr-c/clues/clue_play.h"

#include "lib/keyboard.h"
#include "playr-c/clues/clue_quotation_draw.h"
#include "playr-c/clues/clue_sentence_draw.h"
#include "shell/ending/solved_banner.h"
#include "shell/stored/square_keys.h"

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

// Before the cursor box: where it goes, and the erase a Backspace of the previous pass left
// for the square it moved to. The erase comes before this pass's key, so the solved test at
// the end of the Backspace pass saw the board without it.
void ClueEngine::BeginPass(shell::FrameContext&, shell::Pass&) {
  Screen().PlaceCursor(cursor_);
  if (!erasePending_) return;
  erasePending_ = false;
  WriteLinked(MutableBoard(), cursor_.square, ' ');
  Screen().Redraw();
}

// After the common command keys: Page-Up and Page-Down switch the area, Return goes on to the
// next word, every other key moves the cursor by the type's rules. A Backspace that is still
// Backspace after the move leaves its erase for the next pass.
shell::NextKey ClueEngine::Move(shell::FrameContext&, shell::Pass& pass) {
  erasePending_ = false;
  if (pass.key == lib::kKeyPgUp || pass.key == lib::kKeyPgDn) {
    SwitchArea(Board(), cursor_);
    return shell::kSameKey;
  }
  const int key = pass.key == lib::kKeyReturn ? lib::kKeyCtrlRight : pass.key;
  const int follows = MoveCursorClue(Board(), Rules(), cursor_, key);
  erasePending_ = follows == lib::kKeyBackspace;
  return follows;
}

void ClueEngine::Changed(shell::Pass& pass) {
  Screen().Redraw();
  pass.changed = true;
}

// A letter (or the blank) into the linked squares; the cursor then moves on to the right.
shell::NextKey ClueEngine::Write(shell::Pass& pass, char letter) {
  WriteLinked(MutableBoard(), cursor_.square, letter == kBlankEntry ? ' ' : letter);
  Changed(pass);
  return lib::kKeyRight;
}

shell::NextKey ClueEngine::Letter(shell::FrameContext&, shell::Pass& pass, char letter) {
  if (shell::KeyEnters(shell::kLetterKeys, letter) || letter == kBlankEntry) return Write(pass, letter);
  return shell::kSameKey;
}

// Space blanks the square and moves on; Return changes nothing here (the move takes it on to
// the next word).
shell::NextKey ClueEngine::Clear(shell::FrameContext&, shell::Pass& pass) {
  if (pass.key == lib::kKeySpace) return Write(pass, kBlankEntry);
  return shell::kSameKey;
}

// The word is given and the cursor goes on as Return does, to the next word.
shell::NextKey ClueEngine::Give(shell::FrameContext&, shell::Pass& pass) {
  GiveWord(MutableBoard(), cursor_.area, cursor_.square);
  Changed(pass);
  return lib::kKeyReturn;
}

shell::NextKey ClueEngine::Ask(shell::FrameContext&, shell::Pass& pass) {
  GiveLetter(MutableBoard(), cursor_.square);
  Changed(pass);
  return lib::kKeyRight;
}

// Every word letter in table order, each with the type's redraw (the clue window first brought
// to its word), then any solution letter that no word letter carries; the solved test at the
// end of the pass then finds the puzzle solved.
shell::NextKey ClueEngine::Complete(shell::FrameContext&, shell::Pass& pass) {
  ClueBoard& b = MutableBoard();
  for (int s = 1; s <= b.wordSquares; ++s) {
    if (b.At(s).index == 1) Screen().ShowWord(b.At(s).owner);
    GiveWordSquare(b, s);
    Screen().Redraw();
  }
  for (int s = b.wordSquares + 1; s <= b.SquareCount(); ++s) {
    if (!TakesLetter(b, s) || b.Entry(s) == b.Answer(s)) continue;
    GiveWordSquare(b, s);
    Screen().Redraw();
  }
  pass.changed = true;
  return shell::kSameKey;
}

// Ctrl-Page-Up and Ctrl-Page-Down scroll the clue window (the move then takes the cursor with
// it); Del and Ins blank the square and the cursor stays.
shell::NextKey ClueEngine::OtherKey(shell::FrameContext&, shell::Pass& pass) {
  switch (pass.key) {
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
  return shell::kSameKey;
}

std::string ClueEngine::BrokenInvariant() const {
  const ClueBoard& b = Board();
  if (!b.Holds(cursor_.square) || (cursor_.area == 1) != b.IsWordSquare(cursor_.square)) {
    return "cursor off its area";
  }
  if (!TakesLetter(b, cursor_.square)) return "cursor on a square that takes no letter";
  return BrokenClueInvariant(b);
}

std::string ClueEngine::UnfinishedBoard() const {
  const int s = EmptyLetterSquare(Board());
  return s == 0 ? std::string() : "square " + std::to_string(s) + " takes a letter and holds none";
}

void ClueEngine::ShowEnd(shell::FrameContext& ctx) {
  Screen().ShowEnd(ctx);
  shell::ShowSolvedBanner(ctx);
  Screen().SolvedPass();
}

// The solved state draws no text of its own, but the help window's topic entries take the
// font registered when it opens: FontB, as in play, from the solved state's first key on (the
// banner left FontA).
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

// The clue engines move the cursor after the common command keys, with the key the verb left,
// and run the solved test at the end of every pass (a full but wrong board shows its errors).
constexpr shell::LoopOptions kClueOptions{
    .slide = false,
    .move = shell::MovePoint::kAfterCommonKeys,
    .judge = shell::JudgePoint::kPassEnd,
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
