/*
 * Builds this program's help book entirely as compile-time constant data; HelpBookD hands out a
 * reference to it. Each topic holds a table of variants, and each variant pairs a key of type
 * codes with an array of pages. Each page is a single string. Topics shared with the other
 * programs come from the shell's common texts and are placed into the list alongside this
 * program's own tables. The book's topic list fixes the order of the topics, and it also sets the
 * middle-page mode and the fonts for the whole window.
 */
#include "playr-d/help/help_texts_d.h"

#include "shell/help/help_common_texts.h"
#include "shell/help/help_window.h"

namespace playrd {

namespace {

using shell::HelpPageText;
using shell::HelpTopicVariant;
using shell::JoinHelpText;

// ---- topic 2, Puzzle Description ---------------------------------------------------------

constexpr HelpPageText kDescription01[] = {
    "In a Block Totals puzzle, the object is to\n"
    "find the digits that correctly fill the\n"
    "boxes of the grid.\n"
    "\n"
    "Every box is part of a group of numbers\n"
    "across and of a group of numbers down. A\n"
    "group has between two and nine digits.\n"
    "\n"
    "The sum of each group is given in the black\n"
    "box above the group (down) or to its left\n"
    "(across), in white numbers below or to the\n"
    "right of that box's diagonal line.\n"
    "\n"
    "No zeros are used, only the digits 1 to 9,\n"
    "and no digit stands twice in a group,\n"
    "across or down.\n",
};

// This one text serves both code 02 and code 04 (the "02 04" key in the tables below), so it has
// to describe Fit-In Words and Fit-In Digits together; any wording changed here shows for both
// types.
constexpr HelpPageText kDescriptionFitIn[] = {
    "In a Fit-In Words or Fit-In Digits puzzle,\n"
    "the object is to find where each word of\n"
    "the word list, on the left of the screen,\n"
    "goes. In Fit-In Digits the words are series\n"
    "of digits. Words shown in black have been\n"
    "placed in the puzzle, words in white have\n"
    "not.\n"
    "\n"
    "The right side of the screen is the puzzle:\n"
    "a grid of boxes that each take one letter\n"
    "or digit, forming words from left to right\n"
    "or from top to bottom. Crossing words share\n"
    "a letter.\n"
    "\n"
    "When the puzzle is complete and correct,\n"
    "every word of the list is used and every\n"
    "box is filled.\n",
};

// The Fit-In Letters text for code 19, where the list holds single letters rather than words, so
// it explains the crossing letters that were taken out of the grid.
constexpr HelpPageText kDescription19[] = {
    "In a Fit-In Letters puzzle, the object is to\n"
    "find the right place of each letter of a\n"
    "group of letters. The letters shown on the\n"
    "left of the screen fit the empty boxes of\n"
    "the grid on the right.\n"
    "\n"
    "Wherever two words of the grid cross, the\n"
    "letter has been taken out and put into the\n"
    "list of available letters, so a correctly\n"
    "placed letter forms a word in both\n"
    "directions.\n"
    "\n"
    "All words of the grid read across (from\n"
    "left to right) or down (from top to\n"
    "bottom). Spaces and other non-letters have\n"
    "been removed within the grid.\n",
};

// One row per key, and a key can name several type codes separated by a space, as "02 04" does;
// three rows therefore cover the four type codes. Support for a new code means either a new row or
// the code appended to an existing key, and the same change must be made in every topic table.
constexpr HelpTopicVariant kDescription[] = {
    {"01", kDescription01},
    {"02 04", kDescriptionFitIn},
    {"19", kDescription19},
};

// ---- topic 3, Puzzle Instructions ------------------------------------------------------

constexpr HelpPageText kInstructions01[] = {
    "Move the highlighted box from square to\n"
    "square of the grid. The arrow keys move to\n"
    "the next available square to the left,\n"
    "right, up or down.\n"
    "\n"
    "Home and End go to the first or last square\n"
    "of the current row; Page-Up and Page-Down\n"
    "to the topmost or bottommost square of the\n"
    "current column.\n"
    "\n"
    "Ctrl-Home goes to the top left of the\n"
    "puzzle and Ctrl-End to the bottom right\n"
    "corner.\n",

    "Return moves to the first position of the\n"
    "next group, across or down.\n"
    "\n"
    "Ctrl-Left and Ctrl-Right move backward or\n"
    "forward between the first positions of the\n"
    "groups that go across; Ctrl-Up and\n"
    "Ctrl-Down between the first positions of\n"
    "the groups that go down.\n"
    "\n"
    "Tab and Shift-Tab move to the next empty\n"
    "box forward or backward, wherever it lies\n"
    "within a group.\n",

    "Typing a digit puts it into the highlighted\n"
    "box, replacing any digit there. The\n"
    "Spacebar erases a digit.\n"
    "\n"
    "Alt with a digit 1 to 9 puts that digit\n"
    "into the box as a pencil mark, a reminder\n"
    "of a possible value: up to nine pencil\n"
    "marks per box, each in its own place. The\n"
    "same Alt-digit again removes it.\n"
    "\n"
    "Entering a digit or pressing the Spacebar\n"
    "erases all pencil marks of the box.\n",
};

// Each array element is one page. Adjacent string literals with no comma between them are joined
// by the compiler into a single page, and a comma starts the next page, so a dropped comma
// silently merges two pages into one.
constexpr HelpPageText kInstructionsFitIn[] = {
    "Move the highlighted box from square to\n"
    "square in the puzzle area on the right.\n"
    "The arrow keys move to the next available\n"
    "square to the left, right, up or down.\n"
    "\n"
    "Ctrl-Home goes to the top left of the\n"
    "puzzle and Ctrl-End to the bottom right\n"
    "corner.\n",

    "Return moves to the first position of the\n"
    "next word, across or down.\n"
    "\n"
    "Ctrl-Left and Ctrl-Right move backward or\n"
    "forward between the first positions of the\n"
    "words that go across; Ctrl-Up and Ctrl-Down\n"
    "between the first positions of the words\n"
    "that go down.\n"
    "\n"
    "Alt-Left and Alt-Right move to the next\n"
    "unfilled square in the direction of the\n"
    "arrow, wherever it lies within a word.\n",

    "Typing a letter or digit puts it into the\n"
    "highlighted box, replacing any letter\n"
    "there. The Spacebar erases a letter.\n"
    "\n"
    "Any change can complete a word of the list\n"
    "or make a completed word incomplete. The\n"
    "word list is updated so that placed words\n"
    "show in black and words not placed in\n"
    "white.\n",
};

// Unlike the other two instruction sets, this one never mentions digits or pencil marks: the
// cursor only visits squares that are not given, and the last page describes the exchange of
// letters with the letter list.
constexpr HelpPageText kInstructions19[] = {
    "The highlighted box moves in the puzzle\n"
    "area on the right, only where letters are\n"
    "not given. The arrow keys move to the next\n"
    "open square to the left, right, up or down.\n"
    "\n"
    "Home and End go to the first or last\n"
    "available position of the current row, and\n"
    "so do Ctrl-Left and Ctrl-Right. Ctrl-Up and\n"
    "Ctrl-Down go to the topmost or bottommost\n"
    "available spot of the current column.\n",

    "Ctrl-Home goes to the first available box\n"
    "of the grid and Ctrl-End to the last open\n"
    "one.\n"
    "\n"
    "To move only among the boxes not yet\n"
    "filled: forward with Return, Alt-Right,\n"
    "Alt-Down or Tab; backward with Alt-Left,\n"
    "Alt-Up or Shift-Tab.\n"
    "\n"
    "After a letter is entered, the highlight\n"
    "moves on to the next unfilled box forward.\n",

    "Pressing a letter enters it into the\n"
    "highlighted box. A letter that the letter\n"
    "list does not have available brings a\n"
    "message saying so. An available letter is\n"
    "placed into the box, and any letter that\n"
    "was there goes back to the list.\n"
    "\n"
    "In the letter list, letters in white are\n"
    "available; used letters are dark grey\n"
    "(black when a puzzle is loaded).\n"
    "\n"
    "The Spacebar, Delete or Insert erase the\n"
    "letter of the box, which becomes available\n"
    "again.\n",
};

// Carries the same three keys as kDescription. The keys are repeated in each table rather than
// shared, so every table must be kept in step when codes are added or moved.
constexpr HelpTopicVariant kInstructions[] = {
    {"01", kInstructions01},
    {"02 04", kInstructionsFitIn},
    {"19", kInstructions19},
};

// ---- topic 4, Puzzle Solving Tips --------------------------------------------------------

constexpr HelpPageText kTips01[] = {
    "Start with the groups that have only one\n"
    "possible set of digits: two digits adding\n"
    "up to 17 must be 8 and 9, and three digits\n"
    "adding up to 7 must be 1, 2 and 4.\n"
    "\n"
    "Then place those digits by asking which of\n"
    "them may or may NOT stand in a square. A\n"
    "three-digit group of 1, 2 and 4 that\n"
    "crosses a two-digit group with the sum 12\n"
    "shares the 4 with it, since neither 1 nor 2\n"
    "can be in a two-digit group adding up to\n"
    "twelve.\n",
};

// The tips for codes 02 and 04 rest on word lengths and on the letters where words cross.
constexpr HelpPageText kTipsFitIn[] = {
    "In the easy and medium puzzles the word\n"
    "lengths help. A word that is the only one\n"
    "of its length (nine letters, say) has only\n"
    "one place in the puzzle.\n"
    "\n"
    "Two or three words of one length are told\n"
    "apart by the positions where other words\n"
    "cross their place.\n"
    "\n"
    "Look for words that cross at their first\n"
    "or last position, and for list words that\n"
    "begin or end with the same letter.\n",
};

// The tips for code 19 rest on rare letters in the list and on ambiguous crossings.
constexpr HelpPageText kTips19[] = {
    "Some puzzles have a title or a descriptive\n"
    "statement above the grid that hints at the\n"
    "kind of words.\n"
    "\n"
    "A good start, or a way out when stuck, is\n"
    "to place the letters that are rarest in the\n"
    "list (a single F, say).\n"
    "\n"
    "Beware of boxes where more than one letter\n"
    "makes words in both directions, and leave\n"
    "them until the other letter has been ruled\n"
    "out.\n",
};

// The third table with the same three keys as the description and instruction tables.
constexpr HelpTopicVariant kTips[] = {
    {"01", kTips01},
    {"02 04", kTipsFitIn},
    {"19", kTips19},
};

// ---- topics 5 to 9 -----------------------------------------------------------------------

// Clearing is done box by box here: Return only moves on.
constexpr auto kRestartText = JoinHelpText(shell::kRestartingOpening,
                                           "\n"
                                           "To clear single boxes instead, use the\n"
                                           "Spacebar on them, one at a time.\n");
// JoinHelpText runs at compile time, so the shared opening plus this program's paragraph about
// clearing with the Spacebar become a single page.
constexpr HelpPageText kRestartPages[] = {kRestartText.Page()};
// The empty key is this topic's only row, so the same page is shown whatever the current type code
// is.
constexpr HelpTopicVariant kRestart[] = {{"", kRestartPages}};
// Takes the shell's shared pages unchanged, again under a single empty key.
constexpr HelpTopicVariant kComplete[] = {{"", shell::kCompletingThePuzzlePages}};

// ---- topics 10 to 12 ---------------------------------------------------------------------

constexpr HelpPageText kGiveAnswer01[] = {
    "Press F7 or Alt-G to Give an Answer: the\n"
    "correct digits are placed for the\n"
    "highlighted square, filling in the digits\n"
    "of its groups in both directions, down and\n"
    "across.\n"
    "\n"
    "The highlight then moves to the first\n"
    "position of the next group.\n",
};

// Shared by codes 02 and 04. The text spells out that a crossing square gives both words and that
// the word list is updated for every word the move changes.
constexpr HelpPageText kGiveAnswerFitIn[] = {
    "Press F7 or Alt-G to Give an Answer: the\n"
    "correct word is placed for the highlighted\n"
    "square, and the word list is updated for\n"
    "every word this changes.\n"
    "\n"
    "On a square where two words cross, the\n"
    "correct words of both directions are given.\n"
    "\n"
    "The highlight then moves to the first\n"
    "position of the next word not yet\n"
    "completed, across or down.\n",
};

// For code 19 the F7 command gives a single letter, and the title changes with it, so this variant
// carries its own title in the table below.
constexpr HelpPageText kGiveCurrentLetter[] = {
    "Press F7 or Alt-G to place the correct\n"
    "letter into the highlighted box. A wrong\n"
    "letter that was there goes back to the\n"
    "available list.\n"
    "\n"
    "If the needed letter is not available, it\n"
    "must have been placed wrongly elsewhere:\n"
    "the program finds that placement, clears\n"
    "it and puts the letter into the\n"
    "highlighted box.\n"
    "\n"
    "The highlight then moves on to the next\n"
    "unfilled position.\n",
};

// The third field gives each variant its own title. The book's entry for this topic has an empty
// name, so the title shown comes from whichever variant is chosen.
constexpr HelpTopicVariant kTopic10[] = {
    {"01", kGiveAnswer01, "Giving an Answer"},
    {"02 04", kGiveAnswerFitIn, "Giving an Answer"},
    {"19", kGiveCurrentLetter, "Giving the Current Letter"},
};

// For code 01, F8 places one digit; the text notes that a correct entry looks unchanged, which
// makes the command usable as a check.
constexpr HelpPageText kAskNumber[] = {
    "Press F8 or Alt-A to place the correct\n"
    "number into the highlighted box, replacing\n"
    "any digit there.\n"
    "\n"
    "This can be used to check an entry: when\n"
    "it is correct, it looks as though nothing\n"
    "happened.\n",
};

// Two pages. The worked example with the four-letter word explains what counts as a match, and the
// second page gives the colours for across, down and both.
constexpr HelpPageText kWordMatches[] = {
    "Press F8 or Alt-A to look at the squares of\n"
    "the word through the highlighted box\n"
    "(through a crossing box: both words) and\n"
    "find the words of the list not yet placed\n"
    "that COULD go there.\n"
    "\n"
    "For a square in a four-letter word with an\n"
    "A in its second position, these are every\n"
    "four-letter word with an A in the second\n"
    "position. Those words are marked as\n"
    "matches.\n",

    "Matches are shown in the word list: words\n"
    "that fit the word going across in red,\n"
    "words that fit the word going down in\n"
    "yellow, and words that fit both in purple.\n"
    "\n"
    "Pressing F8 or Alt-A while matches are\n"
    "shown removes the marks.\n",
};

// For code 19, F8 works from the letter list rather than from the cursor, and the highlight jumps
// to wherever that letter is placed.
constexpr HelpPageText kGiveNextLetter[] = {
    "Press F8 or Alt-A to find the correct spot\n"
    "of the next letter of the letter list, the\n"
    "first one shown in white (not yet placed).\n"
    "\n"
    "If no unfilled correct spot is left for it,\n"
    "one of its correct spots holds a wrong\n"
    "letter: the program finds that spot,\n"
    "returns the wrong letter to the available\n"
    "list and places the correct one.\n"
    "\n"
    "The highlight moves to the box where the\n"
    "letter was placed. When every letter is\n"
    "used, there is no next letter to give.\n",
};

// Same pattern as the Give Answer table above: an empty name in the book, with a title for each
// variant.
constexpr HelpTopicVariant kTopic11[] = {
    {"01", kAskNumber, "Asking for a Number"},
    {"02 04", kWordMatches, "Asking for Word Matches"},
    {"19", kGiveNextLetter, "Giving the Next Letter"},
};

// The three Show Errors texts share their opening paragraphs; only the unit (digit or letter) and
// the closing condition differ, and code 19 is the one whose condition is every letter of the list
// being used.
constexpr HelpPageText kShowErrors01[] = {
    "Press F9 or Alt-E to Show Errors: every\n"
    "wrongly placed digit of the puzzle is shown\n"
    "in red, but it is not corrected.\n"
    "\n"
    "A digit shown in red stays red until it is\n"
    "changed, and is then shown normally, even\n"
    "if the change is wrong too. Only the errors\n"
    "present when the command is given are\n"
    "marked, not later ones.\n"
    "\n"
    "Once every box is filled, the wrong digits\n"
    "are shown in red after every key.\n",
};

// Identical to the code 01 text apart from "letter" in place of "digit".
constexpr HelpPageText kShowErrorsFitIn[] = {
    "Press F9 or Alt-E to Show Errors: every\n"
    "wrongly placed letter of the puzzle is\n"
    "shown in red, but it is not corrected.\n"
    "\n"
    "A letter shown in red stays red until it is\n"
    "changed, and is then shown normally, even\n"
    "if the change is wrong too. Only the errors\n"
    "present when the command is given are\n"
    "marked, not later ones.\n"
    "\n"
    "Once every box is filled, the wrong letters\n"
    "are shown in red after every key.\n",
};

// Differs from the other two only in the last paragraph: here the trigger is every letter of the
// list being used, not every box being filled.
constexpr HelpPageText kShowErrors19[] = {
    "Press F9 or Alt-E to Show Errors: every\n"
    "wrongly placed letter of the puzzle is\n"
    "shown in red, but it is not corrected.\n"
    "\n"
    "A letter shown in red stays red until it is\n"
    "changed, and is then shown normally, even\n"
    "if the change is wrong too. Only the errors\n"
    "present when the command is given are\n"
    "marked, not later ones.\n"
    "\n"
    "Once every letter of the list is used, the\n"
    "wrong letters are shown in red at once.\n",
};

// No third field here, because the book's entry for this topic already gives the name "Showing
// Errors" for all of its variants.
constexpr HelpTopicVariant kTopic12[] = {
    {"01", kShowErrors01},
    {"02 04", kShowErrorsFitIn},
    {"19", kShowErrors19},
};

// The position of each entry is its topic number counting from one: the shared help-with-help
// topic is 1, Puzzle Description is 2, and so on, matching the section headings above. The entries
// for topics 10 and 11 leave the name empty and take their titles from their variants.
constexpr shell::HelpBook kHelpBookD{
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
        {"", kTopic10},
        {"", kTopic11},
        {"Showing Errors", kTopic12},
        shell::kOptionMenuTopic,
        shell::kLeavingTheProgramTopic,
    }},
    .middlePage = shell::HelpMiddlePage::kDownThenUp,
    .fonts = shell::HelpFonts::kAllInFontB,
};

}  // namespace

// Returns a reference to a namespace-scope constant, so the reference stays valid for the whole
// run and can be stored, as the program description does.
const shell::HelpBook& HelpBookD() { return kHelpBookD; }

}  // namespace playrd
