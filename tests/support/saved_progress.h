// One puzzle played through its program in a play directory to see what its saved games may
// claim. A real save made by hand keeps all its progress through a restore, and the rest of the
// answer finishes it. A real save whose progress fields are forged to claim everything (over the
// empty board and over the half-played one) keeps the game open, plays on exactly as the save
// it was made from, and keeps both files; Complete still finishes it.
#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "support/play_dir.h"

namespace testsupport {

struct ProgressKeys {
  std::string firstHalf;     // plays about half the answer by hand
  std::string rest;          // from that save: the rest of the answer, which ends the game
  std::string oneMoveFresh;  // a first key that changes nothing, then one right move
  std::string oneMoveHalf;   // the same from the half-played save
};

// What a forged save of this type must play as: the save it was made from, or (a save the
// type reads as damaged) a new game.
enum class ForgedPlaysAs { kItsRealSave, kANewGame };

// A save as a failure shows it: each run of blanks longer than two as <n>.
inline std::string Compact(const std::string& save) {
  std::string shown;
  for (std::size_t k = 0; k < save.size();) {
    std::size_t end = save.find_first_not_of(' ', k);
    if (end == std::string::npos) end = save.size();
    if (end - k > 2) {
      shown += "<" + std::to_string(end - k) + ">";
      k = end;
    } else {
      shown += save[k++];
    }
  }
  return shown;
}

// A forgery: `count` two-character status fields from `offset` all say " 6" (placed, found).
inline std::function<std::string(std::string)> EveryStatusSix(int offset, int count) {
  return [offset, count](std::string save) {
    for (int k = 0; k < count; ++k) save.replace(static_cast<std::size_t>(offset + 2 * k), 2, " 6");
    return save;
  };
}

class SavedProgressRun {
 public:
  SavedProgressRun(const shell::PlayerProgram& program, std::string typeCode, std::string name,
                   std::string record)
      : program_(program), type_(std::move(typeCode)), name_(std::move(name)), record_(std::move(record)) {}

  // Writes the puzzle and the save (none when empty), runs the keys; the .SAV afterwards, or
  // "(gone)" when the game ended and took both files.
  std::string Play(const std::string& save, const std::string& keys) {
    dir_.WritePuzzle(name_, record_);
    std::filesystem::remove(dir_.play() / (name_ + ".SAV"));
    if (!save.empty()) dir_.WriteSave(name_, save);
    dir_.Run(program_, keys, playra_test::TailFor(type_));
    const bool puzzle = dir_.Exists(name_ + ".PUZ");
    const std::optional<std::string> saved = playra_test::PlayDir::ReadFile(dir_.play() / (name_ + ".SAV"));
    if (!puzzle && !saved) return "(gone)";
    EXPECT_TRUE(puzzle) << "a save left without its puzzle";
    return saved.value_or("(no save)");
  }

  void Check(const ProgressKeys& keys, const std::function<std::string(std::string)>& forge,
             ForgedPlaysAs forged) {
    SCOPED_TRACE(name_);
    const std::string fresh = Play("", "F2");
    const std::string half = Play("", keys.firstHalf + " F2");
    ASSERT_NE(half, "(gone)");
    ASSERT_NE(half, fresh) << "the first half placed nothing";
    const std::string again = Play(half, "F2");
    EXPECT_TRUE(again == half) << "restored and saved again: " << Compact(again) << "\n  was " << Compact(half);
    EXPECT_EQ(Play(half, keys.rest), "(gone)") << "the rest of the answer did not finish it";

    const struct {
      const char* board;
      const std::string& save;
      const std::string& oneMove;
    } bases[] = {{"empty board", fresh, keys.oneMoveFresh}, {"half-played board", half, keys.oneMoveHalf}};
    for (const auto& base : bases) {
      SCOPED_TRACE(base.board);
      const bool asNew = forged == ForgedPlaysAs::kANewGame;
      const std::string moveKeys = (asNew ? keys.oneMoveFresh : base.oneMove) + " F2";
      const std::string expected = Play(asNew ? "" : base.save, moveKeys);
      ASSERT_NE(expected, "(gone)");
      const std::string forgedSave = forge(base.save);
      ASSERT_NE(forgedSave, base.save) << "nothing forged";
      const std::string played = Play(forgedSave, moveKeys);
      EXPECT_TRUE(played == expected) << Compact(played) << "\n  should be " << Compact(expected);
      EXPECT_EQ(Play(forgedSave, "F6 y"), "(gone)") << "Complete did not finish it";
    }
  }

 private:
  playra_test::PlayDir dir_;
  const shell::PlayerProgram& program_;
  std::string type_, name_, record_;
};

}  // namespace testsupport
