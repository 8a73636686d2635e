#include "playr-b/ten_frames/ten_frames_rules.h"

#include "lib/keyboard.h"
#include "lib/strings.h"
#include "shell/stored/record_fields.h"

namespace playrb {

namespace {

int FrameOffset(int frame) { return kFrameSize12 * (frame - 1); }

std::string Padded(std::string_view text, int g) {
  return shell::FitField(lib::StrTrimAlias(text), g);
}

// Takes the entry's letters from the available ones, first occurrence each.
void UseLetters(std::string_view entry, Usage12& usage) {
  for (char ch : entry) {
    if (ch == ' ') continue;  // a blank only ever finds a letter already used
    const std::size_t p = usage.available.find(ch);
    if (p == std::string::npos) continue;
    usage.flags[p] = '2';
    usage.available[p] = ' ';
  }
}

// Blanks the first letter `ch` of slot's entry that stands where its answer has another
// letter; true when one was found.
bool FreeMisplaced(Board12& b, int slot, char ch) {
  std::string& entry = b.entries[slot];
  const std::string& answer = b.answers[slot];
  for (std::size_t j = 0; j < entry.size(); ++j) {
    if (entry[j] == ch && answer[j] != ch) {
      entry[j] = ' ';
      return true;
    }
  }
  return false;
}

}  // namespace

std::pair<std::string, std::string> SplitSpares12(std::string_view field) {
  const std::string text = lib::StrTrimAlias(field);
  const std::size_t blank = text.find(' ');
  if (blank == std::string::npos) return {"", text};
  return {text.substr(0, blank), lib::StrTrimAlias(text.substr(blank + 1))};
}

RecordFault12 ParsePuzzle12(std::string_view record, Board12& board) {
  const int g = static_cast<int>(
      lib::StrTrimAlias(shell::SavedField(record, 0, kGroupField12)).size());
  if (g < kMinGroup12 || g > kMaxGroup12) return RecordFault12::kGroupSize;
  Board12 b;
  b.g = g;
  b.groups.assign(kFrames12 + 1, "");
  b.answers.assign(kSlots12 + 1, "");
  b.entries.assign(kSlots12 + 1, std::string(static_cast<std::size_t>(g), ' '));
  b.entries[0].clear();
  for (int f = 1; f <= kFrames12; ++f) {
    const std::string field = shell::SavedField(record, FrameOffset(f), kFrameSize12);
    b.groups[f] = Padded(field.substr(0, kGroupField12), g);
    const std::string strike = lib::StrTrimAlias(field.substr(kGroupField12, g));
    const auto [first, second] =
        SplitSpares12(field.substr(static_cast<std::size_t>(kGroupField12 + g), kSpareField12));
    if (static_cast<int>(strike.size()) != g ||
        static_cast<int>(first.size() + second.size()) != g) {
      return RecordFault12::kUnsolvable;
    }
    b.answers[3 * f - 2] = Padded(strike, g);
    b.answers[3 * f - 1] = Padded(first, g);
    b.answers[3 * f] = Padded(second, g);
  }
  board = std::move(b);
  return RecordFault12::kNone;
}

void ApplySave12(std::string_view save, Board12& b) {
  for (int f = 1; f <= kFrames12; ++f) {
    const int at = FrameOffset(f);
    b.entries[3 * f - 2] = Padded(shell::SavedField(save, at + kGroupField12, kGroupField12), b.g);
    const auto [first, second] =
        SplitSpares12(shell::SavedField(save, at + 2 * kGroupField12, kSpareField12));
    b.entries[3 * f - 1] = Padded(first, b.g);
    b.entries[3 * f] = Padded(second, b.g);
  }
}

std::string PackSave12(const Board12& b) {
  std::string record(kRecordSize12, ' ');
  for (int f = 1; f <= kFrames12; ++f) {
    const int at = FrameOffset(f);
    shell::PutField(record, at + kGroupField12, kGroupField12,
                    lib::StrTrimAlias(b.entries[3 * f - 2]));
    shell::PutField(record, at + 2 * kGroupField12, kSpareField12,
                    lib::StrTrimAlias(b.entries[3 * f - 1]) + " " +
                        lib::StrTrimAlias(b.entries[3 * f]));
  }
  return record;
}

Usage12 MarkUsedLetters12(const Board12& b, int slot) {
  const int frame = FrameOfSlot12(slot);
  Usage12 usage{std::string(static_cast<std::size_t>(b.g), '0'), b.groups[frame]};
  if (IsStrike12(slot)) {
    UseLetters(b.entries[slot], usage);
  } else {
    UseLetters(b.entries[3 * frame - 1], usage);
    UseLetters(b.entries[3 * frame], usage);
  }
  return usage;
}

bool TypeLetter12(Board12& b, const Cursor12& c, int& key) {
  const char ch = static_cast<char>(key);
  char& cell = b.entries[c.slot][static_cast<std::size_t>(c.pos - 1)];
  if (MarkUsedLetters12(b, c.slot).available.find(ch) != std::string::npos) {
    cell = ch;
    key = lib::kKeyRight;
    return true;
  }
  if (cell == ch) key = lib::kKeyRight;
  return false;
}

bool AskLetter12(Board12& b, const Cursor12& c, int& key) {
  const auto at = static_cast<std::size_t>(c.pos - 1);
  const char ch = b.answers[c.slot][at];
  if (b.entries[c.slot][at] == ch) return false;
  bool placed = MarkUsedLetters12(b, c.slot).available.find(ch) != std::string::npos;
  if (!placed) {
    if (IsStrike12(c.slot)) {
      placed = FreeMisplaced(b, c.slot, ch);
    } else {
      const int frame = FrameOfSlot12(c.slot);
      placed = FreeMisplaced(b, 3 * frame - 1, ch) || FreeMisplaced(b, 3 * frame, ch);
    }
  }
  if (!placed) return false;
  b.entries[c.slot][at] = ch;
  key = lib::kKeyRight;
  return true;
}

void MoveCursor12(Board12& b, Cursor12& c, int& key) {
  const int cells = IsStrike12(c.slot) ? b.g : b.g - 1;
  std::string& entry = b.entries[c.slot];
  switch (key) {
    case lib::kKeyUp:
      c.slot = c.slot == 1 ? kSlots12 : c.slot - 1;
      key = 0;
      break;
    case lib::kKeyDown:
    case lib::kKeyReturn:
      c.slot = c.slot == kSlots12 ? 1 : c.slot + 1;
      key = 0;
      break;
    case lib::kKeyLeft:
      if (--c.pos < 1) c.pos = cells;
      break;
    case lib::kKeyRight:
      if (++c.pos > cells) c.pos = 1;
      break;
    case lib::kKeyHome:
      c.pos = 1;
      break;
    case lib::kKeyEnd:
      c.pos = cells;
      key = 0;
      break;
    case lib::kKeyCtrlHome:
      c.slot = 1;
      c.pos = 1;
      break;
    case lib::kKeyCtrlEnd:
      c.slot = kSlots12;
      c.pos = b.g;
      key = 0;
      break;
    case lib::kKeyTab:
    case lib::kKeyShiftTab:
    case lib::kKeyCtrlLeft:
    case lib::kKeyCtrlRight:
      c.slot = c.slot > 15 ? c.slot - 15 : c.slot + 15;
      c.pos = 1;
      break;
    case lib::kKeyCtrlUp:
      c.slot = c.slot > 15 ? 16 : 1;
      c.pos = 1;
      break;
    case lib::kKeyCtrlDown:
      c.slot = c.slot > 15 ? 30 : 15;
      c.pos = 1;
      break;
    case lib::kKeyBackspace:
      if (c.pos > 1) {
        lib::StrDeleteCharAt(entry, c.pos - 1);
        --c.pos;
      }
      break;
    case lib::kKeyIns:
    case lib::kKeySpace:
      lib::StrInsertBlankAt(entry, c.pos);
      break;
    case lib::kKeyDel:
      lib::StrDeleteCharAt(entry, c.pos);
      break;
    default:
      break;
  }
  // After a move to another word or its end, the cursor backs off a blank to the nearest
  // letter on its left.
  const std::string& now = b.entries[c.slot];
  if (key == 0 && now[static_cast<std::size_t>(c.pos - 1)] == ' ') {
    while (c.pos > 1 && now[static_cast<std::size_t>(c.pos - 2)] == ' ') --c.pos;
    c.pos = c.pos > 1 ? c.pos - 1 : 1;
  }
}

void GiveAnswer12(Board12& b, int slot) {
  if (IsStrike12(slot)) {
    b.entries[slot] = b.answers[slot];
    return;
  }
  const int frame = FrameOfSlot12(slot);
  b.entries[3 * frame - 1] = b.answers[3 * frame - 1];
  b.entries[3 * frame] = b.answers[3 * frame];
}

shell::SolvedState Evaluate12(const Board12& b) {
  for (int f = 1; f <= kFrames12; ++f) {
    const auto length = [&b](int slot) { return lib::StrTrimAlias(b.entries[slot]).size(); };
    if (static_cast<int>(length(3 * f - 2)) != b.g) return shell::SolvedState::kOpen;
    if (static_cast<int>(length(3 * f - 1) + length(3 * f)) != b.g) return shell::SolvedState::kOpen;
  }
  for (int f = 1; f <= kFrames12; ++f) {
    const int s = 3 * f - 2;
    if (lib::StrTrimAlias(b.entries[s]) != lib::StrTrimAlias(b.answers[s])) {
      return shell::SolvedState::kWrong;
    }
  }
  return shell::SolvedState::kSolved;
}

std::vector<std::pair<int, int>> WrongStrikeLetters12(const Board12& b) {
  std::vector<std::pair<int, int>> wrong;
  for (int s = 1; s <= kSlots12; s += 3) {
    for (int j = 1; j <= b.g; ++j) {
      const auto at = static_cast<std::size_t>(j - 1);
      if (b.entries[s][at] != b.answers[s][at]) wrong.emplace_back(s, j);
    }
  }
  return wrong;
}

std::string SparePair12(const std::string& first, const std::string& second) {
  return lib::StrTrimAlias(first) + "  " + lib::StrTrimAlias(second);
}

}  // namespace playrb
