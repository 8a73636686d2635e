/*
 * Holds the help book of the puzzle types 07, 13, 20, 21 and 22 as compile-time text and hands it
 * out through HelpBookE. Each topic's pages are arrays of HelpPageText, grouped into
 * HelpTopicVariant tables keyed by a string of type codes, so one entry can serve several types,
 * as "20 21" does. Passages shared between types are written once and stitched into pages with
 * JoinHelpText, whose Page() yields the page the tables store. The book's topic list mixes these
 * tables with topics taken from the shell's common help. Nothing is built or changed at run time:
 * HelpBookE only returns the one constant object.
 */
#include "playr-e/help/help_texts.h"

#include "shell/fonts/fonts.h"
#include "shell/help/help_common_texts.h"
#include "shell/help/help_window.h"

namespace playre {

namespace {

using shell::HelpPageText;
using shell::HelpTopicVariant;
using shell::JoinHelpText;

// ---- topic 2, Puzzle Description ---------------------------------------------------------

// Every puzzle is laid out this way, and its computer's words use all 58 letters.
constexpr HelpPageText kDescription07[] = {
    "In a Drop Lines puzzle, the object is to\n"
    "form words from the 58 letters spread over\n"
    "an 11 by 11 grid, and to use as many of the\n"
    "58 letters as possible.\n"
    "\n"
    "The puzzle shows the grid of 11 rows of 11\n"
    "boxes, a place to enter a word for each\n"
    "row, and a scoring column after the column\n"
    "of words. Each letter used in a word scores\n"
    "1 point, and 5 points are taken off for\n"
    "each line left without a word. The total\n"
    "of all points is shown at the bottom right\n"
    "of the puzzle box.\n"
    "\n"
    "After the second row, every other square\n"
    "holds a letter, with grey boxes forming\n"
    "blocks in some of the columns.\n",
};

// Type 13's description is a single page; like every page here, its lines are broken by hand with
// \n, so rewording a sentence means re-breaking the lines that follow it.
constexpr HelpPageText kDescription13[] = {
    "In a Nine Grid puzzle, the object is to\n"
    "fill in the missing numbers of a nine by\n"
    "nine grid with the digits 1 to 9.\n"
    "\n"
    "The grid holds nine 3 x 3 grids, separated\n"
    "by thicker white lines, called the number\n"
    "groups. Every digit from 1 to 9 stands once\n"
    "in each number group, once in each row and\n"
    "once in each column.\n"
    "\n"
    "The numbers in bright blue are the given\n"
    "numbers, and they stay as they are.\n",
};

// The two pair types differ only in their name and in synonyms against antonyms.
constexpr char kPairsDescriptionMiddle[] =
    "anagrammed: their letters are scrambled.\n"
    "\n"
    "The puzzle has a left and a right half,\n"
    "each with two columns of words. The words\n"
    "come in pairs that go together once they\n"
    "are unscrambled. For each pair, either the\n"
    "last letter of the first word or the first\n"
    "letter of the second word belongs in the\n"
    "space between the two columns.\n"
    "\n"
    "The letters placed in the middle form a\n";

// The Like Pairs page is three pieces read in order: its own opening, which stops mid-sentence
// after "which have been", the shared middle that begins "anagrammed:", and a closing that names
// synonyms. A change to kPairsDescriptionMiddle reaches types 20 and 21 alike, so its wording has
// to fit both openings and both closings.
constexpr auto kDescriptionText20 = JoinHelpText(
    "In a Like Pairs puzzle, the object is to\n"
    "find the synonyms, which have been\n",
    kPairsDescriptionMiddle,
    "word from top to bottom that is a synonym\n"
    "of the centre word of the other half.\n");
// Page() turns the joined text into the one page of the type 20 description, so this array has a
// single element.
constexpr HelpPageText kDescription20[] = {kDescriptionText20.Page()};

// Built as type 20's text is, differing only in the opening, where the type name and "antonyms"
// shift the line break, and in the closing's antonym.
constexpr auto kDescriptionText21 = JoinHelpText(
    "In an Opposite Pairs puzzle, the object is\n"
    "to find the antonyms, which have been\n",
    kPairsDescriptionMiddle,
    "word from top to bottom that is an antonym\n"
    "of the centre word of the other half.\n");
// Type 21's single description page, taken from the joined text as type 20's is.
constexpr HelpPageText kDescription21[] = {kDescriptionText21.Page()};

// The quotation is cut into as many as four rows.
constexpr HelpPageText kDescription22[] = {
    "In a Column Pick puzzle, the object is to\n"
    "find a sentence (or sentences) hidden in\n"
    "rows of letters.\n"
    "\n"
    "The puzzle shows 1 to 4 groups of letters,\n"
    "depending on the length of the quotation,\n"
    "each of 3 to 5 lines of letters, depending\n"
    "on the difficulty. For each column of\n"
    "letters of each group, choose the letter\n"
    "that forms the right word.\n"
    "\n"
    "The current position is the green\n"
    "highlighted box above the column of\n"
    "letters.\n",

    "Below the green box, a yellow box shows the\n"
    "letters available for the position.\n"
    "\n"
    "A chosen letter is shown in green above the\n"
    "column; the matching letter in the column\n"
    "below turns bright blue, and the column's\n"
    "other letters are then shown in black.\n"
    "\n"
    "The punctuation of the quotation is shown\n"
    "in the colour of the chosen letters. The\n"
    "words are separated by a column of blanks,\n"
    "and every position within a word is used.\n",
};

// Each variant pairs a type code with its pages. The pair types need separate description entries
// here because their texts differ, while the instructions, tips and give tables below key them
// together as "20 21".
constexpr HelpTopicVariant kDescription[] = {
    {"07", kDescription07}, {"13", kDescription13}, {"20", kDescription20},
    {"21", kDescription21}, {"22", kDescription22},
};

// ---- topic 3, Puzzle Instructions --------------------------------------------------------

// The program takes any letters that the line holds: it has no word list.
constexpr HelpPageText kInstructions07[] = {
    "Your words need not match the computer's\n"
    "solution: the choice of words is yours, and\n"
    "many lists of words reach the perfect score\n"
    "of 58 points (every letter used and a word\n"
    "on every line).\n"
    "\n"
    "Solving starts at the first letter of the\n"
    "first word. The first row is full of\n"
    "letters: form a word from them, taking the\n"
    "letters in any order.\n",

    "The letters your word uses stay on the\n"
    "line. The others drop to the next line,\n"
    "each into the square just below it, unless\n"
    "that square holds a grey block.\n"
    "\n"
    "The letters that dropped are the letters\n"
    "for the second word, again in any order.\n"
    "From then on, the letters used on a line\n"
    "stay, and all the others drop to the next\n"
    "line unless the square below holds a grey\n"
    "block or already holds a letter.\n",

    "Only the letters on a line can form its\n"
    "word, and no letter more often than it\n"
    "stands on the line. Each word is a single\n"
    "word of at least three letters; proper\n"
    "nouns and plurals are not allowed. The\n"
    "program does not look your words up, so\n"
    "keeping to real words is up to you.\n"
    "\n"
    "The letters of a line are red, and letters\n"
    "that dropped into it are yellow. Once the\n"
    "line is passed, the letters its word used\n"
    "are green, and the letters that were lost\n"
    "(not used and unable to drop) are dark\n"
    "grey.\n",

    "Each line scores 1 point for each letter of\n"
    "its word, and 5 points are taken off for a\n"
    "line without a word. Each line's score\n"
    "stands at its right, the total at the\n"
    "bottom right of the puzzle.\n"
    "\n"
    "Insert puts a space at the cursor and moves\n"
    "the letters from the cursor one place to\n"
    "the right.\n"
    "Delete deletes the highlighted letter and\n"
    "moves the letters after it to the left.\n"
    "Backspace deletes the letter to the left of\n"
    "the cursor.\n"
    "The Spacebar clears the highlighted letter\n"
    "and moves on one place.\n",

    "Left and Right move between the letter\n"
    "positions of the word, and past its ends on\n"
    "to the previous or the next line.\n"
    "Up and Down move one word up or down.\n"
    "Home goes to the beginning of the current\n"
    "word, End just past its last letter.\n"
    "Ctrl-Left and Shift-Tab go to the first\n"
    "position of the previous line.\n"
    "Ctrl-Right and Tab go to the first position\n"
    "of the next line.\n"
    "\n"
    "Typing a letter or a space in the last\n"
    "square also moves on to the next line.\n",

    "Return ends the word and moves on to the\n"
    "next line. You can never move on before a\n"
    "valid word stands on the current line,\n"
    "unless you drop the line with F9, because\n"
    "each line's letters depend on the line\n"
    "above it.\n"
    "\n"
    "Moving up a line erases the word of the\n"
    "line you leave, and the new current line\n"
    "is put back as it was when you first came\n"
    "to it, its word kept for editing.\n"
    "\n"
    "Leaving the last line with a word ends the\n"
    "game.\n",
};

// Three pages for Nine Grid, shown in array order: single-square and diagonal moves first, then
// the jump keys and digit entry, then given numbers, refused digits and completion.
constexpr HelpPageText kInstructions13[] = {
    "Move around the grid and enter a digit into\n"
    "each blank box.\n"
    "\n"
    "The arrow keys move one square. End moves\n"
    "one square diagonally down and to the left,\n"
    "Home diagonally up and to the left.\n"
    "Page-Up moves one square diagonally right\n"
    "and up, Page-Down right and down. These\n"
    "moves wrap around at the edges of the grid.\n"
    "Ctrl-Home and Ctrl-End go to the top left\n"
    "and the bottom right of the grid.\n",

    "Ctrl with an arrow key goes to the edge of\n"
    "the grid in that direction. Tab goes to the\n"
    "next blank square, Shift-Tab to the\n"
    "previous blank square.\n"
    "\n"
    "The highlighted box is the current square.\n"
    "Pressing a digit puts it there, replacing\n"
    "any digit you entered before. Insert,\n"
    "Delete or the Spacebar erase an entered\n"
    "number.\n",

    "The highlight can stand on a given (bright\n"
    "blue) number, but that number cannot be\n"
    "changed or erased.\n"
    "\n"
    "A digit already present in the row, the\n"
    "column or the number group is refused, with\n"
    "a brief reminder.\n"
    "\n"
    "A puzzle can have more than one correct\n"
    "solution, and any of them counts: a grid in\n"
    "which every square is filled is completed.\n",
};

// Backspace, the arrows, Home and End: the same in the pair types and Column Pick.
constexpr HelpPageText kLetterKeysPage =
    "Backspace erases the letter to the left of\n"
    "the cursor and moves there.\n"
    "Left and Right move one position.\n"
    "Up and Down move to the row above or below,\n"
    "keeping the column where the new row has a\n"
    "valid position there.\n"
    "Home and End go to the first or the last\n"
    "position of the current row.\n";

// A plain char array rather than a page: it reaches the help only through JoinHelpText, where it
// opens both the pair types' and Column Pick's jump page.
constexpr char kJumpKeys[] =
    "Ctrl-Home and Ctrl-End go to the beginning\n"
    "or the end of the puzzle.\n"
    "Ctrl-Left goes to the first position of the\n"
    "word before the current one, Ctrl-Right to\n"
    "the first position of the next word.\n";

// Only the pair types get this passage: kPairsJumpText includes it and kColumnPickJumpText leaves
// it out, so a line added here shows in types 20 and 21 alone.
constexpr char kColumnJumpKeys[] =
    "Ctrl-Up and Ctrl-Down go to the top or the\n"
    "bottom row of the column.\n";

// The closing piece of both joined jump pages, so its wording must hold for the pair types and
// Column Pick alike.
constexpr char kBlankSearchKeys[] =
    "Tab or Alt-Right goes to the next blank\n"
    "position (one that needs a letter and has\n"
    "none), Shift-Tab or Alt-Left back to the\n"
    "previous blank position.\n";

// The pair types' last instructions page: the jump keys, the column keys, then the blank search,
// in that order.
constexpr auto kPairsJumpText = JoinHelpText(kJumpKeys, kColumnJumpKeys, kBlankSearchKeys);
// Column Pick's counterpart, the same jump and blank-search passages without the Ctrl-Up and
// Ctrl-Down lines.
constexpr auto kColumnPickJumpText = JoinHelpText(kJumpKeys, kBlankSearchKeys);

// Five pages shared by types 20 and 21 through the "20 21" key below. The last two are
// kLetterKeysPage, which Column Pick also uses as its third page, and the joined jump page, so
// those passages read the same in every letter type.
constexpr HelpPageText kInstructionsPairs[] = {
    "The position is always within a word or\n"
    "between the two words of a pair, and it is\n"
    "shown by the highlighted box.\n"
    "\n"
    "Unscramble the letters shown below each\n"
    "word and enter them. The letters between\n"
    "the pairs can be entered at any time. Only\n"
    "available letters can be chosen.\n"
    "\n"
    "An entered letter is placed in the green\n"
    "box, and the position moves on to the next\n"
    "letter position. The word's available\n"
    "letters are shown in white, the used ones\n"
    "in black.\n",

    "Typing a new letter over an entered one\n"
    "replaces it, and the new letter must be\n"
    "available. The word's letters then show\n"
    "the new letter in black and the old one,\n"
    "available again, in white.\n"
    "\n"
    "When the puzzle is solved, every available\n"
    "letter is used exactly once.\n"
    "\n"
    "The Spacebar erases an entered letter and\n"
    "moves on.\n",

    "Insert and Delete act by position. Between\n"
    "a pair, they only erase the placed letter.\n"
    "\n"
    "Within a word, Insert puts a space at the\n"
    "cursor and pushes the following letters to\n"
    "the right; a letter pushed past the end of\n"
    "the word goes back to the available\n"
    "letters. Delete returns the current letter\n"
    "to the available letters and moves the\n"
    "following letters one position left.\n",

    kLetterKeysPage,
    kPairsJumpText.Page(),
};

// Column Pick's four pages: two of its own, then the letter-keys page shared with the pair types
// and the jump page without the column keys.
constexpr HelpPageText kInstructions22[] = {
    "The position always stays above the group\n"
    "of letters of a column, whatever row of\n"
    "the sentence it is in. The green box and\n"
    "the yellow box move together.\n"
    "\n"
    "Only available letters can be chosen. An\n"
    "entered letter is placed in the green box,\n"
    "and the position moves on to the next\n"
    "letter position.\n",

    "Typing a new letter over an entered one\n"
    "replaces it: the column shows the new\n"
    "letter in bright blue and the letters not\n"
    "chosen in black. There is one letter for\n"
    "each position.\n"
    "\n"
    "When the puzzle is solved, every position\n"
    "is used.\n"
    "\n"
    "The Spacebar, Insert or Delete erase an\n"
    "entered letter.\n",

    kLetterKeysPage,
    kColumnPickJumpText.Page(),
};

constexpr HelpTopicVariant kInstructions[] = {
    {"07", kInstructions07},
    {"13", kInstructions13},
    {"20 21", kInstructionsPairs},
    {"22", kInstructions22},
};

// ---- topic 4, Puzzle Solving Tips --------------------------------------------------------

constexpr HelpPageText kTips07[] = {
    "Enter a word on every line, to avoid the\n"
    "five-point penalty.\n"
    "\n"
    "Use the letters that cannot drop because a\n"
    "letter or a grey block stands below them.\n"
    "\n"
    "Look one or two lines ahead, and do not use\n"
    "up letters those lines need: all the\n"
    "vowels, for example, when the next line has\n"
    "few of them.\n"
    "\n"
    "Do not use a letter that a word below needs\n"
    "when it can drop if your word leaves it.\n",
};

// Type 13's tips fit on one page; the strike-out steps it lists follow the row, column and group
// rule given in its description.
constexpr HelpPageText kTips13[] = {
    "Solve one square at a time. For a blank\n"
    "square, list the digits its row still\n"
    "lacks, then strike those already in its\n"
    "column, then those in its number group.\n"
    "When one is left, it MUST be the number\n"
    "for the square.\n"
    "\n"
    "When two possibilities remain, try them in\n"
    "the other blanks of the same row, column\n"
    "and group, to show that one of them cannot\n"
    "go anywhere else.\n",
};

// Shared by types 20 and 21 through the "20 21" key, so its wording names neither synonyms nor
// antonyms.
constexpr HelpPageText kTipsPairs[] = {
    "The words come in pairs, so knowing one\n"
    "word helps to find its partner.\n"
    "\n"
    "Look for prefixes and suffixes, which the\n"
    "two words of a pair often share.\n"
    "\n"
    "The shorter words are easier to unscramble\n"
    "and get the solving started.\n"
    "\n"
    "The two words that read from top to bottom\n"
    "give the first or the last letter of a\n"
    "word of each pair.\n",
};

// Column Pick's single tips page, keyed "22" alone in kTips.
constexpr HelpPageText kTips22[] = {
    "Several words may fit a group and still be\n"
    "wrong. When you are stuck, or when the\n"
    "quotation makes no sense, check whether a\n"
    "finished word has another possible word\n"
    "that makes sense.\n"
    "\n"
    "Use the context of the sentence. Short\n"
    "words have fewer combinations and help to\n"
    "form the sentence.\n"
    "\n"
    "Look for prefixes and suffixes in the\n"
    "letter groups to find root words. The\n"
    "words get easier as the quotation takes\n"
    "shape.\n",
};

// Four variants serve five types: the pair types share one entry through the space-separated key
// "20 21".
constexpr HelpTopicVariant kTips[] = {
    {"07", kTips07},
    {"13", kTips13},
    {"20 21", kTipsPairs},
    {"22", kTips22},
};

// ---- topics 8 and 9 ----------------------------------------------------------------------

// Return leaves a Drop Lines word instead of clearing it: only the letters can be cleared.
constexpr auto kRestartText07 = JoinHelpText(shell::kRestartingOpening,
                                             "\n"
                                             "To clear a word instead, press the Spacebar\n"
                                             "on each of its letters, or Delete on its\n"
                                             "first letter until the word is gone. The\n"
                                             "Return key does not clear a word: it ends\n"
                                             "it and moves on to the next line.\n");
constexpr HelpPageText kRestart07[] = {kRestartText07.Page()};

// Drop Lines takes its own restart page; the second entry carries the shell's common restart
// pages.
constexpr HelpTopicVariant kRestart[] = {
    {"07", kRestart07},
    {"", shell::kRestartingPuzzlePages},
};

// Every puzzle is made from its computer's words, which use all 58 letters.
constexpr auto kCompleteText07 = JoinHelpText(shell::kCompletingOpening,
                                              "\n"
                                              "The computer fills each line from the top\n"
                                              "with the solution words the puzzle was made\n"
                                              "from, changing your words that do not\n"
                                              "match. The computer always scores 58, which\n"
                                              "is perfect; 54 or more is excellent.\n"
                                              "\n"
                                              "When the puzzle is completed, by you or by\n"
                                              "the computer, the computer's solution can\n"
                                              "be seen: Page-Up and Page-Down switch\n"
                                              "between your solution and the computer's.\n");
// Completion for type 07: the shell's common opening, then the Drop Lines paragraph. The score it
// promises follows LineScores07: one point per letter of each passed line's word, and no line
// scored -5.
constexpr HelpPageText kComplete07[] = {kCompleteText07.Page()};

// Laid out as kRestart is: Drop Lines first, then the shell's common completing pages.
constexpr HelpTopicVariant kComplete[] = {
    {"07", kComplete07},
    {"", shell::kCompletingThePuzzlePages},
};

// ---- topics 10 to 12 ---------------------------------------------------------------------

constexpr HelpPageText kGiveWords07[] = {
    "Press F7 or Alt-G to be given the words of\n"
    "the computer from line 1 down to the line\n"
    "just above the current line. As with\n"
    "Complete, your words on those lines are\n"
    "replaced by the computer's.\n"
    "\n"
    "The cursor stays on the current line, where\n"
    "you form a word from the letters now\n"
    "available; the word you typed there stays.\n"
    "On line 1 the command gives the word of\n"
    "line 1 and moves on to line 2.\n",
};

// Type 13's page for topic 10, titled in kTopic10.
constexpr HelpPageText kGiveGroup13[] = {
    "Press F7 or Alt-G to fill every square of\n"
    "the current number group. Digits already\n"
    "placed there are corrected, and the changes\n"
    "in the rest of the grid that correcting the\n"
    "group makes necessary are made too.\n",
};

// Shared by types 20 and 21; kTopic10 titles it as giving a word pair.
constexpr HelpPageText kGivePair[] = {
    "Press F7 or Alt-G to complete both words at\n"
    "the current location and the letter between\n"
    "them. The highlight then moves to the\n"
    "centre of the next word pair down.\n",
};

// Column Pick's page for topic 10, titled in kTopic10.
constexpr HelpPageText kGiveWord22[] = {
    "Press F7 or Alt-G to complete the current\n"
    "word correctly and move to the first\n"
    "position of the next word. If the letters\n"
    "you chose were right, only the move is\n"
    "seen.\n",
};

// Topic 10's title changes by type: each variant carries a third field with its title, while the
// book's entry for this topic has an empty name, as those of topics 11 and 12 do.
constexpr HelpTopicVariant kTopic10[] = {
    {"07", kGiveWords07, "Giving Words to Current"},
    {"13", kGiveGroup13, "Giving the Number Group"},
    {"20 21", kGivePair, "Giving a Word Pair"},
    {"22", kGiveWord22, "Giving the Current Word"},
};

// The refusal described here matches the test CouldBeGiven07 makes: MatchWordLetters runs the
// line's computer's word, trimmed, against the line as it stands and sets complete to false where
// a letter runs short. For example a word with two E on a line holding one E stops at the second
// E.
constexpr HelpPageText kGiveWord07[] = {
    "Press F8 or Alt-A to have the word that the\n"
    "computer used on the current line placed\n"
    "there. The line is then passed, and the\n"
    "cursor moves on to the next line.\n"
    "\n"
    "This is impossible when your own words\n"
    "above have made a letter of that word\n"
    "unavailable: a message then says so, and\n"
    "your word stays.\n",
};

// Type 13's page for topic 11, titled in kTopic11.
constexpr HelpPageText kGiveNumber13[] = {
    "Press F8 or Alt-A to place the correct\n"
    "digit in the highlighted square, replacing\n"
    "any digit there. The changes this forces in\n"
    "the row, the column or the number group are\n"
    "made too: the other copies of the digit\n"
    "there are erased.\n",
};

// The same page for the pair types and Column Pick.
constexpr HelpPageText kGiveLetter[] = {
    "Press F8 or Alt-A to complete the current\n"
    "letter correctly; the position then moves\n"
    "on to the next letter position. A wrong\n"
    "letter is changed, and a right one looks as\n"
    "though nothing happened.\n"
    "\n"
    "In a word pair, when every copy of the\n"
    "letter is in use, a copy in a wrong place\n"
    "of the same word is taken from there\n"
    "first. Between the pairs, the position\n"
    "stays where it is.\n",
};

// Three variants for topic 11; the key "20 21 22" lets kGiveLetter serve the pair types and Column
// Pick, so its word-pair paragraph must read as applying only to types 20 and 21.
constexpr HelpTopicVariant kTopic11[] = {
    {"07", kGiveWord07, "Giving Current Word"},
    {"13", kGiveNumber13, "Giving a Number"},
    {"20 21 22", kGiveLetter, "Giving the Current Letter"},
};

// F9 passes the line as PassLine07 does with an empty word: MatchWordLetters blanks nothing, and
// DropLeftoverLetters moves every square that is not a block or 0xB0 onto a blank or 0xB0 square
// below. LineScores07 scores such a line -5 once a later line is current, and PackSave07 writes -5
// in its count so ApplySave07 can tell the line was passed.
constexpr HelpPageText kDropLine07[] = {
    "Press F9 or Alt-E to drop the current line\n"
    "and move on to the next line. Its letters\n"
    "drop wherever the square below is empty.\n"
    "\n"
    "A dropped line scores -5, so use this only\n"
    "when you are really stuck: going back a\n"
    "line or two to form other words is better.\n"
    "\n"
    "A dropped line can later be revisited and\n"
    "given a word. Dropping line 11 ends the\n"
    "game.\n",
};

// Type 13's F9 page; kShowErrorsLetters below is the letter types' version, with an added sentence
// on errors shown by themselves once every square is filled.
constexpr HelpPageText kShowErrors13[] = {
    "Press F9 or Alt-E to Show Errors: every\n"
    "wrong number in the whole grid is shown in\n"
    "red, but it is not corrected.\n"
    "\n"
    "A number shown in red stays red until it is\n"
    "changed, and is then shown normally, even\n"
    "if the new number is wrong too.\n"
    "\n"
    "Only the errors present when the command is\n"
    "given are marked, not any made later.\n",
};

// The letter types also show their errors by themselves once every square is filled.
constexpr HelpPageText kShowErrorsLetters[] = {
    "Press F9 or Alt-E to Show Errors: every\n"
    "wrong letter in the whole puzzle is shown\n"
    "in red, but it is not corrected.\n"
    "\n"
    "A letter shown in red stays red until it is\n"
    "changed, and is then shown normally, even\n"
    "if the new letter is wrong too.\n"
    "\n"
    "Only the errors present when the command is\n"
    "given are marked, not any made later. When\n"
    "every square is filled but the puzzle is\n"
    "not right, the errors are shown this way\n"
    "by themselves.\n",
};

// One title serves types 13, 20, 21 and 22, while Drop Lines names F9 for the drop it performs.
constexpr HelpTopicVariant kTopic12[] = {
    {"07", kDropLine07, "Dropping the Current Line"},
    {"13", kShowErrors13, "Showing Errors"},
    {"20 21 22", kShowErrorsLetters, "Showing Errors"},
};

// The topics in list order; their positions match the numbers in the section headings above, 2 for
// the description through 10 to 12 for the per-type give and drop pages. Entries from shell are
// written once for all types, and the named ones carry the type-keyed tables of this file.
constexpr shell::HelpBook kHelpBookE{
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
        {"", kTopic12},
        shell::kOptionMenuTopic,
        shell::kLeavingTheProgramTopic,
    }},
    .middlePage = shell::HelpMiddlePage::kDownThenUp,
    .fonts = shell::HelpFonts::kEntriesInCurrentFont,
};

}  // namespace

// Returns a reference to the one namespace-scope constant, so the book lives for the whole program
// and every caller sees the same object.
const shell::HelpBook& HelpBookE() { return kHelpBookE; }

}  // namespace playre
