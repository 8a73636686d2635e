/*
 * Holds program B's help text as compile-time constants and hands it out through HelpBookB. Each
 * topic is an array of HelpTopicVariant rows that pair a key of type codes with an array of pages.
 * Each page is one string literal glued from adjacent literals with explicit newlines, so a comma
 * ends a page. Step Scrambles is keyed "06", Letter Morphs "17", and Ten Frames uses kTenFrames,
 * so codes 12 and 23 share every row. Some rows point at shell pages, and a few pages are joined
 * at compile time from a shared opening plus a game-specific tail. kHelpBookB lists fourteen
 * topics, and a topic's position in that list is the number used by the section headings here.
 */
#include "playr-b/help/help_texts.h"

#include "shell/fonts/fonts.h"
#include "shell/help/help_common_texts.h"
#include "shell/help/help_window.h"

namespace playrb {

namespace {

using shell::HelpPageText;
using shell::HelpTopicVariant;
using shell::JoinHelpText;

// Types 12 and 23 are one game and share every page.
constexpr std::string_view kTenFrames = "12 23";

// ---- topic 2, Puzzle Description ---------------------------------------------------------

constexpr HelpPageText kDescription06[] = {
    "In Step Scrambles, determine words based on\n"
    "the clues given. The words are arranged\n"
    "in three columns, numbered from side to side\n"
    "and row by row. A dropped-letter column\n"
    "stands before and after the three columns.\n"
    "\n"
    "Above the puzzle, these dropped letters will\n"
    "be shown as they are determined, and will\n"
    "spell out related words when completed.\n"
    "\n"
    "At the left side of the screen are the\n"
    "clues for each word, and for completed words\n"
    "the clue will be shown in black.\n",
};

// The one Ten Frames description page. It sits under kTenFrames, so type 23 shows exactly the text
// written for 12.
constexpr HelpPageText kDescription12[] = {
    "In Ten Frames puzzles, the objective is to \n"
    "form three words for each of ten groups of\n"
    "letters, which represent 10 bowling frames.\n"
    "The frames stand in two columns of five,\n"
    "and the letters of each frame are shown at\n"
    "its left in random order.\n"
    "\n"
    "Your goal for each frame is to form a strike\n"
    "word by unscrambling the letters and using\n"
    "all the letters in the group. You then form\n"
    "a spare by using all the letters to make two\n"
    "separate words.\n",
};

// Letter Morphs' description is a single page that shows for code "17".
constexpr HelpPageText kDescription17[] = {
    "To solve a Letter Morphs puzzle, you must\n"
    "change the first (top) word into the last\n"
    "(bottom) word.\n"
    "\n"
    "To do this, you change one letter at a time,\n"
    "and cannot rearrange the letters. Each group\n"
    "of letters after a change must form a single\n"
    "word using all the available spaces. The \n"
    "words used cannot be contractions, proper \n"
    "nouns, names, or foreign words.\n"
    "\n"
    "The number of changes is shown, and the\n"
    "correct solution will use that number of\n"
    "changes.\n",
};

// Has one row per game, in the same key order as kInstructions, kTips, kGiveAnswer, kTopic11 and
// kShowErrors. To give another code the Ten Frames text, add it to the kTenFrames string instead
// of adding rows.
constexpr HelpTopicVariant kDescription[] = {
    {"06", kDescription06}, {kTenFrames, kDescription12}, {"17", kDescription17}};

// ---- topic 3, Puzzle Instructions --------------------------------------------------------

constexpr HelpPageText kInstructions06[] = {
    "The word in the first column of each row \n"
    "determines the letters for the second word\n"
    "in that row. All the letters in the first,\n"
    "except one, will appear in the second word.\n"
    "That one unused letter becomes a dropped\n"
    "letter and will be placed in the left side\n"
    "dropped letter column. The third word will\n"
    "likewise contain all but one of the letters\n"
    "used in the second word, creating another\n"
    "dropped letter which is placed on the right\n"
    "side.\n"
    "\n"
    "The letters that stay may be rearranged\n"
    "from one word to the next.\n",

    "Solve the words from their clues. Once some\n"
    "dropped letters are known, the related words\n"
    "they spell can help you with the rest: the\n"
    "dropped letters are read in order and need\n"
    "no rearranging, the left ones from the top\n"
    "down, then the right ones.\n"
    "\n"
    "Clues with underscores to indicate a missing\n"
    "word do not necessarily have the same number\n"
    "of underscores as letters in the answer.\n",

    "The puzzle has two modes: selection mode\n"
    "and edit mode. In selection mode, use the\n"
    "Cursor (arrow) keys to move to the adjacent\n"
    "words above and below, or to the left and\n"
    "right of the current (highlighted) word. If\n"
    "you use these keys in conjunction with the\n"
    "Control key, you can move to the furthest\n"
    "word in the direction of the arrow used.\n"
    "Tab and Shift-Tab move you to the next blank\n"
    "before or after the current word. Control-\n"
    "Home and Control-End move you to the first\n"
    "and last words in the puzzle, respectively.\n",

    "Words are typed in edit\n"
    "mode. To enter edit mode, simply press the\n"
    "first letter in the word you want to enter,\n"
    "and you will be placed into edit mode. When\n"
    "in edit mode, you will notice a cursor line\n"
    "under the letter or position that is current\n"
    "in the word. The letter you type replaces\n"
    "the first letter; the others stay.\n"
    "\n"
    "To start a word over from the beginning,\n"
    "press the Spacebar, which clears the current\n"
    "word and places you in edit mode at the \n"
    "first position in the word. Presing Return\n"
    "enters edit mode without clearing the word.\n",

    "While in edit mode, you can type over any\n"
    "existing letter with a new letter, or move\n"
    "between positions in the word using the left\n"
    "and right arrow keys. Home and End move the\n"
    "cursor to the beginning and end positions in\n"
    "the word. By pressing the Delete key, you \n"
    "can delete the letter directly above the\n"
    "cursor, and the Insert key will make a blank\n"
    "at the cursor for you to add a letter. The \n"
    "backspace key deletes the letter to the left\n"
    "of the cursor and also moves the cursor to\n"
    "that position.\n"
    "The Spacebar types a blank over a letter.\n",

    "When the word is done,\n"
    "you can leave edit mode by pressing Return,\n"
    "which indicates you are done and accept the\n"
    "word as it is shown. \n"
    "Pressing Escape at any time during the edit\n"
    "of a word aborts any changes, and you will\n"
    "go back to the selection mode at the current\n"
    "word. The puzzle will be as it was before \n"
    "you entered edit mode.\n"
    "You can also accept the current word and go\n"
    "back to selection mode by using the Control-\n"
    "cursor keys (Home, End, and arrows). These\n"
    "key combinations will perform the same as\n"
    "they do when you are in selection mode.\n",
};

// Holds three Ten Frames pages: movement keys, the green/red letter-group colours, then the
// Delete, Backspace, Insert and Space editing keys. The text says letters leave and return to the
// frame's group, unlike the Letter Morphs pages, where letters are only erased.
constexpr HelpPageText kInstructions12[] = {
    "Up and Down arrow keys move between the word\n"
    "positions, from frame to frame. The Left and\n"
    "Right arrow keys move between the individual\n"
    "letter positions within the words. The Home\n"
    "and End keys move to the beginning or end of\n"
    "the word. The key combinations Control-Home\n"
    "and Control-End move to the first and last\n"
    "words, respectively. Control-Up and Control-\n"
    "Down will move you to the top and bottom\n"
    "word in the current column. To move to the\n"
    "other column, you may use Tab, Shift-Tab, \n"
    "Control-Left, or Control-Right.\n"
    "\n"
    "Return moves to the next word, like Down.\n",

    "The letters of the frame you are in are\n"
    "shown in colours that tell\n"
    "their status. Green letters are available\n"
    "to be used, and letters already being used\n"
    "are shown in red.\n"
    "\n"
    "Place a letter into the highlighted position\n"
    "at any time by pressing the letter. If that\n"
    "position already had a letter, the previous\n"
    "letter will be returned to the letter group.\n"
    "It is then available again, and will be\n"
    "shown in green. The program will not allow\n"
    "you to enter a letter which is not contained\n"
    "in the letter group for the frame.\n",

    "Editing keys help you move letters\n"
    "more easily. The Delete key will cause the\n"
    "currently highlighted letter to be returned\n"
    "to the letter group, making it available in\n"
    "addition to moving any letters to the right\n"
    "of the highlight left to fill in where the\n"
    "letter was removed. In a similar manner, the\n"
    "Backspace key removes the letter to the left\n"
    "of the highlighted position.\n"
    "The Insert and Space keys both create a new,\n"
    "empty position at the highlighted spot, and\n"
    "moves all letters to the right over to make\n"
    "room, deleting the last letter if needed.\n",
};

// Holds two Letter Morphs pages. Here Backspace only moves left and erases nothing, while
// kInstructions12 says Backspace removes a letter. Keep each text in line with its own game when
// editing.
constexpr HelpPageText kInstructions17[] = {
    "The Up and Down arrow keys move between the \n"
    "words, from change to change. The Left and\n"
    "Right arrow keys move between the individual\n"
    "letter positions within the words. The Home\n"
    "and End keys move to the beginning or end of\n"
    "the word. The key combinations Control-Home\n"
    "and Control-End move to the first and last\n"
    "words. Control-Up and Control-Down move you\n"
    "to the top and bottom words. Control-Right\n"
    "and Tab move you to the word below. Control-\n"
    "Left and Shift-Tab move you to the previous\n"
    "word or position one in the current word.\n"
    "\n"
    "Backspace moves left like the Left arrow\n"
    "key; it erases nothing.\n",

    "To place a letter into a word, simply press\n"
    "the desired letter while the highlighted box\n"
    "is in the position you want. Any previous\n"
    "letter in that position will be erased. \n"
    "In addition, the Delete key will cause the\n"
    "currently highlighted letter to be erased,\n"
    "and also move any letters to the right of \n"
    "the highlight left to fill the deleted spot.\n"
    "The Insert and Space keys both create a new,\n"
    "empty position at the highlighted spot, and\n"
    "moves all letters to the right over to make\n"
    "room, erasing the last letter if needed.\n",
};

// Step Scrambles gets six instruction pages, Ten Frames three and Letter Morphs two, so the page
// count differs by row.
constexpr HelpTopicVariant kInstructions[] = {
    {"06", kInstructions06}, {kTenFrames, kInstructions12}, {"17", kInstructions17}};

// ---- topic 4, Puzzle Solving Tips --------------------------------------------------------

constexpr HelpPageText kTips06[] = {
    "Start with the clues you are sure of. The\n"
    "letters of a word you know help with the\n"
    "other words of its row.\n"
    "\n"
    "Keep in mind that words in column one will\n"
    "have one more letter than the second word in\n"
    "that row, which in turn is one letter longer\n"
    "than the third word in the row.\n"
    "The shorter words are usually in the third\n"
    "column.\n"
    "\n"
    "Once a few dropped letters show above the\n"
    "puzzle, guessing the related words they\n"
    "spell can give you a starting word.\n",
};

// The single Ten Frames tips page.
constexpr HelpPageText kTips12[] = {
    "Scan the groups for strike words first.\n"
    "Look for common prefixes and suffixes, and\n"
    "for letters that often go together.\n"
    "\n"
    "The spare words may show the letters of the\n"
    "strike in another pattern, so a spare can\n"
    "lead you to the strike, and the strike to\n"
    "the spares.\n",
};

// The single Letter Morphs tips page.
constexpr HelpPageText kTips17[] = {
    "Work forwards from the top word, backwards\n"
    "from the bottom word, or from both ends\n"
    "toward the middle.\n"
    "\n"
    "Keep in mind what each letter must become\n"
    "in the end. A letter that has been changed\n"
    "to its final value usually does not change\n"
    "again.\n",
};

// The tips rows follow the same three keys as the description and instruction topics.
constexpr HelpTopicVariant kTips[] = {
    {"06", kTips06}, {kTenFrames, kTips12}, {"17", kTips17}};

// ---- topics 5 to 9 -----------------------------------------------------------------------

// Topics 6 and 7 are worded for this program, not taken from the common pages.
constexpr HelpPageText kNewPuzzlePages[] = {
    "Press F3 or Alt-L to load a new puzzle of \n"
    "the same type. A full-screen list shows the\n"
    "puzzles of this type, saved ones included.\n"
    "The list of puzzles is displayed in order of\n"
    "difficulty, with saved puzzles first.\n"
    "\n"
    "Move the highlight with the arrow keys and\n"
    "then press the Return key.\n"
    "The selected puzzle will load immediately.\n",
};
// Has only one row, and its key is empty, so this topic holds no per-game text. Its one page is
// kNewPuzzlePages above.
constexpr HelpTopicVariant kNewPuzzle[] = {{"", kNewPuzzlePages}};

// Says that choosing a type cancels the puzzle in progress, even when the same type is picked
// again.
constexpr HelpPageText kNewTypePages[] = {
    "Press F4 or Alt-T to choose a new type of\n"
    "puzzle from a full-screen list.\n"
    "The list will show only types for which you\n"
    "have puzzles available to solve, including\n"
    "all new and previously saved puzzles.\n"
    "\n"
    "Be aware that once you select this option,\n"
    "the puzzle currently in progress will be\n"
    "cancelled, even when the same type is\n"
    "chosen again. Save it first if you want to\n"
    "come back to it.\n",
};
// Like kNewPuzzle, this topic has a single empty-key row with one local page.
constexpr HelpTopicVariant kNewType[] = {{"", kNewTypePages}};

// Step Scrambles adds how to clear a single word to the common restart page.
constexpr auto kRestartText06 = JoinHelpText(shell::kRestartingOpening,
                                             "\n"
                                             "To clear a single word instead, press the\n"
                                             "Spacebar on it.\n");
// The single Step Scrambles restart page. It is the shell's restart opening followed by the
// Spacebar sentence; the tail's leading "\n" leaves a blank line if that opening ends in a
// newline.
constexpr HelpPageText kRestartPages06[] = {kRestartText06.Page()};
// Only the "06" row uses text from this file. The second row has an empty key and points at the
// shell's common restart pages.
constexpr HelpTopicVariant kRestart[] = {{"06", kRestartPages06},
                                         {"", shell::kRestartingPuzzlePages}};

// This topic is shell text only, under a single empty-key row.
constexpr HelpTopicVariant kComplete[] = {{"", shell::kCompletingThePuzzlePages}};

// ---- topics 10 to 12 ---------------------------------------------------------------------

constexpr HelpPageText kGiveAnswer06[] = {
    "Press F7 or Alt-G to Give an Answer. At the\n"
    "currently highlighted box in the puzzle, the\n"
    "correct word will be placed, and any changes\n"
    "necessary in the dropped letters will be \n"
    "made automatically.\n"
    "\n"
    "A word that is already correct shows no\n"
    "change, so this is also a way to check a\n"
    "word.\n",
};

// The Ten Frames answer page adds that a spare gets both spare words and that the program's spares
// may differ from valid spares the player found.
constexpr HelpPageText kGiveAnswer12[] = {
    "Press F7 or Alt-G to Give an Answer. At the\n"
    "currently highlighted box in the puzzle, the\n"
    "correct word will be placed, and any changes\n"
    "necessary in the previous placements will be\n"
    "made automatically.\n"
    "If the word\n"
    "highlighted is within a spare word, both of\n"
    "the spare answers will be provided.\n"
    "\n"
    "Our spare words may differ from your spares\n"
    "even if yours use all the letters and are\n"
    "valid words. At the completion of the puzzle\n"
    "both sets of spares are displayed.\n",
};

// The Letter Morphs answer page adds that the highlight moves on to the next word after the answer
// is given.
constexpr HelpPageText kGiveAnswer17[] = {
    "Press F7 or Alt-G to Give an Answer. At the\n"
    "currently highlighted box in the puzzle, the\n"
    "correct word will be placed, and any changes\n"
    "necessary in the previous letters within the\n"
    "word are made automatically.\n"
    "\n"
    "A word that is already correct shows no\n"
    "change, so this is also a way to check a\n"
    "word. The highlight then moves on to the\n"
    "next word.\n",
};

// Same three keys as the other per-game topics, one page each.
constexpr HelpTopicVariant kGiveAnswer[] = {
    {"06", kGiveAnswer06}, {kTenFrames, kGiveAnswer12}, {"17", kGiveAnswer17}};

// For Step Scrambles the F8 action anagrams the correct letters in alphabetical order rather than
// asking for one letter. That is why kTopic11 gives this row its own title.
constexpr HelpPageText kAnagram06[] = {
    "Press F8 or Alt-A to Anagram Answers, which\n"
    "causes the program to place all the correct\n"
    "letters in the current word into the puzzle,\n"
    "in alphabetical order. This is available as\n"
    "a help short of giving you the word. If the\n"
    "word is already\n"
    "correct, the letters will not be anagrammed\n"
    "and nothing will happen. This option will\n"
    "only perform its function if the current \n"
    "word is either blank or incorrect.\n",
};

// The Ten Frames letter page. It explains that the old letter goes back to the group and that a
// correct letter placed elsewhere is moved here.
constexpr HelpPageText kAskLetter12[] = {
    "Press F8 or Alt-A to Ask for a Letter, and\n"
    "the letter position currently highlighted \n"
    "will become the correct letter. Any changes\n"
    "necessary are made, the previous letter in\n"
    "that position, if any, is returned to the\n"
    "letter group and made available. \n"
    "If the correct letter for the selected spot\n"
    "was previously placed elsewhere, it is moved\n"
    "to the new and correct location.\n"
    "\n"
    "This helps to find a starting letter, or to\n"
    "confirm a letter you are not sure of.\n",
};

// The Letter Morphs letter page. Here the old letter is erased and the highlight advances, unlike
// in Ten Frames.
constexpr HelpPageText kAskLetter17[] = {
    "Press F8 or Alt-A to Ask for a Letter, and\n"
    "the letter position currently highlighted \n"
    "will become the correct letter. Any changes\n"
    "necessary are made, the previous letter in\n"
    "that position, if any, is erased.\n"
    "\n"
    "The highlight then moves on to the next\n"
    "letter.\n",
};

// Topic 11's entry in kHelpBookB has an empty title. Each row's third field carries the title
// instead, so Step Scrambles reads "Making Automated Entries" while both other keys read "Asking
// for a Letter".
constexpr HelpTopicVariant kTopic11[] = {
    {"06", kAnagram06, "Making Automated Entries"},
    {kTenFrames, kAskLetter12, "Asking for a Letter"},
    {"17", kAskLetter17, "Asking for a Letter"},
};

// The fixed lines of Show Errors; each game then says what it marks.
constexpr char kShowErrorsOpening[] =
    "Press F9 or Alt-E to Show Errors, and the\n"
    "computer will display in red any words in\n"
    "the puzzle that are incorrectly placed, but\n"
    "will not correct the errors for you.\n"
    "\n"
    "Identified errors will be shown in red until\n"
    "the word has been changed, and will then be\n"
    "displayed normally.\n"
    "\n"
    "This option only marks the errors found at\n"
    "the time you select it, not any other error\n"
    "that may be entered afterward.\n";

// Joins the opening and the Ten Frames tail at compile time. The opening ends in "\n" and the tail
// starts with "\n", so exactly one blank line separates them, for example "...afterward.\n" +
// "\nOnly the wrong..." gives an empty line between the paragraphs.
constexpr auto kShowErrorsText12 = JoinHelpText(kShowErrorsOpening,
                                                "\n"
                                                "Only the wrong letters of the strikes are\n"
                                                "marked; spares are not checked.\n");
// Builds the Letter Morphs variant the same way, with the same blank-line join between opening and
// tail.
constexpr auto kShowErrorsText17 = JoinHelpText(kShowErrorsOpening,
                                                "\n"
                                                "In Letter Morphs the wrong letters of each\n"
                                                "word are marked.\n");
// Step Scrambles shows the opening with no tail. The char array becomes the page directly, with no
// JoinHelpText call.
constexpr HelpPageText kShowErrors06[] = {kShowErrorsOpening};
// Page() turns the joined Ten Frames buffer into a HelpPageText entry.
constexpr HelpPageText kShowErrors12[] = {kShowErrorsText12.Page()};
// Page() does the same for the joined Letter Morphs buffer.
constexpr HelpPageText kShowErrors17[] = {kShowErrorsText17.Page()};
// Each game gets one Show Errors page, and two of the three differ only in their closing
// paragraph.
constexpr HelpTopicVariant kShowErrors[] = {
    {"06", kShowErrors06}, {kTenFrames, kShowErrors12}, {"17", kShowErrors17}};

// The order of this list fixes the topic numbers: help with help is 1 and the three per-game
// topics are 2 to 4. The shell's saving topic is 5, this file's topics run 6 to 12 (11 with an
// empty title filled from its rows), and the option menu and leaving topics are 13 and 14. A
// reorder changes every topic's number. The middlePage and fonts settings are shell enums chosen
// for this book.
constexpr shell::HelpBook kHelpBookB{
    .topics = {{
        shell::kHelpWithHelpTopic,
        {"Puzzle Description", kDescription},
        {"Puzzle Instructions", kInstructions},
        {"Puzzle Solving Tips", kTips},
        shell::kSavingPuzzlesTopic,
        {"Selecting a New Puzzle", kNewPuzzle},
        {"Selecting a New Puzzle Type", kNewType},
        {"Re-Starting a Puzzle", kRestart},
        {"Completing the Puzzle", kComplete},
        {"Giving an Answer", kGiveAnswer},
        {"", kTopic11},
        {"Showing Errors", kShowErrors},
        shell::kOptionMenuTopic,
        shell::kLeavingTheProgramTopic,
    }},
    .middlePage = shell::HelpMiddlePage::kDownThenUp,
    .fonts = shell::HelpFonts::kEntriesInCurrentFont,
};

}  // namespace

// Returns a reference to a namespace-scope constant with static storage, so the reference stays
// valid for the whole run.
const shell::HelpBook& HelpBookB() { return kHelpBookB; }

}  // namespace playrb
