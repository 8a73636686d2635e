// The one fuzz driver every engine's target calls. An input is a flags byte (bit 0: a saved game
// follows the record; bits 1 to 3: which of the row's type codes, for targets that let the
// input choose), the puzzle record, the saved game when flagged, then one byte per key
// (taken through a table of the keys that play: letters, digits, movement, the engine commands,
// help and the command menu; the keys that leave the puzzle are not in it). The keys form the
// key script of the headless machine, so dialogs read their answers from it too.
//
// Checked on every input: a refused record stops quietly; after every pass the engine's
// invariants hold; a game that ends solved holds a whole board; a save read back gives the
// same save (or what the target's ReadBackRule lets its load make of it), and a save of a game
// still open never comes back as a new game; Complete leaves the puzzle solved.
// By default every load goes through EngineHarness; a target may choose Boot::kLight. A seed
// maker sets savedSeedSink: then an input is only loaded and played, with no checks after.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lib/gfx/gfx.h"
#include "lib/gfx/gfx_state.h"
#include "lib/keyboard.h"
#include "platform/machine.h"
#include "shell/engine.h"
#include "shell/fonts/font_art.h"
#include "shell/fonts/fonts.h"
#include "shell/frame/key_loop.h"
#include "support/engine_harness.h"

namespace fuzz {

inline constexpr int kFuzzKeys[] = {
    'A', 'E', 'I', 'O', 'U', 'S', 'T', 'R', 'N', 'L', 'B', 'Z', 'a', 'e', 's', 'y', 'Y',
    '1', '2', '5', '9', '0', '-', '.',
    lib::kKeyReturn, lib::kKeySpace, lib::kKeyBackspace, lib::kKeyTab, lib::kKeyShiftTab,
    lib::kKeyUp, lib::kKeyDown, lib::kKeyLeft, lib::kKeyRight, lib::kKeyHome, lib::kKeyEnd,
    lib::kKeyPgUp, lib::kKeyPgDn, lib::kKeyIns, lib::kKeyDel,
    lib::kKeyCtrlLeft, lib::kKeyCtrlRight, lib::kKeyCtrlHome, lib::kKeyCtrlEnd,
    lib::kKeyCtrlUp, lib::kKeyCtrlDown, lib::kKeyCtrlPgUp, lib::kKeyCtrlPgDn,
    lib::kKeyF1, lib::kKeyF6, lib::kKeyF7, lib::kKeyF8, lib::kKeyF9, lib::kKeyF10,
    lib::kKeyF11, lib::kKeyF12,
};

[[noreturn]] inline void Fail(std::string_view what) {
  std::fprintf(stderr, "fuzz: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

inline void CheckInvariant(const shell::Engine& engine) {
  const std::string broken = engine.BrokenInvariant();
  if (!broken.empty()) Fail(broken);
}

// A game the engine calls solved holds a whole board, however it got there.
inline void CheckSolvedBoardIsWhole(const shell::Engine& engine) {
  if (engine.Evaluate() != shell::SolvedState::kSolved) return;
  const std::string missing = engine.UnfinishedBoard();
  if (!missing.empty()) Fail("solved over an unfinished board: " + missing);
}

// One field of a save: its 0-based offset and its length.
struct SaveField {
  int offset = 0;
  int length = 0;
};

// What of a game played and saved must come back in the game read back: empty when it does,
// else what differs.
using SameGameCheck = std::string (*)(const shell::Engine& played, const shell::Engine& readBack);

// How a target's save reads back. By default exactly: it packs the same. A load that tidies
// what it reads may pack differently the first time, but read back again packs the same, and:
// - `fields`: the load tidies the blanks it reads (entries trimmed, spares re-split); in every
//   field the runs of characters between blanks come back the same, in their order;
// - `sameGame`: the load replays what it reads by the type's rules (a line half played taken
//   as played); the target says what of the game must come back.
struct ReadBackRule {
  std::vector<SaveField> fields;
  SameGameCheck sameGame = nullptr;

  ReadBackRule() = default;
  ReadBackRule(std::vector<SaveField> movesBlanksIn) : fields(std::move(movesBlanksIn)) {}
  ReadBackRule(SameGameCheck settlesTo) : sameGame(settlesTo) {}

  bool Exact() const { return fields.empty() && sameGame == nullptr; }
};

// A save's characters but its blanks, in their order.
inline std::string WithoutBlanks(std::string_view save) {
  std::string kept;
  for (char c : save) {
    if (c != ' ') kept += c;
  }
  return kept;
}

// The runs of characters between the blanks of a field, in their order.
inline std::vector<std::string> RunsBetweenBlanks(std::string_view save, SaveField field) {
  std::vector<std::string> runs;
  std::string run;
  for (int i = field.offset; i < field.offset + field.length; ++i) {
    const char c = static_cast<std::size_t>(i) < save.size() ? save[static_cast<std::size_t>(i)] : ' ';
    if (c != ' ') {
      run += c;
    } else if (!run.empty()) {
      runs.push_back(std::move(run));
      run.clear();
    }
  }
  if (!run.empty()) runs.push_back(std::move(run));
  return runs;
}

// How a target loads the puzzle for the play and for the checks after it.
enum class Boot {
  kHarness,  // each load as EngineHarness does it: the machine booted, the board drawn on the
             // graphics screen; a fresh load for the read-back and for Complete
  kLight,    // the play on the graphics screen as above; then the machine in text mode, where
             // the read-back and Complete (on the engine read back) run all their drawing code
             // but set no pixel. For an engine whose state never depends on what the screen
             // shows, and whose play draws what its Complete does.
};

using testsupport::LoadedEngine;

// The passes of the key script, the invariants after each; returns the save packed at the end.
// `ended` (may be null) tells whether a pass left the puzzle (solved, restarted, left).
template <class Loaded>
std::string PlayScript(Loaded& play, bool* ended = nullptr) {
  CheckInvariant(play.engine());
  bool left = false;
  try {
    for (int n = 0; n < 400; ++n) {  // a pass reads at least one key of the script
      if (play.Step() != shell::FrameAction::kContinue) {
        left = true;
        break;
      }
      CheckInvariant(play.engine());
    }
  } catch (const platform::ProgramEnd&) {
    // the key script ran out
  }
  CheckInvariant(play.engine());
  CheckSolvedBoardIsWhole(play.engine());
  if (ended != nullptr) *ended = left;
  return play.engine().PackSave();
}

// Set by a seed maker (saved_seed_main.cpp): FuzzEngine then only loads and plays, and hands
// this the save the play packed and whether the game is still open after it (not solved, not
// left), instead of the checks.
using SavedSeedSink = void (*)(const std::string& packed, bool open);
inline SavedSeedSink savedSeedSink = nullptr;

// The play for the sink: true when there is one (FuzzEngine stops there).
template <class Loaded>
bool HandPlayToSink(Loaded& play) {
  if (savedSeedSink == nullptr) return false;
  bool ended = false;
  const std::string packed = PlayScript(play, &ended);
  savedSeedSink(packed, !ended && play.engine().Evaluate() != shell::SolvedState::kSolved);
  return true;
}

// `again` holds the save packed by the play of `played`, read back: it packs the same, or as
// `rule` allows. `finished`: the play ended the game, after which the program writes no save;
// as no save is taken for a finished game, its read-back may come back as another game.
template <class Loaded>
void CheckReadBack(Loaded& again, const shell::Engine& played, const shell::PlayerProgram& program,
                   const shell::EngineRow& row, std::string_view typeCode, const std::string& record,
                   const std::string& packed, const ReadBackRule& rule, bool finished) {
  if (!again.Parsed()) Fail("the record was refused the second time");
  CheckInvariant(again.engine());
  if (rule.sameGame != nullptr && !finished) {
    const std::string differs = rule.sameGame(played, again.engine());
    if (!differs.empty()) Fail("a save read back is another game: " + differs);
  }
  const std::string repacked = again.engine().PackSave();
  if (repacked == packed) return;
  // A save refused as no game: what it held is lost and the game starts anew.
  const std::string fresh = Loaded(program, row, typeCode, record).engine().PackSave();
  if (repacked == fresh && WithoutBlanks(packed) != WithoutBlanks(fresh)) {
    if (finished) return;
    Fail("a save read back comes back as a new game");
  }
  if (rule.Exact()) Fail("a save read back packs differently");
  for (const SaveField& field : rule.fields) {
    if (RunsBetweenBlanks(repacked, field) != RunsBetweenBlanks(packed, field)) {
      Fail("a save read back lost, gained or moved a letter");
    }
  }
  Loaded third(program, row, typeCode, record, repacked);
  if (third.engine().PackSave() != repacked) Fail("a save read back twice packs differently");
}

// A save packed by an engine, read back by a fresh engine of the same puzzle, packs the same.
inline void CheckSaveRoundTrip(const shell::Engine& played, const shell::PlayerProgram& program,
                               const shell::EngineRow& row, std::string_view typeCode,
                               const std::string& record, const std::string& packed,
                               const ReadBackRule& rule, bool finished) {
  if (packed.size() != static_cast<std::size_t>(row.recordSize)) Fail("save of the wrong size");
  testsupport::EngineHarness again(program, row, typeCode, record, packed);
  CheckReadBack(again, played, program, row, typeCode, record, packed, rule, finished);
}

// An engine whose Complete goes on over passes (each with a pending key) may stop short of the
// end only where it says so: `completeMayStop` (may be null) then returns true.
using CompleteStopCheck = bool (*)(const shell::Engine& engine);

// Complete on `done`, which holds the saved state, finishes the puzzle.
template <class Loaded>
void CheckComplete(Loaded& done, CompleteStopCheck completeMayStop) {
  done.engine().Complete(done.ctx(), done.pass());
  try {
    for (int n = 0; done.pass().pendingKey != 0; ++n) {  // passes that read no key
      if (n == 10000) Fail("Complete runs on without reading a key");
      if (done.Key(0) != shell::FrameAction::kContinue) break;
      CheckInvariant(done.engine());
    }
  } catch (const platform::ProgramEnd&) {
    // finished: the solved state waits for a key
  }
  CheckInvariant(done.engine());
  CheckSolvedBoardIsWhole(done.engine());
  if (done.engine().Evaluate() != shell::SolvedState::kSolved &&
      !(completeMayStop != nullptr && completeMayStop(done.engine()))) {
    Fail("Complete left it unsolved");
  }
}

inline int FuzzEngine(const shell::PlayerProgram& program, const shell::EngineRow& row,
                      std::string_view typeCode, const std::uint8_t* data, std::size_t size,
                      CompleteStopCheck completeMayStop = nullptr,
                      const ReadBackRule& readBack = {}, Boot boot = Boot::kHarness) {
  if (size < 1) return 0;
  const bool hasSave = (data[0] & 1) != 0;
  const std::size_t recordSize = static_cast<std::size_t>(row.recordSize);
  std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string record(rest.substr(0, recordSize));
  record.resize(recordSize, ' ');
  rest.remove_prefix(std::min(rest.size(), recordSize));
  std::string save;
  if (hasSave) {
    save = std::string(rest.substr(0, recordSize));
    rest.remove_prefix(std::min(rest.size(), recordSize));
  }
  std::string script;
  for (unsigned char b : rest.substr(0, 200)) {
    script += "#" + std::to_string(kFuzzKeys[b % std::size(kFuzzKeys)]) + " ";
  }

  if (boot == Boot::kLight) {
    platform::machine().BootInProcess(script);
    lib::GfxResetState();
    lib::GfxSetSvgaMode(1);
    LoadedEngine play(program, row, typeCode, record, save);
    if (!play.Parsed() || HandPlayToSink(play)) return 0;
    const std::string packed = PlayScript(play);
    const bool finished = play.engine().Evaluate() == shell::SolvedState::kSolved;
    if (packed.size() != recordSize) Fail("save of the wrong size");
    platform::machine().BootInProcess("");  // text mode: no graphics surface from here on
    lib::GfxResetState();
    LoadedEngine again(program, row, typeCode, record, packed);
    CheckReadBack(again, play.engine(), program, row, typeCode, record, packed, readBack, finished);
    CheckComplete(again, completeMayStop);
    return 0;
  }

  testsupport::EngineHarness play(program, row, typeCode, record, save, script);
  if (!play.Parsed() || HandPlayToSink(play)) return 0;
  const std::string packed = PlayScript(play);
  const bool finished = play.engine().Evaluate() == shell::SolvedState::kSolved;
  CheckSaveRoundTrip(play.engine(), program, row, typeCode, record, packed, readBack, finished);

  // Complete on the saved state finishes the puzzle.
  testsupport::EngineHarness done(program, row, typeCode, record, packed);
  CheckComplete(done, completeMayStop);
  return 0;
}

// The same for an engine of several type codes: the flags byte chooses one of the row's codes.
inline int FuzzEngine(const shell::PlayerProgram& program, const shell::EngineRow& row,
                      const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  std::vector<std::string_view> codes;
  std::string_view list = row.typeCodes;
  while (!list.empty()) {
    const std::size_t blank = list.find(' ');
    if (blank != 0) codes.push_back(list.substr(0, blank));
    if (blank == std::string_view::npos) break;
    list.remove_prefix(blank + 1);
  }
  if (codes.empty()) return 0;
  const std::string_view code = codes[((data[0] >> 1) & 7) % codes.size()];
  return FuzzEngine(program, row, code, data, size);
}

}  // namespace fuzz
