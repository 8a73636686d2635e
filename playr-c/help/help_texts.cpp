/*
 * Holds the help text for three puzzle types and assembles it into one help book that HelpBookC
 * hands to the shell. Each HelpPageText array is one topic's pages, one element per page; adjacent
 * string literals join into a single page, and "\n" ends each screen line. HelpTopicVariant tables
 * pair a key string such as "16", "08" or "05 24" with those pages, so one topic can show
 * different text per puzzle type. kHelpBookC puts fourteen topics in a fixed order, mixing these
 * tables with shared topics from the shell.
 */
#include "playr-c/help/help_texts.h"

#include "shell/fonts/fonts.h"
#include "shell/help/help_common_texts.h"
#include "shell/help/help_window.h"

namespace playrc {

namespace {

using shell::HelpPageText;
using shell::HelpTopicVariant;
using shell::JoinHelpText;

// ---- topic 2, Puzzle Description ---------------------------------------------------------

constexpr HelpPageText kDescription16[] = {
    "In a Clue Sentence puzzle, you work out the\n"
    "words of the word list from their clues,\n"
    "and a sentence made of letters from them.\n"
    "\n"
    "The solution is composed of words, excluding\n"
    "all punctuation, and the letters in each of\n"
    "the words are numbered sequentially. These\n"
    "numbers correspond to the letters in the \n"
    "word list.\n"
    "\n"
    "Some letters in the solution are used in two\n"
    "or more positions in the word list, but each\n"
    "letter in a word only matches one letter in\n"
    "the solution.\n",
};

// The Clue Quotation description is a single page. Unlike the Clue Sentence text above, it states
// that hyphens are kept in the solution.
constexpr HelpPageText kDescription08[] = {
    "In a Clue Quotation puzzle, you work out\n"
    "the words of the word list from their\n"
    "clues, and a group of sentences made of\n"
    "letters from the words.\n"
    "\n"
    "The solution is composed of words, excluding\n"
    "all punctuation except hyphens, and each of\n"
    "the letters in the words corresponds to only\n"
    "one letter contain in the answer words in\n"
    "the word list.\n",
};

// Lone Tiles is described on two pages. The first gives the grid and its adjacency rule, and the
// second explains how a turn is scored and the bonus for emptying the draw.
constexpr HelpPageText kDescription05[] = {
    "In a Lone Tiles puzzle, you form words with\n"
    "the letters of the letter list and place\n"
    "them into the grid. There is no one correct\n"
    "solution: the words and where they go are\n"
    "your choice.\n"
    "\n"
    "Each square in the grid has a point value\n"
    "assigned, and your score is the total of all\n"
    "the squares used to form words. Words may be\n"
    "formed either across (from left to right),\n"
    "or down (from top to bottom). Any letters\n"
    "which are placed adjacent to others must be\n"
    "part of a word in the direction they touch.\n",

    "The object is the highest score you can get\n"
    "by placing your words with care. The\n"
    "program does the scoring and shows it after\n"
    "each turn.\n"
    "\n"
    "The point value for the square used is added\n"
    "once for each word formed either across or\n"
    "down, plus additional points for letters\n"
    "placed on previous turns that are adjacent\n"
    "to letters placed during your current turn.\n"
    "Using all seven letters in one turn awards\n"
    "a bonus of 25 additional points on the turn.\n"
    "Near the end, a turn that uses every letter\n"
    "of a shorter draw earns it too.\n",
};

// Topic 2's variants. The "05 24" key carries two codes in one entry, and that entry supplies the
// Lone Tiles pages; the same key is used again in each later table.
constexpr HelpTopicVariant kDescription[] = {
    {"16", kDescription16},
    {"08", kDescription08},
    {"05 24", kDescription05},
};

// ---- topic 3, Puzzle Instructions --------------------------------------------------------

// The navigation page: page 3 of Clue Sentence, page 4 of Clue Quotation.
constexpr HelpPageText kNavigation =
    "You can work in either area with every\n"
    "option of the menu, and with these keys:\n"
    "\n"
    "Cursor (arrow) keys to move to the adjacent\n"
    "letters above and below, or to the left and\n"
    "right of the current (highlighted) spot. If\n"
    "you use these keys in conjunction with the\n"
    "Control key, you can move to the furthest\n"
    "place in the direction of the arrow used.\n"
    "Tab and Shift-Tab move you to the next blank\n"
    "before or after the current word. Control-\n"
    "Home and Control-End move you to the first\n"
    "and last words in the puzzle, respectively.\n";

// Four pages for Clue Sentence. The third element is the shared kNavigation pointer rather than a
// literal, so any edit to that text shows up in both word-list puzzles.
constexpr HelpPageText kInstructions16[] = {
    "Work out the words of the word list and the\n"
    "sentence in the lower part of the screen.\n"
    "The words can come from the clues at their\n"
    "left, or from the sentence below them.\n"
    "\n"
    "You can work in either area. You can\n"
    "switch back and forth between the two areas\n"
    "by using the Page-Up and Page-Down keys, \n"
    "either of which will switch from one area\n"
    "to the other.\n"
    "When you switch areas, you go to the letter\n"
    "position matching the area you were in.\n",

    "When you first start solving the puzzle, \n"
    "you are positioned at the first letter in\n"
    "the first word in the word list. \n"
    "The highlighted square has a number below\n"
    "it, which matches a\n"
    "number in the solution. There may be more \n"
    "positions matching this number within the \n"
    "word list, but there will be only one match\n"
    "within the solution.\n"
    "Each of the various positions using the same\n"
    "number will contain the same letter at all\n"
    "times, and entering a letter will place it \n"
    "in all the matching positions immediately.\n",

    kNavigation,

    "At any time, you may enter a letter and it\n"
    "will appear in all the matching positions at\n"
    "the same time. To place a letter where one\n"
    "already exists, simply type the new letter\n"
    "and they will all change to the new letter.\n"
    "\n"
    "You can also enter a space or press either\n"
    "the Insert or Delete keys, any of which will\n"
    "erase that position and leave all matching \n"
    "positions blank. The highlighted box will\n"
    "move to the next blank position if you use\n"
    "the Spacebar, and stay in the current place\n"
    "if you use Insert or Delete.\n"
    "The Backspace key erases the position to the\n"
    "left of the highlight and also moves there.\n",
};

// Five pages for Clue Quotation. There is an extra second page on scrolling the clue list, which
// is why kNavigation moves to the fourth position here.
constexpr HelpPageText kInstructions08[] = {
    "Work out the words of the list at the top of\n"
    "the screen and the group of sentences below\n"
    "it. Words can come from their clues or from\n"
    "the solution sentences.\n"
    "\n"
    "You can work in either area, switching back\n"
    "and forth between the two areas by using the\n"
    "Page-Up and Page-Down keys, either of which\n"
    "will change from one area to the other.\n"
    "When you switch areas, the highlight moves\n"
    "to the matching position in the other area,\n"
    "and sometimes must change the clue listing.\n",

    "Not all clues can be shown simultaneously.\n"
    "The Control-Page-Up and Control-Page-Down\n"
    "key combinations are used to view other\n"
    "clues. \n"
    "Control-Home and Control-End change the clue\n"
    "display either by displaying the first clue \n"
    "at the top or the last clue at the bottom,\n"
    "respectively. These keys only perform this\n"
    "function if you are currently in the upper\n"
    "area.\n"
    "When you first start solving the puzzle, \n"
    "you are positioned at the first letter in\n"
    "the first word in the word list. \n",

    "Every letter in the word list is matched by\n"
    "one letter in\n"
    "the solution sentences. There will be only\n"
    "one matching position within the solution\n"
    "and the word list.\n"
    "Regardless of whether the upper or lower\n"
    "position is highlighted, entering a letter\n"
    "will cause that letter to be placed in both\n"
    "positions. If in the lower area, the letter\n"
    "matching in the word list may not be shown,\n"
    "due to the fact that not all clues are able\n"
    "to be displayed at one time, and the letter\n"
    "entered may match a letter in a word that is\n"
    "not visible at the time.\n",

    kNavigation,

    "At any time, you may enter a letter and it\n"
    "will be placed accordingly in both areas at\n"
    "the same time. To place a letter where one\n"
    "already exists, simply type the new letter\n"
    "and it will change to the new letter.\n"
    "\n"
    "You can also enter a space or press either\n"
    "the Insert or Delete keys, any of which will\n"
    "erase that position and leave the matching \n"
    "position blank. The highlighted box will\n"
    "move to the next blank position if you use\n"
    "the Spacebar, and stay in the current place\n"
    "if you use Insert or Delete.\n"
    "The Backspace key erases the position to the\n"
    "left of the highlight and also moves there.\n",
};

// Eight pages for Lone Tiles, in this order: screen layout, the draw and shaded squares, the
// starting square, placement rules, word rules, movement keys, accepting or erasing a turn, and
// red draw letters and the end of the game.
constexpr HelpPageText kInstructions05[] = {
    "The screen of a Lone Tiles puzzle has four\n"
    "parts. The box at the upper left holds the\n"
    "whole letter list of the game. The smaller\n"
    "box under it shows your total score and\n"
    "your draw. The large red box at the lower\n"
    "left lists the words formed on each turn.\n"
    "The right side of the screen holds the\n"
    "puzzle grid.\n",

    "You always have seven letters in your draw,\n"
    "until you run out of letters in the letter\n"
    "list. Filling the draw back up to seven\n"
    "occurs at the end of each turn, and letters\n"
    "are taken from the letter list in sequential\n"
    "order.\n"
    "\n"
    "Some boxes in the puzzle will be shaded gray\n"
    "and are not available to place letters in,\n"
    "and words cannot be placed in a manner that\n"
    "requires you to skip over a shaded box to\n"
    "form a word by connecting with letters on\n"
    "the other side of the shaded box.\n",

    "There is one special square, shaded pink, \n"
    "and that is the starting square. When you\n"
    "first start the puzzle, that will be the\n"
    "highlighted square. \n"
    "Your first word must use this square, and\n"
    "either the first or last letter of the first\n"
    "word must be placed in the starting square.\n"
    "In addition, your first word must be at \n"
    "least two letters long. \n",

    "Any letters in a draw which are not used on\n"
    "a turn remain in the draw list, and letters\n"
    "from the letter list are added to provide\n"
    "you with your next draw.\n"
    "All letters placed during a turn must either\n"
    "be in the same row or in the same column,\n"
    "and all must be part of a formed word.\n"
    "\n"
    "You may add letters before, after or around\n"
    "the words already in the grid, or use the\n"
    "letters already there in your new words.\n",

    "You may form only complete words, and at the\n"
    "end of each turn ALL the letters placed must\n"
    "be adjacent to at least one other letter and\n"
    "ALL adjacent letters must be part of words.\n"
    "Words formed cannot be proper nouns, names,\n"
    "or contractions. At the end of the puzzle,\n"
    "the same word cannot appear twice in the\n"
    "puzzle.\n"
    "The program has no dictionary: keeping to\n"
    "these rules is up to you.\n"
    "\n"
    "Move the highlighted box with the cursor\n"
    "keys, and type a letter from your draw to\n"
    "place it there.\n",

    "Other keys to move the highlighted box are\n"
    "the Home and End keys, which move to the \n"
    "beginning or end of the line; Control-Home\n"
    "and Control-End move to top left or bottom\n"
    "right of the puzzle; Control-Up and Control-\n"
    "Down move to the top and bottom row in the\n"
    "same column; and Control-Left and Control-\n"
    "Right move to the first column of the line\n"
    "above or below, respectively.\n"
    "\n"
    "When you have placed all the\n"
    "letters for the turn, press the Return key\n"
    "to let the program know you have finished.\n"
    "Your placement will be checked, your score\n"
    "computed, and the word will be displayed.\n",

    "Once the turn is accepted, its\n"
    "letters become permanently placed and cannot\n"
    "be changed on a later turn. If the placement\n"
    "is not correct (for example, not in the same\n"
    "row or column) the letters placed during the\n"
    "turn will be erased and you start the turn\n"
    "over with the same draw.\n"
    "\n"
    "Before you press Return to end the\n"
    "turn, you may erase any letter placed during\n"
    "the turn by pressing the Spacebar or Delete\n"
    "key while it is highlighted. It will then be\n"
    "available in the draw again, and shown in\n"
    "blue. \n",

    "Red letters in the draw indicate letters you\n"
    "have placed during the current turn, and the\n"
    "program will not allow you to re-use these\n"
    "letters. \n"
    "If a letter placed during your current turn\n"
    "is in the highlighted box, you can enter a\n"
    "different letter (if available) from the \n"
    "draw and the previous letter will be made\n"
    "available and the new letter placed.\n"
    "The puzzle is considered complete if all the\n"
    "draw letters are used and no more are in the\n"
    "letter list, or when all the turns have been\n"
    "used. There are 15 turns available in the\n"
    "standard 9 x 9 puzzle, more on larger ones.\n",
};

// Topic 3's variants use the same three keys as kDescription, with each key mapped to its own
// instruction array.
constexpr HelpTopicVariant kInstructions[] = {
    {"16", kInstructions16},
    {"08", kInstructions08},
    {"05 24", kInstructions05},
};

// ---- topic 4, Puzzle Solving Tips --------------------------------------------------------

constexpr HelpPageText kTips16[] = {
    "Enter the words you find from the clues:\n"
    "each one fills in its letters everywhere\n"
    "they are linked, which helps with other\n"
    "words.\n"
    "\n"
    "The words you enter also fill in the\n"
    "solution sentence, where you may recognise\n"
    "further words.\n"
    "\n"
    "Look for small words, common groups of\n"
    "letters and patterns, for example a missing\n"
    "letter between I and G at the end of a word.\n",
};

// The single Clue Quotation tips page. Its last paragraph matches kTips16 word for word, so a
// change to that advice needs to be made in both arrays.
constexpr HelpPageText kTips08[] = {
    "Enter the words you find from the clues:\n"
    "each one fills in its letters in the\n"
    "quotation, which helps with other words.\n"
    "\n"
    "The words you enter also fill in the\n"
    "solution sentences, where you may recognise\n"
    "further words.\n"
    "\n"
    "Look for small words, common groups of\n"
    "letters and patterns, for example a missing\n"
    "letter between I and G at the end of a word.\n",
};

// Two pages of Lone Tiles tips. The first covers how placements earn points, and the second covers
// looking ahead in the letter list, the cost of scratching, and the bonus for using every letter.
constexpr HelpPageText kTips05[] = {
    "Look for squares with high point values.\n"
    "\n"
    "Letters placed before or after a word that\n"
    "is already in the grid score every letter of\n"
    "that word again.\n"
    "\n"
    "Words placed beside existing words score the\n"
    "placed word and every word formed with it.\n",

    "Look ahead in the letter list to see which\n"
    "letters are coming. Avoid scratching the\n"
    "draw: fewer letters placed means fewer\n"
    "points.\n"
    "\n"
    "Keep in mind that if you are able to use ALL\n"
    "the letters from the draw list before your\n"
    "turns run out, you get a 50 point bonus.\n"
    "\n"
    "After the end, study the computer's solution\n"
    "to see how it placed its words.\n",
};

// Topic 4's variants, keyed the same way as topics 2 and 3.
constexpr HelpTopicVariant kTips[] = {
    {"16", kTips16},
    {"08", kTips08},
    {"05 24", kTips05},
};

// ---- topics 5 to 9 -----------------------------------------------------------------------

// Topic 6 is worded for this program, not taken from the common page.
constexpr HelpPageText kNewPuzzlePages[] = {
    "Press F3 or Alt-L to load a new puzzle of \n"
    "the same type. A full-screen list shows the\n"
    "puzzles of this type, saved ones included.\n"
    "The list of puzzles is displayed in order of\n"
    "difficulty, with saved puzzles first.\n"
    "\n"
    "Move the highlight with the arrow keys and\n"
    "press Return: the puzzle loads at once.\n"
    "The puzzle in progress is not saved.\n",
};

// JoinHelpText is evaluated at compile time. It appends this program's paragraph about clearing
// single letters to the restart opening shared from the shell.
constexpr auto kRestartText = JoinHelpText(shell::kRestartingOpening,
                                           "\n"
                                           "To clear letters one at a time instead, use\n"
                                           "the Spacebar or the Delete key on them.\n");
// kRestartText is its own named constant so that its Page() can be taken inside this constant
// array initializer.
constexpr HelpPageText kRestartPages[] = {kRestartText.Page()};

// The Lone Tiles page for topic 9. It covers both ways a game ends and the Page-Up/Page-Down
// toggle between the two solutions.
constexpr HelpPageText kComplete05[] = {
    "The puzzle completes normally if you use all\n"
    "the allowed turns or place all the letters\n"
    "in the draw and no more are available in the\n"
    "letter list.\n"
    "You can also use the F6 key or Alt-C key\n"
    "to end the game at once; letters placed on\n"
    "the unfinished turn do not count. Either\n"
    "way, you then see the computer's solution,\n"
    "score and\n"
    "word list. Pressing Page-Up or Page-Down, \n"
    "you can toggle between our solution and your\n"
    "solution as many times as you like.\n",
};

// Topic 6 has one variant only, with an empty key, and that variant carries the program's own
// wording.
constexpr HelpTopicVariant kNewPuzzle[] = {{"", kNewPuzzlePages}};
// Topic 8 also has a single variant with an empty key. Its one page is the joined restart text.
constexpr HelpTopicVariant kRestart[] = {{"", kRestartPages}};
// The "05 24" entry comes first and the empty-key entry comes last. The empty-key entry holds the
// shell's common completing pages.
constexpr HelpTopicVariant kComplete[] = {
    {"05 24", kComplete05},
    {"", shell::kCompletingThePuzzlePages},
};

// ---- topics 10 to 12 ---------------------------------------------------------------------

constexpr HelpPageText kAskWord16[] = {
    "At any position, in either area, there is\n"
    "one matching location in the solution, and\n"
    "it is part of a word.\n"
    "\n"
    "Use Alt-G or F7 to Ask for a Word and that\n"
    "word will be filled in for you, making any\n"
    "corrections required and automatically\n"
    "placing the correct letter in any matching\n"
    "boxes in the word list.\n",
};

// The Clue Quotation version of "Ask for a Word" differs from kAskWord16 in saying the fill-in
// reaches the other area of the puzzle.
constexpr HelpPageText kAskWord08[] = {
    "The highlighted position is always part of\n"
    "a word.\n"
    "\n"
    "Use Alt-G or F7 to Ask for a Word and that\n"
    "word will be filled in for you, making any\n"
    "corrections required and automatically\n"
    "placing the correct letter in the matching\n"
    "positions in the other area of the puzzle.\n",
};

// Lone Tiles puts Scratch Draw Letters on the same F7/Alt-G key that the word-list puzzles use for
// Ask for a Word, so it sits in the same topic slot.
constexpr HelpPageText kScratch05[] = {
    "Press F7 or Alt-G to Scratch Draw Letters,\n"
    "and the seven you have in the draw will be\n"
    "discarded, and new ones from the letter list\n"
    "will be used to re-fill the draw.\n"
    "Letters placed on this turn go back to the\n"
    "draw first and are discarded with it.\n"
    "\n"
    "Scratching is best avoided: with fewer\n"
    "letters left to place, a high score is\n"
    "harder to reach.\n",
};

// At book level topic 10 has an empty title. Each variant supplies its own title as a third field,
// because the feature behind the key differs by puzzle type.
constexpr HelpTopicVariant kTopic10[] = {
    {"16", kAskWord16, "Asking for a Word"},
    {"08", kAskWord08, "Asking for a Word"},
    {"05 24", kScratch05, "Scratching the Draw Letters"},
};

// Clue Sentence and Clue Quotation share this Give a Letter page through the "16 08" key in
// kTopic11.
constexpr HelpPageText kGiveLetter[] = {
    "Press F8 or Alt-A to Give a Letter. At the\n"
    "currently highlighted box in the puzzle, the\n"
    "correct letter will be placed, changing the\n"
    "letter previously there, if any.\n"
    "\n"
    "This is also a way to check a letter: when\n"
    "it was right, nothing seems to change.\n",
};

// F8/Alt-A anagrams the draw in Lone Tiles. The page notes that this works only before any letter
// is placed on the turn.
constexpr HelpPageText kAnagram05[] = {
    "Pressing F8 or Alt-A will cause the letters\n"
    "in the draw to be anagrammed. Re-arranging\n"
    "them in a new order may suggest words.\n"
    "This option is only available if you haven't\n"
    "yet placed any letters on the current turn.\n",
};

// Topic 11 has two variants: one entry covering both word-list puzzles, and one for Lone Tiles.
// Each carries its own title.
constexpr HelpTopicVariant kTopic11[] = {
    {"16 08", kGiveLetter, "Giving a Letter"},
    {"05 24", kAnagram05, "Anagram the Draw Letters"},
};

// This is a plain char array, not a HelpPageText. That lets it serve both as a page by itself and
// as the first part passed to JoinHelpText below.
constexpr char kShowErrorsText[] =
    "Press F9 or Alt-E to Show Errors, and the\n"
    "computer will display in red any incorrect\n"
    "letters in the entire puzzle, but will not\n"
    "correct the errors for you.\n"
    "Identified errors will be shown in red until\n"
    "the letter is changed, and then be displayed\n"
    "normally, even if the newly entered letter \n"
    "is also in error. \n"
    "This option only marks the errors found at\n"
    "the time you select it, not any other error\n"
    "that may be entered afterward.\n";

// The Clue Sentence Show Errors topic is the base text alone, on one page.
constexpr HelpPageText kShowErrors16[] = {kShowErrorsText};

// Clue Quotation adds a paragraph on how red marks in the word list are cleared when the visible
// clues scroll.
constexpr auto kShowErrorsText08 = JoinHelpText(kShowErrorsText,
                                                "\n"
                                                "In the word list, letters will only be shown\n"
                                                "in red until the word is changed or until \n"
                                                "the displayed words change due to movement\n"
                                                "past either end of the clue display.\n");
// This takes Page() from the joined constant in the same way as kRestartPages.
constexpr HelpPageText kShowErrors08[] = {kShowErrorsText08.Page()};

// Lone Tiles binds F9/Alt-E to erasing the whole current turn. The page also repeats the blue/red
// meaning of the draw letters.
constexpr HelpPageText kErase05[] = {
    "Press F9 or Alt-E to Erase the Current Entry\n"
    "and all letters placed during your current\n"
    "turn will disappear and be available again\n"
    "in the draw.\n"
    "\n"
    "Letters in blue in the draw are available;\n"
    "red ones are placed on this turn.\n"
    "\n"
    "Remember that pressing Return will make all\n"
    "placements permanent and ends the turn, and\n"
    "use the F9 option if you want to re-start \n"
    "the current turn.\n",
};

// Topic 12's variants, keyed as in topic 10, with a title per variant.
constexpr HelpTopicVariant kTopic12[] = {
    {"16", kShowErrors16, "Showing Errors"},
    {"08", kShowErrors08, "Showing Errors"},
    {"05 24", kErase05, "Erasing the Current Entry"},
};

// The topic order fixes the numbering that the section comments in this file use: help with help
// is 1, the puzzle topics are 2 to 4, topics 5 to 12 follow, and the option menu and leaving the
// program are 13 and 14. Shell-provided topics are mixed in with local ones.
constexpr shell::HelpBook kHelpBookC{
    .topics = {{
        shell::kHelpWithHelpTopic,
        {"Puzzle Description", kDescription},
        {"Puzzle Instructions", kInstructions},
        {"Puzzle Solving Tips", kTips},
        shell::kSavingPuzzlesTopic,
        {"Selecting a New Puzzle", kNewPuzzle},
        shell::kSelectingNewPuzzleTypeTopic,
        {"Re-Starting a Puzzle", kRestart},
        {"Completing the Puzzle", kComplete},
        {"", kTopic10},
        {"", kTopic11},
        {"", kTopic12},
        shell::kOptionMenuTopic,
        shell::kLeavingTheProgramTopic,
    }},
    .middlePage = shell::HelpMiddlePage::kDownThenUp,
    .fonts = shell::HelpFonts::kEntriesInCurrentFont,
};

}  // namespace

// The help book is a namespace-scope constant with static storage, so the returned reference stays
// valid for the whole run of the program.
const shell::HelpBook& HelpBookC() { return kHelpBookC; }

}  // namespace playrc
