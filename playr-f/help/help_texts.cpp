/*
 * Builds the help book of the Letter Hunt player entirely from compile-time constants. Each
 * program topic is an array of variants that pair a type-code string with that variant's pages.
 * Description and Tips carry one variant for each of types 14, 25, 26, 27 and 28, and most other
 * topics carry a single variant under the empty code. Several pages are put together with
 * JoinHelpText from a shared opening and a type-specific ending, and Page() turns each joined text
 * into a page entry. kHelpBookF places these topics among the shared shell topics, and HelpBookF
 * hands out a reference to that one object.
 */
#include "playr-f/help/help_texts.h"

#include "shell/fonts/fonts.h"
#include "shell/help/help_common_texts.h"
#include "shell/help/help_window.h"

namespace playrf {

namespace {

using shell::HelpPageText;
using shell::HelpTopicVariant;
using shell::JoinHelpText;

// ---- topic 2, Puzzle Description ---------------------------------------------------------

constexpr HelpPageText kDescription14[] = {
    "In a Letter Hunt puzzle, the object is to\n"
    "find all the words of the word list. The\n"
    "list is shown on the left side of the\n"
    "screen in alphabetical order. Words in white\n"
    "have not been found yet; words in black\n"
    "have been found.\n"
    "\n"
    "The right side of the screen holds the\n"
    "puzzle. The words are hidden in its letters\n"
    "and may be spelled in any of eight\n"
    "directions: forward, backward, up, down, or\n"
    "diagonally in any of these.\n"
    "\n"
    "Words always run in a straight line and no\n"
    "letters are skipped. Some words overlap\n"
    "others, and not every letter of the puzzle\n"
    "is used in a word.\n",
};

// Types 25 to 28 repeat the straight-line, overlap and unused-letter rules of type 14 in fewer
// lines and add only what their type changes.
constexpr HelpPageText kDescription25[] = {
    "In a Wraparound Letter Hunt puzzle, the\n"
    "object is to find all the words of the word\n"
    "list, shown on the left side of the screen\n"
    "in alphabetical order. Words in white have\n"
    "not been found yet; words in black have.\n"
    "The puzzle is on the right side.\n"
    "\n"
    "Some words run past an edge of the puzzle\n"
    "and continue at the opposite edge.\n"
    "\n"
    "Words are always in a straight line and no\n"
    "letters are skipped. Words may overlap, and\n"
    "not every letter of the puzzle is used.\n",
};

// The bent text drops "straight line" and the eight directions because a bent word changes
// direction, at most once.
constexpr HelpPageText kDescription26[] = {
    "In a Bent Letter Hunt puzzle, the object is\n"
    "to find all the words of the word list,\n"
    "shown on the left side of the screen in\n"
    "alphabetical order. Words in white have not\n"
    "been found yet; words in black have. The\n"
    "puzzle is on the right side.\n"
    "\n"
    "Some words curve: they go in one direction\n"
    "and then change direction, never more than\n"
    "once.\n"
    "\n"
    "No letters are skipped. Words may overlap,\n"
    "and not every letter of the puzzle is used.\n",
};

// The list stays anagrammed only until a word is found: CheckWord in the play code then puts the
// real word into progress.shown and moves it to layout.realX.
constexpr HelpPageText kDescription27[] = {
    "In a Scrambled Letter Hunt puzzle, the\n"
    "object is to find the words of the list.\n"
    "They are hidden in the puzzle and shown on\n"
    "the left side of the screen anagrammed.\n"
    "Words in white have not been found yet;\n"
    "words in black have.\n"
    "\n"
    "The puzzle is on the right side. Words may\n"
    "be spelled in any of eight directions:\n"
    "forward, backward, up, down, or diagonally\n"
    "in any of these. They run in a straight\n"
    "line and no letters are skipped. Some words\n"
    "overlap others, and not every letter of the\n"
    "puzzle is used in a word.\n",
};

// Type 28 hides unfound words from the list, so its tip page below advises guessing words rather
// than scanning a list.
constexpr HelpPageText kDescription28[] = {
    "A Blind Letter Hunt puzzle is played like a\n"
    "Letter Hunt, except that the words are not\n"
    "shown on the left until they have been\n"
    "found. Found words are then shown in black,\n"
    "in alphabetical order.\n"
    "\n"
    "The puzzle is on the right side. Words may\n"
    "be spelled in any of eight directions:\n"
    "forward, backward, up, down, or diagonally\n"
    "in any of these. They run in a straight\n"
    "line and no letters are skipped. Some words\n"
    "overlap others, and not every letter of the\n"
    "puzzle is used in a word.\n",
};

// The variant codes are the same strings the engine rows register, "14 25 26 28" and "27", with
// one entry for each of the five types.
constexpr HelpTopicVariant kDescription[] = {
    {"14", kDescription14}, {"25", kDescription25}, {"26", kDescription26},
    {"27", kDescription27}, {"28", kDescription28},
};

// ---- topic 3, Puzzle Instructions (every type) -------------------------------------------

constexpr HelpPageText kInstructionPages[] = {
    "Move the highlighted box from letter to\n"
    "letter in the puzzle area on the right.\n"
    "\n"
    "The arrow keys move to the next square left,\n"
    "right, up or down. Home and End move one\n"
    "square diagonally to the left, up and down\n"
    "respectively. Page-Up and Page-Down move one\n"
    "square diagonally up and down to the right.\n"
    "\n"
    "Ctrl-Home goes to the top left corner of\n"
    "the puzzle and Ctrl-End to the bottom right.\n"
    "Ctrl with an arrow key goes to the furthest\n"
    "position in the direction of the arrow.\n"
    "\n"
    "Every move wraps round the puzzle's edges.\n",

    "With the highlight on a letter of any word\n"
    "of the list, press Return to start marking\n"
    "letters, beginning with the current letter.\n"
    "\n"
    "The movement keys then mark (highlight) the\n"
    "rest of the word. The letters stay marked\n"
    "until Return is pressed a second time, which\n"
    "ends the marking. At most 20 letters can be\n"
    "marked.\n"
    "\n"
    "To unmark a wrongly marked letter, move onto\n"
    "it again and press the Spacebar.\n",

    "On the second Return the program checks the\n"
    "marked letters: that they spell a word of\n"
    "the list, forward or backward, that the\n"
    "rules of the puzzle were followed and that\n"
    "the marked letters have no gaps.\n"
    "\n"
    "A verified entry flags the word of the list\n"
    "as found, and it is shown in black. Any\n"
    "other marking simply disappears.\n"
    "\n"
    "In the puzzle, the letters of found words\n"
    "are shown in red and the letters not yet\n"
    "used in a word in green.\n",
};

// A single empty-code variant holds the instructions because movement, marking and checking are
// shared by all five types. The 20-letter limit on its second page matches MarkCursorCell, which
// refuses a 21st cell and checks the 20 already marked.
constexpr HelpTopicVariant kInstructions[] = {{"", kInstructionPages}};

// ---- topic 4, Puzzle Solving Tips --------------------------------------------------------

constexpr char kCommonTips[] =
    "First scan the puzzle line by line and\n"
    "column by column: some words are easily\n"
    "found that way. Words hidden backwards or\n"
    "diagonally are harder to find, so look for\n"
    "particular letters of a word, above all the\n"
    "uncommon ones, and check whether the letters\n"
    "next to them form the word.\n"
    "\n"
    "When scanning finds no more, search for one\n"
    "word at a time.\n";

// Type 14 takes the shared tips alone, and each other type appends one paragraph to them.
constexpr HelpPageText kTips14[] = {kCommonTips};

// kCommonTips ends with a newline and each ending begins with one, so the joined page has one
// blank line between the two paragraphs. The join runs at compile time, so the shared paragraph is
// written only once in the source.
constexpr auto kTipsText25 = JoinHelpText(kCommonTips,
                                          "\n"
                                          "The words loop from top to bottom and from\n"
                                          "side to side, so look for a distinctive part\n"
                                          "of a word and check whether the whole word\n"
                                          "is at that spot.\n");
// Each joined text becomes a one-page array through Page(), the same shape as the plain pages.
constexpr HelpPageText kTips25[] = {kTipsText25.Page()};

constexpr auto kTipsText26 = JoinHelpText(kCommonTips,
                                          "\n"
                                          "Some words curve, so look for a distinctive\n"
                                          "part of a word and check whether the rest of\n"
                                          "it is attached in another direction.\n");
constexpr HelpPageText kTips26[] = {kTipsText26.Page()};

constexpr auto kTipsText27 = JoinHelpText(kCommonTips,
                                          "\n"
                                          "The list is anagrammed, but the words are\n"
                                          "not anagrammed in the puzzle. Think of words\n"
                                          "that match the category or title and check\n"
                                          "whether they are in the list.\n");
constexpr HelpPageText kTips27[] = {kTipsText27.Page()};

// Type 28 gets its own ending because it has no word list to scan; the shown found words are its
// only list.
constexpr auto kTipsText28 = JoinHelpText(kCommonTips,
                                          "\n"
                                          "There is no word list, so think of words\n"
                                          "that MAY be in the puzzle. The found words\n"
                                          "are shown in alphabetical order, which also\n"
                                          "helps.\n");
constexpr HelpPageText kTips28[] = {kTipsText28.Page()};

// The Tips variants use the same five codes as the Description variants.
constexpr HelpTopicVariant kTips[] = {
    {"14", kTips14}, {"25", kTips25}, {"26", kTips26}, {"27", kTips27}, {"28", kTips28},
};

// ---- topics 5 to 9 -----------------------------------------------------------------------

constexpr auto kRestartText = JoinHelpText(shell::kRestartingOpening,
                                           "\n"
                                           "A marking in progress is never saved; to\n"
                                           "take back a single marked letter, use the\n"
                                           "Spacebar on it instead.\n");
// The restart note matches the save path: PackHuntSave is given only the puzzle and its progress,
// so marks in game_.marks never reach the save.
constexpr HelpPageText kRestartPages[] = {kRestartText.Page()};
constexpr HelpTopicVariant kRestart[] = {{"", kRestartPages}};

// Topic 9 opens in this program's own words (a marking in progress is dropped first); the
// endings differ in what becomes of the unused letters.
constexpr char kCompleteOpening[] =
    "Press F6 or Alt-C to Complete the Puzzle. By\n"
    "doing so, you ask the computer to finish\n"
    "the puzzle for you. A marking in progress is\n"
    "dropped first.\n"
    "\n"
    "The computer shows each word as it marks\n"
    "the words one by one. When it has finished,\n"
    "all the words of the puzzle are shown in\n"
    "red";

// kCompleteOpening stops after "red" with no newline, so each ending continues that sentence. This
// ending's dim grey matches ShowEnd, which draws the fillers in dark grey for every shape except
// bent.
constexpr auto kCompleteText = JoinHelpText(kCompleteOpening,
                                            " and every letter that belongs to no\n"
                                            "word in dim grey.\n");
constexpr HelpPageText kCompletePages[] = {kCompleteText.Page()};

// Bent Letter Hunt leaves the unused letters as they are at the end.
constexpr auto kCompleteText26 = JoinHelpText(kCompleteOpening,
                                              "; the letters that belong to no word\n"
                                              "keep their colour.\n");
// The bent ending matches ShowEnd, which skips the dark-grey fillers when the shape is kBent, so
// those letters stay in their last colour.
constexpr HelpPageText kCompletePages26[] = {kCompleteText26.Page()};

// Only type 26 has a variant of its own here; the empty-code variant carries the dim-grey ending.
constexpr HelpTopicVariant kComplete[] = {{"26", kCompletePages26}, {"", kCompletePages}};

// ---- topics 10 to 12 ---------------------------------------------------------------------

constexpr HelpPageText kGiveWordPages[] = {
    "Press F7 or Alt-G to be shown the next word\n"
    "of the list that has not been found. Its\n"
    "letters are highlighted, then the\n"
    "highlights disappear and the word is shown\n"
    "in red in the puzzle, just as when you find\n"
    "it yourself.\n"
    "\n"
    "This command is available only while no\n"
    "letters are marked. Once marking has begun,\n"
    "finish the word or press Return to end the\n"
    "marking.\n",
};
// "Only while no letters are marked" matches Give, which returns at once unless the marking is
// kNone. The pending Return that Give sets is what ends the shown marking and checks it.
constexpr HelpTopicVariant kGiveWord[] = {{"", kGiveWordPages}};

constexpr HelpPageText kAskLetterPages[] = {
    "Press F8 or Alt-A and the program asks which\n"
    "letter to show. Every place of that letter\n"
    "in the puzzle is shown in black, and stays\n"
    "black until Return is pressed.\n"
    "\n"
    "This gives a passing look at some letters.\n"
    "It can be used before or after marking has\n"
    "begun. Unused letters that have been erased\n"
    "stay hidden.\n",
};
// The letter stays black until Return because Move calls RestoreAskedLetter on each Return. Erased
// fillers stay hidden because Skipped excludes them both when the letter is shown and when it is
// put back.
constexpr HelpTopicVariant kAskLetter[] = {{"", kAskLetterPages}};

constexpr HelpPageText kEraseUnusedPages[] = {
    "Press F9 or Alt-E to turn the letters of the\n"
    "puzzle that belong to no word off, or on\n"
    "again, depending on whether they are shown\n"
    "at the moment. It does nothing while letters\n"
    "are marked.\n"
    "\n"
    "Many letters of the puzzle only fill it and\n"
    "hide the words. Erasing them is a major help\n"
    "in finding the words.\n",
};
// F9 reaches EraseUnusedLetters through the check command, since checkShowsErrors is false. That
// method returns while a marking is active and otherwise swaps the filler colour between light
// green and blue.
constexpr HelpTopicVariant kEraseUnused[] = {{"", kEraseUnusedPages}};

// The book holds fourteen topics. Numbered from 1, this puts Re-Starting at 8, Completing at 9 and
// the three Give/Ask/Erase topics at 10 to 12, matching the section headings above.
// kEntriesInCurrentFont lists the topics in the font that is selected, which is why SolvedKey
// selects FontB again after help.
constexpr shell::HelpBook kHelpBookF{
    .topics = {{
        shell::kHelpWithHelpTopic,
        {"Puzzle Description", kDescription},
        {"Puzzle Instructions", kInstructions},
        {"Puzzle Solving Tips", kTips},
        shell::kSavingPuzzlesTopic,
        shell::kSelectingNewPuzzleTopic,
        shell::kSelectingNewPuzzleTypeTopic,
        {"Re-Starting a Puzzle", kRestart},
        {"Completing the Puzzle", kComplete},
        {"Giving a Word", kGiveWord},
        {"Asking for a Letter", kAskLetter},
        {"Erasing Unused Letters", kEraseUnused},
        shell::kOptionMenuTopic,
        shell::kLeavingTheProgramTopic,
    }},
    .middlePage = shell::HelpMiddlePage::kDownThenUp,
    .fonts = shell::HelpFonts::kEntriesInCurrentFont,
};

}  // namespace

// Returns the single constant book, so every caller shares the same object.
const shell::HelpBook& HelpBookF() { return kHelpBookF; }

}  // namespace playrf
