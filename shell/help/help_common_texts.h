// Help pages that read the same in every solving program and for every type code.
#pragma once

#include <cstddef>

#include "shell/help/help_book.h"

namespace shell {

// A page put together at compile time from a shared paragraph and a program's own, so that a
// shared opening is written once.
template <std::size_t N>
struct JoinedHelpText {
  char text[N] = {};
  constexpr HelpPageText Page() const { return {text, N - 1}; }
};

template <std::size_t... N>
constexpr JoinedHelpText<(N + ...) - sizeof...(N) + 1> JoinHelpText(const char (&... parts)[N]) {
  JoinedHelpText<(N + ...) - sizeof...(N) + 1> joined;
  std::size_t at = 0;
  const auto append = [&joined, &at](const char* part, std::size_t size) {
    for (std::size_t i = 0; i + 1 < size; ++i) joined.text[at++] = part[i];
  };
  (append(parts, N), ...);
  return joined;
}

// Topic 1, "Help with Help".
inline constexpr HelpPageText kHelpWithHelpPages[] = {
    "To read about a topic, move the highlight\n"
    "bar on the topic desired by using the cursor\n"
    "up and down arrow keys.\n"
    "\n"
    "Topics that need more than one screen show a\n"
    "line at the bottom telling you when you need\n"
    "to press Page-Up or Page-Down (or both) in\n"
    "order to see the additional screens.\n"
    "\n"
    "When finished looking at the help screens,\n"
    "press F1 or Escape to leave the Help area.\n",
};

// Topic 5, "Saving Puzzles".
inline constexpr HelpPageText kSavingPuzzlesPages[] = {
    "Press F2 or Alt-S from the puzzle, or select\n"
    "Save Puzzle from the menu. These will all\n"
    "save the puzzle with the choices you have\n"
    "made so far.\n"
    "\n"
    "Only one saved version is allowed for each\n"
    "individual puzzle, and the saved version\n"
    "will be the only version available to load\n"
    "when selecting a puzzle to solve.\n"
    "\n"
    "Save a puzzle whenever you stop solving it,\n"
    "and save your progress now and then on\n"
    "difficult puzzles.\n",
};

// Topic 6, "Selecting a New Puzzle", in every program but PLAYR-A.
inline constexpr HelpPageText kSelectingNewPuzzlePages[] = {
    "Press F3 or Alt-L to load another puzzle of\n"
    "the same type from those on the disk. A\n"
    "full-screen menu lists every puzzle that is\n"
    "available, the started and saved ones\n"
    "included, in order of difficulty, with the\n"
    "saved puzzles first.\n"
    "\n"
    "Move the highlight with the arrow keys and\n"
    "press Return: the highlighted puzzle loads\n"
    "at once.\n",
};

// Topic 7, "Selecting a New Puzzle Type".
inline constexpr HelpPageText kSelectingNewPuzzleTypePages[] = {
    "Press F4 or Alt-T to choose a new type of\n"
    "puzzle from a full-screen list.\n"
    "The list will show only types for which you\n"
    "have puzzles available to solve, including\n"
    "all new and previously saved puzzles.\n"
    "\n"
    "Choosing a type cancels the puzzle in\n"
    "progress, even when the same type is\n"
    "chosen again, and a new puzzle must then be\n"
    "chosen. So save an unfinished puzzle before\n"
    "you choose a new type or a new puzzle.\n",
};

// Topic 8, "Re-Starting a Puzzle": what every program says first; a program may add its own
// paragraph on clearing entries (JoinHelpText).
inline constexpr char kRestartingOpening[] =
    "Press F5 or Alt-R to Re-Start the current\n"
    "puzzle. If it was never saved, all the work\n"
    "done on it is lost.\n"
    "If previously saved, the puzzle will be as\n"
    "it was at the point it was saved, and only\n"
    "the changes since then will be lost.\n";

// Topic 8 where nothing is added.
inline constexpr HelpPageText kRestartingPuzzlePages[] = {kRestartingOpening};

// Topic 9, "Completing the Puzzle": the first paragraph, which a scored game follows with its
// own.
inline constexpr char kCompletingOpening[] =
    "Press F6 or Alt-C to Complete the Puzzle. By\n"
    "doing so, you ask the computer to finish\n"
    "the puzzle for you. It does so at once, and\n"
    "corrects any errors in the work done so\n"
    "far.\n";

// Topic 9 where the computer simply finishes the puzzle.
inline constexpr HelpPageText kCompletingThePuzzlePages[] = {kCompletingOpening};

// Topic 13, "Displaying The Option Menu".
inline constexpr HelpPageText kOptionMenuPages[] = {
    "Pressing F10 or Alt-M Displays the Menu, and\n"
    "shows the options available as a reminder.\n"
    "Pressing F10, Alt-M, or Escape when the menu\n"
    "is displayed will turn it back off.\n"
    "\n"
    "While the menu is shown, you can select the\n"
    "menu options by using the assigned Function\n"
    "Key (F1 - F10), the Alt-Key combination for\n"
    "the option, or just the Key letter (example:\n"
    "M for Alt-M). In addition, you can use the\n"
    "arrow keys to change the highlighted option\n"
    "and then press the Return key when the one\n"
    "you want is highlighted.\n",
};

// Topic 14, "Leaving the Program".
inline constexpr HelpPageText kLeavingTheProgramPages[] = {
    "Pressing Escape or Alt-X unconditionally \n"
    "exits the solving program, returning to the\n"
    "Main Menu. It does not save the puzzle in\n"
    "progress or allow the selection of a new\n"
    "puzzle or type of puzzle.\n",
};

// The shared topics as a book lists them, entry and pages, for every type code.
inline constexpr HelpTopicVariant kHelpWithHelpVariants[] = {{"", kHelpWithHelpPages}};
inline constexpr HelpTopicVariant kSavingPuzzlesVariants[] = {{"", kSavingPuzzlesPages}};
inline constexpr HelpTopicVariant kSelectingNewPuzzleVariants[] = {{"", kSelectingNewPuzzlePages}};
inline constexpr HelpTopicVariant kSelectingNewPuzzleTypeVariants[] = {
    {"", kSelectingNewPuzzleTypePages}};
inline constexpr HelpTopicVariant kOptionMenuVariants[] = {{"", kOptionMenuPages}};
inline constexpr HelpTopicVariant kLeavingTheProgramVariants[] = {{"", kLeavingTheProgramPages}};

inline constexpr HelpTopic kHelpWithHelpTopic{"Help with Help", kHelpWithHelpVariants};
inline constexpr HelpTopic kSavingPuzzlesTopic{"Saving Puzzles", kSavingPuzzlesVariants};
inline constexpr HelpTopic kSelectingNewPuzzleTopic{"Selecting a New Puzzle",
                                                    kSelectingNewPuzzleVariants};
inline constexpr HelpTopic kSelectingNewPuzzleTypeTopic{"Selecting a New Puzzle Type",
                                                        kSelectingNewPuzzleTypeVariants};
inline constexpr HelpTopic kOptionMenuTopic{"Displaying The Option Menu", kOptionMenuVariants};
inline constexpr HelpTopic kLeavingTheProgramTopic{"Leaving the Program",
                                                   kLeavingTheProgramVariants};

}  // namespace shell
