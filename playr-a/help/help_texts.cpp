/*
 * Holds the program's help text as compile-time tables. Each page is one string literal with its
 * lines broken by hand, pages are grouped into arrays, and each topic pairs those arrays with the
 * puzzle-type codes they are written for. Per-type topics have one variant per code, or one
 * variant whose code string lists several blank-separated codes that share the same pages. Topics
 * whose text is the same for every type carry a single variant with an empty code, and some reuse
 * pages or whole topics that the shell defines. Everything is gathered into one HelpBook constant
 * in topic order, and HelpBookA returns it by reference.
 */
#include "playr-a/help/help_texts.h"

#include "shell/fonts/fonts.h"
#include "shell/help/help_common_texts.h"
#include "shell/help/help_window.h"

namespace playra {

namespace {

using shell::HelpPageText;
using shell::HelpTopicVariant;

// ---- topic 2, Puzzle Description ---------------------------------------------------------

constexpr HelpPageText kDescription03[] = {
    "In a Falling Phrase puzzle, the object is to\n"
    "spell out one or more sentences.\n"
    "\n"
    "The upper half of the puzzle is made of\n"
    "empty boxes, with white spaces at the ends\n"
    "of the words. The lower half holds the\n"
    "letters to be used, in alphabetical order,\n"
    "under the columns where they belong.\n"
    "\n"
    "Punctuation has been removed from the words,\n"
    "and no numbers appear within the sentences.\n",
};

// Coded Items description, for code 09. Unlike the Falling Phrase page, it says punctuation is
// shown in place. It also adds that an item may span several words and that one cipher covers all
// items.
constexpr HelpPageText kDescription09[] = {
    "A Coded Items puzzle is a group of related\n"
    "words, encoded with a letter-substitution\n"
    "cipher: each letter has been replaced by\n"
    "another letter. Some items are made of more\n"
    "than one word.\n"
    "\n"
    "All punctuation is shown in its place, and\n"
    "a space between groups of letters marks the\n"
    "end of a word. No numbers are used.\n"
    "\n"
    "The same substitution cipher is used for all\n"
    "the words in the puzzle.\n",
};

// Cipher Quote description, for code 10. It explains the same substitution cipher as code 09 but
// speaks of sentences in their correct order rather than a group of related items.
constexpr HelpPageText kDescription10[] = {
    "A Cipher Quote puzzle is one or more\n"
    "sentences encoded with a letter-substitution\n"
    "cipher: each letter of the text has been\n"
    "replaced by another letter.\n"
    "\n"
    "The words are in their correct order, and\n"
    "all punctuation is shown in its place. A\n"
    "space between groups of letters marks the\n"
    "end of a word. No numbers appear within the\n"
    "sentences.\n",
};

// Letter Quotient, code 11. This is the first of four near-identical arithmetic descriptions (11,
// 29, 30, 31). They differ only in the operation named and, for 30 and 31, in speaking of three
// problems. A change to the shared wording has to be made in all four arrays.
constexpr HelpPageText kDescription11[] = {
    "In a Letter Quotient puzzle, each letter\n"
    "stands for a digit between\n"
    "zero and nine. The word(s) will be displayed\n"
    "in numerical order according to the digit\n"
    "each letter replaces.\n"
    "\n"
    "The puzzle is a long division problem,\n"
    "coded in this way. Each letter has\n"
    "only one correct number, and vice versa, and\n"
    "the same letter is substituted for the same\n"
    "number throughout the entire puzzle.\n"
    "\n"
    "The letters of the problem are shown in red\n"
    "or blue, and they turn green when numbers\n"
    "are substituted for them.\n",
};

// Letter Product, code 29. The text matches code 11 except that multiplication takes the place of
// long division.
constexpr HelpPageText kDescription29[] = {
    "In a Letter Product puzzle, each letter\n"
    "stands for a digit between\n"
    "zero and nine. The word(s) will be displayed\n"
    "in numerical order according to the digit\n"
    "each letter replaces.\n"
    "\n"
    "The puzzle is a multiplication problem,\n"
    "coded in this way. Each letter has\n"
    "only one correct number, and vice versa, and\n"
    "the same letter is substituted for the same\n"
    "number throughout the entire puzzle.\n"
    "\n"
    "The letters of the problem are shown in red\n"
    "or blue, and they turn green when numbers\n"
    "are substituted for them.\n",
};

// Letter Sum, code 30. It describes three addition problems, so its last paragraph says problems
// where codes 11 and 29 say problem.
constexpr HelpPageText kDescription30[] = {
    "In a Letter Sum puzzle, each letter\n"
    "stands for a digit between\n"
    "zero and nine. The word(s) will be displayed\n"
    "in numerical order according to the digit\n"
    "each letter replaces.\n"
    "\n"
    "The puzzle is three addition problems,\n"
    "coded in this way. Each letter has\n"
    "only one correct number, and vice versa, and\n"
    "the same letter is substituted for the same\n"
    "number throughout the entire puzzle.\n"
    "\n"
    "The letters of the problems are shown in\n"
    "red or blue, and they turn green when\n"
    "numbers are substituted for them.\n",
};

// Letter Difference, code 31. It mirrors code 30 word for word, with subtraction in place of
// addition.
constexpr HelpPageText kDescription31[] = {
    "In a Letter Difference puzzle, each letter\n"
    "stands for a digit between\n"
    "zero and nine. The word(s) will be displayed\n"
    "in numerical order according to the digit\n"
    "each letter replaces.\n"
    "\n"
    "The puzzle is three subtraction problems,\n"
    "coded in this way. Each letter has\n"
    "only one correct number, and vice versa, and\n"
    "the same letter is substituted for the same\n"
    "number throughout the entire puzzle.\n"
    "\n"
    "The letters of the problems are shown in\n"
    "red or blue, and they turn green when\n"
    "numbers are substituted for them.\n",
};

// Clue Digits, code 18, is the only two-page description. Its digits run from one to the number of
// letters rather than zero to nine. Its second page lists the words and symbols the clues may use
// for each operation and comparison.
constexpr HelpPageText kDescription18[] = {
    "In a Clue Digits puzzle, each letter stands\n"
    "for a digit from one up to the number of\n"
    "letters in the puzzle. Each letter has only\n"
    "one correct number, and each number has\n"
    "only one correct letter.\n"
    "\n"
    "A series of clues is given, written as\n"
    "equations, as sentences, or both. Use logic\n"
    "with the clues to work out the number of\n"
    "each letter.\n",

    "The clues are written this way:\n"
    "\n"
    "Addition may be referenced by a plus sign,\n"
    "or the words sum, total, plus or added. \n"
    "Subtraction may be referenced by a minus\n"
    "sign, or the words subtracted or difference.\n"
    "Multiplication may be referenced by a small\n"
    "x, or the words product or times.\n"
    "Division may be referenced by a division\n"
    "sign, a slash, or the words divided by.\n"
    "Equality may be referenced by an equal sign,\n"
    "or the words equals or equal to.\n"
    "Greater than or less than values can be \n"
    "referenced either by the symbols or words.\n",
};

// Topic 2 variants. Every served code has its own description array here, so no code string groups
// several codes.
constexpr HelpTopicVariant kDescription[] = {
    {"03", kDescription03}, {"09", kDescription09}, {"10", kDescription10},
    {"11", kDescription11}, {"29", kDescription29}, {"30", kDescription30},
    {"31", kDescription31}, {"18", kDescription18},
};

// ---- topic 3, Puzzle Instructions --------------------------------------------------------

constexpr HelpPageText kInstructions03[] = {
    "Find the correct box for each letter in the\n"
    "letter list. Every letter stands under the\n"
    "column where it belongs, but the letters\n"
    "under a column are in alphabetical order,\n"
    "so they will not always\n"
    "be shown in the correct order. All letters\n"
    "in the list are used, and only used once.\n"
    "\n"
    "Move the highlighted box with the cursor\n"
    "keys, and type the letter for that box. The\n"
    "letter will then be placed there, provided\n"
    "the letter exists in the letter list under\n"
    "that column. If a letter was already in the\n"
    "box, the previous letter will be returned\n"
    "to the letter list.\n",

    "Pressing the Spacebar or Return key on any\n"
    "existing letter returns that letter to the\n"
    "letter list below.\n"
    "\n"
    "Besides using the arrow keys, you\n"
    "can navigate around the puzzle diagonally by\n"
    "using the Home, End, Page-Up, and Page-Down\n"
    "keys. Also available are Control-Home and\n"
    "Control-End, which move you to the beginning\n"
    "or end of the puzzle, respectively. The Tab\n"
    "Key moves the highlighted box to the next\n"
    "blank box to the right, and Shift-Tab works\n"
    "in the same fashion to the left. Finally, \n"
    "the Control-Left and Control-Right arrow key\n"
    "combinations move word by word, to the first\n"
    "position of the previous or following word.\n",
};

// The second page of both cipher types.
constexpr HelpPageText kCipherKeysPage =
    "Pressing the Spacebar or Return key on any\n"
    "existing letter returns that letter to the\n"
    "available letters.\n"
    "\n"
    "Besides using the arrow keys, you\n"
    "can move from the beginning or the end of a\n"
    "line respectively using the Home and End\n"
    "keys. Also available are Control-Home and\n"
    "Control-End, which move you to the beginning\n"
    "or end of the puzzle, respectively. The Tab\n"
    "Key moves the highlighted box to the next\n"
    "blank box to the right, and Shift-Tab works\n"
    "in the same fashion to the left. Finally, \n"
    "the Control-Left and Control-Right arrow key\n"
    "combinations move word by word, to the first\n"
    "position of the previous or following word.\n";

// Coded Items instructions. Page 1 is specific to code 09, and page 2 is kCipherKeysPage, which
// code 10 also uses.
constexpr HelpPageText kInstructions09[] = {
    "Find the correct letter for each coded\n"
    "letter. The top of the screen shows the\n"
    "alphabet, vowels first, and keeps track of\n"
    "the letters available and the letters used.\n"
    "Not every available letter occurs in the\n"
    "puzzle, and each letter has only one match.\n"
    "\n"
    "Move the highlighted box to the space above\n"
    "a letter of the coded word items, and type\n"
    "the letter you think it stands for. It is\n"
    "placed above every copy of that coded\n"
    "letter, provided\n"
    "the letter is one of the available letters\n"
    "in the list. If a letter was already in the\n"
    "box, the previous letter will be returned\n"
    "to the letter list.\n",

    kCipherKeysPage,
};

// Cipher Quote instructions. Page 1 matches code 09 except that it says coded text instead of
// coded word items. Page 2 is the same shared key page.
constexpr HelpPageText kInstructions10[] = {
    "Find the correct letter for each coded\n"
    "letter. The top of the screen shows the\n"
    "alphabet, vowels first, and keeps track of\n"
    "the letters available and the letters used.\n"
    "Not every available letter occurs in the\n"
    "puzzle, and each letter has only one match.\n"
    "\n"
    "Move the highlighted box to the space above\n"
    "a letter of the coded text, and type the\n"
    "letter you think it stands for. It is\n"
    "placed above every copy of that coded\n"
    "letter, provided\n"
    "the letter is one of the available letters\n"
    "in the list. If a letter was already in the\n"
    "box, the previous letter will be returned\n"
    "to the letter list.\n",

    kCipherKeysPage,
};

// Pages 2 and 3 of the letter-arithmetic types; Clue Digits has its own page 2.
constexpr HelpPageText kArithmeticChoicePage =
    "Typing a letter that is already placed\n"
    "above another number moves it: the other\n"
    "number is left without a letter. If the\n"
    "number already had a letter, that letter is\n"
    "released and shows as a letter again\n"
    "wherever it occurs in the problem.\n"
    "A substituted letter can be cleared by \n"
    "positioning the highlighted box on the row\n"
    "immediately above the number and pressing\n"
    "either the Return key or the Spacebar.\n"
    "\n"
    "Above the solution words are rows of\n"
    "letters, one row for each letter of the\n"
    "puzzle: the help grid, which the next\n"
    "screen describes.\n";

// The help grid page ends the instructions of all five letter-arithmetic types (11, 29, 30, 31 and
// 18). An edit here therefore appears in each of those topics.
constexpr HelpPageText kHelpGridPage =
    "Each column of the help grid stands for the\n"
    "number below it, and shows all the letters\n"
    "that could match that number. When a letter\n"
    "is chosen for a number, it is shown in\n"
    "green, and the rest of its row and column\n"
    "turns grey.\n"
    "\n"
    "Pressing the Return key on a letter in the\n"
    "grid will make it bright white, which\n"
    "indicates that the letter COULD go with the\n"
    "number shown below. Press the Spacebar to \n"
    "indicate that the letter can NOT belong to\n"
    "the number below, which makes it red. The\n"
    "Return and Spacebar keys are toggles, and\n"
    "change the letters back to dim white, which\n"
    "indicates that no decision has been made.\n";

// Long division instructions: a first page specific to this type, then the shared choice page and
// the help grid page, three pages in all.
constexpr HelpPageText kInstructions11[] = {
    "To solve the long division problem, find\n"
    "the number that each letter stands for.\n"
    "Work on the left side of the screen, with\n"
    "the row of letters and spaces above the\n"
    "numbers zero to nine at the lower left.\n"
    "\n"
    "To select a letter for a particular number,\n"
    "position the highlight box above the number\n"
    "and then type the letter to substitute. This\n"
    "letter is then shown as that number, in\n"
    "green, wherever it occurs in the problem.\n",

    kArithmeticChoicePage,
    kHelpGridPage,
};

// Multiplication instructions, built in the same three-page way as code 11, with only the first
// page's problem name changed.
constexpr HelpPageText kInstructions29[] = {
    "To solve the multiplication problem, find\n"
    "the number that each letter stands for.\n"
    "Work on the left side of the screen, with\n"
    "the row of letters and spaces above the\n"
    "numbers zero to nine at the lower left.\n"
    "\n"
    "To select a letter for a particular number,\n"
    "position the highlight box above the number\n"
    "and then type the letter to substitute. This\n"
    "letter is then shown as that number, in\n"
    "green, wherever it occurs in the problem.\n",

    kArithmeticChoicePage,
    kHelpGridPage,
};

// Addition instructions for code 30. The first page speaks of problems, plural, because the puzzle
// holds three of them. The other two pages are shared.
constexpr HelpPageText kInstructions30[] = {
    "To solve the three addition problems, find\n"
    "the number that each letter stands for.\n"
    "Work on the left side of the screen, with\n"
    "the row of letters and spaces above the\n"
    "numbers zero to nine at the lower left.\n"
    "\n"
    "To select a letter for a particular number,\n"
    "position the highlight box above the number\n"
    "and then type the letter to substitute. This\n"
    "letter is then shown as that number, in\n"
    "green, wherever it occurs in the problems.\n",

    kArithmeticChoicePage,
    kHelpGridPage,
};

// Subtraction instructions for code 31. The layout matches code 30, with the opening lines
// re-broken to fit the longer word subtraction.
constexpr HelpPageText kInstructions31[] = {
    "To solve the three subtraction problems,\n"
    "find the number that each letter stands\n"
    "for. Work on the left side of the screen,\n"
    "with the row of letters and spaces above\n"
    "the numbers zero to nine at the lower left.\n"
    "\n"
    "To select a letter for a particular number,\n"
    "position the highlight box above the number\n"
    "and then type the letter to substitute. This\n"
    "letter is then shown as that number, in\n"
    "green, wherever it occurs in the problems.\n",

    kArithmeticChoicePage,
    kHelpGridPage,
};

// Clue Digits instructions. The second page takes the place of kArithmeticChoicePage: it says a
// released letter can be used again, rather than that it shows again in the problem. It ends by
// pointing to the help grid page that follows it in this array.
constexpr HelpPageText kInstructions18[] = {
    "To solve the clues, find the number that\n"
    "each letter stands for. Work on the left\n"
    "side of the screen, with the row of letters\n"
    "and spaces above the numbers at the lower\n"
    "left.\n"
    "\n"
    "To select a letter for a particular number,\n"
    "position the highlight box above the number\n"
    "and then type the letter to substitute. This\n"
    "letter is then shown in green above the\n"
    "number, and its value applies wherever the\n"
    "letter occurs in the clues.\n",

    "Typing a letter that is already placed\n"
    "above another number moves it: the other\n"
    "number is left without a letter. If the\n"
    "number already had a letter, that letter is\n"
    "released and can be used again.\n"
    "\n"
    "A substituted letter can be cleared by \n"
    "positioning the highlighted box on the row\n"
    "immediately above the number and pressing\n"
    "either the Return key or the Spacebar.\n"
    "\n"
    "Above the solution line are rows of\n"
    "letters, one row for each letter of the\n"
    "puzzle: the help grid, which the next\n"
    "screen describes.\n",

    kHelpGridPage,
};

// Topic 3 variants, in the same code order as kDescription. The code 03 entry's second page
// describes the keys of kKeyMoves03: the arrows, Home, End, PgUp and PgDn as diagonal steps,
// Ctrl-Home, Ctrl-End, Tab, Shift-Tab, Ctrl-Left and Ctrl-Right. A key added to or changed in that
// table needs a matching change to that page.
constexpr HelpTopicVariant kInstructions[] = {
    {"03", kInstructions03}, {"09", kInstructions09}, {"10", kInstructions10},
    {"11", kInstructions11}, {"29", kInstructions29}, {"30", kInstructions30},
    {"31", kInstructions31}, {"18", kInstructions18},
};

// ---- topic 4, Puzzle Solving Tips --------------------------------------------------------

constexpr HelpPageText kTips03[] = {
    "Look at the empty boxes and think of the\n"
    "letters that could fill them, and look at\n"
    "the letters under each column and think of\n"
    "the boxes where they could go.\n"
    "\n"
    "Start with the small words, which have few\n"
    "possible letters. A partly completed word\n"
    "often suggests its missing letters.\n"
    "\n"
    "Remember that the words run on from the end\n"
    "of one line to the start of the next.\n",
};

// Coded Items tips. They refer to the title and example word that come with this puzzle type, and
// to double letters within a coded word.
constexpr HelpPageText kTips09[] = {
    "Think of words that are related to the\n"
    "title and to the example word, and look\n"
    "for them among the coded items.\n"
    "\n"
    "Double letters in a coded word narrow down\n"
    "the words it can be.\n"
    "\n"
    "The letters E and A are the most common\n"
    "letters in most words.\n"
    "\n"
    "A partly completed word often suggests its\n"
    "missing letters, which then help with the\n"
    "other items.\n",
};

// Cipher Quote tips. They rely on punctuation and word lengths, which the code 10 description says
// are kept in the coded text.
constexpr HelpPageText kTips10[] = {
    "First look for a starting point. Very short\n"
    "words are a good place to begin: a word of\n"
    "one letter is usually A or I.\n"
    "\n"
    "Punctuation helps too: the letter after an\n"
    "apostrophe is often S, T or D.\n"
    "\n"
    "The vowels E, A and O are the most common\n"
    "letters. Look for letter patterns that\n"
    "repeat, and for double consonants such as\n"
    "LL, SS or TT.\n",
};

// One tips page for the four operation types. Nothing in it names an operation, so it can serve
// codes 11, 29, 30 and 31 through a single grouped variant.
constexpr HelpPageText kTipsArithmetic[] = {
    "Use the help grid to mark the matches that\n"
    "are impossible. For example, the first\n"
    "digit of a number cannot be zero, so the\n"
    "first letter of each line cannot go with\n"
    "the number zero.\n"
    "\n"
    "Keep looking for further clues in the\n"
    "problem, marking what you find, until one\n"
    "letter is known for certain. Each letter\n"
    "you find makes the next one easier, and\n"
    "the words of the solution soon take shape.\n",
};

// Clue Digits tips. They speak of marking values from the clues, which the operation types do not
// have, so code 18 keeps its own page.
constexpr HelpPageText kTips18[] = {
    "Use the help grid to mark the values that\n"
    "are impossible for each letter.\n"
    "\n"
    "Some clues are finished as soon as they\n"
    "have been marked: a clue that says a letter\n"
    "is an odd number rules out every even\n"
    "number for that letter at once.\n"
    "\n"
    "Go over the clues again and again. Each\n"
    "value you find makes other clues easier.\n",
};

// Topic 4 variants. The fourth entry's code string lists four codes separated by blanks, so one
// page array answers for all of them, while codes 03, 09, 10 and 18 each keep their own.
constexpr HelpTopicVariant kTips[] = {
    {"03", kTips03},
    {"09", kTips09},
    {"10", kTips10},
    {"11 29 30 31", kTipsArithmetic},
    {"18", kTips18},
};

// ---- topics 5 to 9 -----------------------------------------------------------------------

constexpr HelpPageText kNewPuzzlePages[] = {
    "Press F3 or Alt-L to load a new puzzle of \n"
    "the same type. A full-screen list shows the\n"
    "puzzles of this type, saved ones included.\n"
    "The list of puzzles is displayed in order of\n"
    "difficulty, with saved puzzles first.\n"
    "\n"
    "Move the highlight with the arrow keys and\n"
    "press Return: the puzzle loads at once.\n"
    "When the list is longer than the screen, it\n"
    "is also possible\n"
    "to press the letter E, M or H to go to the\n"
    "first available puzzle of that difficulty.\n",
};
// The only variant has an empty code, the form this file uses for topics whose pages are the same
// for every type.
constexpr HelpTopicVariant kNewPuzzle[] = {{"", kNewPuzzlePages}};

// Joined at compile time: the shell's opening text on restarting, then a paragraph pointing to
// Spacebar or Return for clearing single letters. For Falling Phrase, those are the keys
// TakeBackLetter03 handles.
constexpr auto kRestartText = shell::JoinHelpText(shell::kRestartingOpening,
                                                  "\n"
                                                  "To clear single letters instead, use the\n"
                                                  "Spacebar or the Return key on them.\n");
// Page() turns the joined text into a single page, so the restart topic is one page long.
constexpr HelpPageText kRestartPages[] = {kRestartText.Page()};
// Restart topic variant, with an empty code like the other shared topics.
constexpr HelpTopicVariant kRestart[] = {{"", kRestartPages}};

// Completing the Puzzle takes the shell's own pages as they are, with no text from this program
// added.
constexpr HelpTopicVariant kComplete[] = {{"", shell::kCompletingThePuzzlePages}};

// ---- topics 10 to 12 ---------------------------------------------------------------------

constexpr HelpPageText kGiveAnswerPages[] = {
    "Press F7 or Alt-G to Give an Answer. At the\n"
    "highlighted box in the puzzle, the correct\n"
    "letter will be placed, and the letters that\n"
    "are still available are adjusted to match.\n"
    "\n"
    "A box that was blank, or that held a wrong\n"
    "letter, gets the correct letter, and the\n"
    "wrong letter becomes available again. If\n"
    "the box already holds the correct letter,\n"
    "nothing changes but the highlighted box\n"
    "moving on, so this command can also be\n"
    "used to check a letter.\n",
};
// Give Answer topic: a single variant with an empty code, since the page describes one behaviour
// for every type.
constexpr HelpTopicVariant kGiveAnswer[] = {{"", kGiveAnswerPages}};

// Automated Entries text for Falling Phrase, describing the rule AutoEnterColumn03 applies. A
// column qualifies only when its list is down to one letter and an empty box in the column has
// that letter as its answer. In the text's example, a four-row column with three letters placed
// leaves one letter and one box. Keep this page and that function in step.
constexpr HelpPageText kAutomatedEntries03[] = {
    "Press F8 or Alt-A to Make Automated Entries,\n"
    "and the computer will place any letters from\n"
    "the letter list into the correct box above,\n"
    "provided there is no option for placement.\n"
    "\n"
    "For example, in a puzzle of four rows, once\n"
    "three letters of a column have been placed,\n"
    "one letter is left in its list and one box\n"
    "is empty. In such a case the\n"
    "computer will only place the last letter in\n"
    "the letter list for each column, and only if\n"
    "the empty box above is the correct one for\n"
    "that last letter. The program will never try\n"
    "to place a letter that would be incorrect.\n",
};

// Letter Search text, the F8 command of the cipher types 09 and 10. It also states what happens to
// a letter that does not occur in the solution.
constexpr HelpPageText kLetterSearch[] = {
    "Press F8 or Alt-A to Ask for Letter Searches\n"
    "and the program asks which letter to\n"
    "locate. If the letter you type occurs in\n"
    "the solution, it is placed in all its\n"
    "correct boxes and highlighted until the\n"
    "next change.\n"
    "\n"
    "If the letter was already in use, it is\n"
    "taken from the wrong boxes and placed in\n"
    "the right ones; where it was right, it is\n"
    "simply highlighted. A letter that does not\n"
    "occur in the solution is taken out of the\n"
    "puzzle.\n"
    "\n"
    "This is useful when you cannot find a\n"
    "starting point.\n",
};

// Possibility text for the arithmetic and Clue Digits types. Here F8 acts only on a letter of the
// help grid, and on the row above the numbers it does nothing.
constexpr HelpPageText kPossibility[] = {
    "While a highlighted box is in the help grid\n"
    "you can use the F8 or Alt-A key combination\n"
    "to be given the status of that letter.\n"
    "The letter will be displayed in red if it\n"
    "is NOT be the number below, or in white\n"
    "if it IS the number below. This option will\n"
    "not choose the letter for the number; the\n"
    "highlighted box moves on to the next letter\n"
    "of the grid.\n"
    "\n"
    "On the row above the numbers this option\n"
    "does nothing.\n",
};

// Any code PLAYR-A does not serve gets a blank entry and an empty page.
constexpr HelpTopicVariant kTopic11[] = {
    {"03", kAutomatedEntries03, "Making Automated Entries"},
    {"09 10", kLetterSearch, "Asking for Letter Search"},
    {"11 29 30 31 18", kPossibility, "Asking for Possibility"},
};

// Show Errors page, shared by all types. It states that the marks reflect the puzzle at the moment
// of the command, so letters entered afterward are not checked until the command is used again.
constexpr HelpPageText kShowErrorsPages[] = {
    "Press F9 or Alt-E to Show Errors, and the\n"
    "computer will display in red any wrong\n"
    "letters in the puzzle, but will not correct\n"
    "the errors for you.\n"
    "\n"
    "Identified errors will be shown in red until\n"
    "the letter has been changed, and will then\n"
    "be displayed normally.\n"
    "\n"
    "This option only marks the errors found at\n"
    "the time you select it, not any other error\n"
    "that may be entered afterward.\n",
};
// Single empty-code variant for Show Errors.
constexpr HelpTopicVariant kShowErrors[] = {{"", kShowErrorsPages}};

// The position of each topic in this list matches the topic numbers in the section headings above.
// Help with help is 1 and the three per-type topics are 2 to 4, with the shell's saving topic at 5
// and its leaving topic at 14. Topic 11 has an empty title because each of its variants carries
// its own. Inserting a topic shifts every later number.
constexpr shell::HelpBook kHelpBookA{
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
        {"Giving an Answer", kGiveAnswer},
        {"", kTopic11},
        {"Showing Errors", kShowErrors},
        shell::kOptionMenuTopic,
        shell::kLeavingTheProgramTopic,
    }},
    .middlePage = shell::HelpMiddlePage::kUpThenDown,
    .fonts = shell::HelpFonts::kEntriesInFontA,
};

}  // namespace

// Returns a reference to the one static book, so every caller gets the same constant tables and
// nothing is built at call time.
const shell::HelpBook& HelpBookA() { return kHelpBookA; }

}  // namespace playra
