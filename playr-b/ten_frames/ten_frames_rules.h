// Ten Frames (types 12 and 23): the record, the ten frames it unpacks into and the rules of
// play (the letter bookkeeping, the cursor, the helps, the solved test), with no drawing.
//
// Word slots 1 to 30: frame f has its strike in slot 3f - 2 and its two spares in slots
// 3f - 1 and 3f. Every answer and entry is g characters (the group size, 9 to 15); a strike
// shows g letter cells, a spare g - 1.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/context/solved_state.h"
#include "shell/stored/square_keys.h"

namespace playrb {

inline constexpr int kRecordSize12 = 460;
inline constexpr int kFrameSize12 = 46;
inline constexpr int kFrames12 = 10;
inline constexpr int kSlots12 = 30;
inline constexpr int kGroupField12 = 15;
inline constexpr int kSpareField12 = 16;
inline constexpr int kMinGroup12 = 9;
inline constexpr int kMaxGroup12 = 15;

// What a typed letter enters: "[" as well as the capitals (a to z are folded before it). It
// draws as nothing but is no blank, so an answer may hold it.
inline constexpr shell::SquareKeys kAnswerKeys12{'A', '['};

inline int FrameOfSlot12(int slot) { return (slot - 1) / 3 + 1; }
inline bool IsStrike12(int slot) { return (slot - 1) % 3 == 0; }
// Letter cells per cell width: 22 pixels below a group of 14, else 20.
inline int LetterCellWidth12(int groupSize) { return groupSize < 14 ? 22 : 20; }

struct Board12 {
  int g = 0;                         // the group size
  std::vector<std::string> groups;   // index 1 to 10, g characters
  std::vector<std::string> answers;  // index 1 to 30, blank-padded to g
  std::vector<std::string> entries;  // index 1 to 30, g characters
};

struct Cursor12 {
  int slot = 1;
  int pos = 1;  // 1 to g
};

enum class RecordFault12 {
  kNone,
  kGroupSize,      // frame 1's group is not 9 to 15 letters: no layout for it
  kUnsolvable,     // a strike answer of another length, or spares that do not add up to g
  kNotFromGroup,   // a strike, or the two spares together, not using exactly the group's
                   // letters: typing takes every letter from the group, so a letter it lacks
                   // could never be typed
  kNoKeyEnters,    // an answer holds a character no key types, which only Complete could fill
};

RecordFault12 ParsePuzzle12(std::string_view record, Board12& board);

// A spare field: trimmed and cut at its first blank; without a blank the whole text is the
// second spare.
std::pair<std::string, std::string> SplitSpares12(std::string_view field);

// Entries from a whole .SAV, trimmed and then padded and cut to g (NUL read as blank); a spare
// keeps only letters its group still has for it (spare 1 first), every other byte blank.
void ApplySave12(std::string_view save, Board12& board);

// The .SAV: per frame 15 blanks, the strike trimmed (15), spare 1 + blank + spare 2 (16), each
// spare with every blank taken out.
std::string PackSave12(const Board12& board);

// Which letters of the cursor frame's group are used: flags g characters, '0' available and
// '2' used; available is the group with every used letter blanked. A strike draws on its own
// entry, the spares on both spare entries together, every position counted.
struct Usage12 {
  std::string flags;
  std::string available;
};
Usage12 MarkUsedLetters12(const Board12& board, int slot);

// What a typed letter or Ask for a Letter did: whether the entry changed, and the key the pass
// goes on with (Right when the cursor moves on, else the key as it came).
struct LetterResult12 {
  bool changed = false;
  int key = 0;
};

// A typed letter (65 to 91): written when the group still has it (the key becomes Right);
// when not, the key becomes Right only if the cursor already stands on that letter.
LetterResult12 TypeLetter12(Board12& board, const Cursor12& cursor, int key);

// Ask for a Letter: the answer's letter at the cursor, from the group or moved from a place
// where it is wrong (the key becomes Right).
LetterResult12 AskLetter12(Board12& board, const Cursor12& cursor, int key);

// The movement and editing keys (MoveCursor12): the key that follows. A move to another word
// or to a word's end spends the key (0), and the cursor then backs off a blank.
int MoveCursor12(Board12& board, Cursor12& cursor, int key);

// Give Answer: the strike, or both spares of the frame.
void GiveAnswer12(Board12& board, int slot);

// Open while a strike is not g long between its outer blanks, or a frame's spares are not each
// one run of letters holding together exactly its group's letters; wrong when a strike differs
// from its answer; else solved.
shell::SolvedState Evaluate12(const Board12& board);

// What a whole board lacks, the first frame that lacks it ("frame 3: ..."): a strike not g
// letters or with a blank inside, a blank inside a spare, spares not the group's letters.
// Empty when every frame is whole.
std::string UnfinishedBoard12(const Board12& board);

// (slot, position) of every strike letter that differs from the answer.
std::vector<std::pair<int, int>> WrongStrikeLetters12(const Board12& board);

// "spare 1  spare 2", each trimmed, for the end table.
std::string SparePair12(const std::string& first, const std::string& second);

}  // namespace playrb
