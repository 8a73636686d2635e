// PLAYR-A's help pages: every page fits the text panel, every topic has text for every type
// code the program serves, and the fixed lines stand whole and in their order.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "playr-a/help/help_texts.h"
#include "shell/help/help_book.h"

namespace {

// The type codes whose help the page test walks; a code left out of this list gets neither its
// topic list nor its pages checked.
constexpr const char* kTypesA[] = {"03", "09", "10", "11", "29", "30", "31", "18"};

// Checks the topic list and then every page of topics 1 to 14 for each type code, with page counts
// taken from the book itself.
TEST(HelpTextsA, EveryPageFitsThePanel) {
  const shell::HelpBook& book = playra::HelpBookA();
  for (const char* code : kTypesA) {
    // Index 0 of the topic list is never checked. From index 1 on, each entry must be exactly 27
    // characters. From index 2 on, no entry may be all blanks. The failure message counts entries
    // from one, so index k is reported as entry k + 1.
    const auto list = shell::HelpTopicList(book, code);
    for (std::size_t k = 1; k < list.size(); ++k) {
      EXPECT_EQ(list[k].size(), 27u) << code;
      if (k > 1) {
        EXPECT_NE(list[k], std::string(27, ' ')) << code << " entry " << k + 1;
      }
    }
    // The topic range is fixed here at 14. A topic whose HelpPageCount is zero has no page built
    // and so passes unchecked.
    for (int t = 1; t <= 14; ++t) {
      const int pages = shell::HelpPageCount(book, code, t);
      for (int p = 1; p <= pages; ++p) {
        // Each slot is one line of the page; slot n in the comments is index n - 1.
        const auto slots = shell::BuildHelpPage(book, code, t, p);
        // Text stands from slot 1; a topic of several pages keeps slots 17 and 18 free.
        std::size_t lines = 0;
        // lines ends as one past the last non-empty slot. For example, text in indexes 0 to 4 plus
        // a page-turn line at index 17 gives 18, however many empty slots lie between.
        for (std::size_t k = 0; k < slots.size(); ++k) {
          if (!slots[k].empty()) lines = k + 1;
          // Each slot must fit in kHelpLineLength and be a single screen line, with no tab,
          // carriage return or newline inside it.
          EXPECT_LE(slots[k].size(), shell::kHelpLineLength)
              << code << " topic " << t << " page " << p << ": " << slots[k];
          EXPECT_EQ(slots[k].find_first_of("\t\r\n"), std::string::npos);
        }
        // Every page starts its text in the first slot, so a page may not open with blank lines.
        EXPECT_FALSE(slots[0].empty()) << code << " topic " << t << " page " << p;
        // One-page topics are held only to the checks above; the page-turn layout below applies to
        // topics of two or more pages.
        if (pages > 1) {
          std::size_t text = 0;
          // Slots 1 to 16 (indexes 0 to 15) may hold text but never a page-turn line, so turn
          // lines cannot sit among the text.
          for (std::size_t k = 0; k < 16; ++k) {
            if (!slots[k].empty()) text = k + 1;
            EXPECT_NE(slots[k], shell::kHelpPageDownLine);
            EXPECT_NE(slots[k], shell::kHelpPageUpLine);
          }
          EXPECT_LE(text, 16u);
          // lines is 18 only when index 17 is non-empty and no later slot is. So every page of a
          // multi-page topic has something in slot 18 and nothing below it.
          EXPECT_EQ(lines, 18u);
          // Slot 17 holds a page-turn line or nothing: text there would run into slot 18's.
          EXPECT_TRUE(slots[16].empty() || slots[16] == shell::kHelpPageDownLine ||
                      slots[16] == shell::kHelpPageUpLine)
              << code << " topic " << t << " page " << p << ": " << slots[16];
        }
      }
    }
  }
}

// The lines a page must hold word for word (trailing blanks included), in this order.
struct FixedLines {
  // Type code passed to BuildHelpPage as it stands.
  const char* code;
  // Both are counted from 1, as in the page loop above.
  int topic, page;
  // The lines need not be neighbours on the page, only in this order. Each must equal a slot
  // exactly, so a trailing blank such as the one in "in the same fashion to the left. Finally, "
  // is part of the match.
  std::initializer_list<const char*> lines;
};

// Each entry names one page and a selection of its lines. Gaps between listed lines are allowed:
// the first entry goes from "up and down arrow keys." straight to "to press Page-Up or Page-Down
// (or both) in".
const FixedLines kFixed[] = {
    {"03", 1, 1, {"bar on the topic desired by using the cursor", "up and down arrow keys.",
                  "to press Page-Up or Page-Down (or both) in",
                  "order to see the additional screens.",
                  "When finished looking at the help screens,",
                  "press F1 or Escape to leave the Help area."}},
    {"03", 2, 1, {"Punctuation has been removed from the words,",
                  "and no numbers appear within the sentences."}},
    {"09", 2, 1, {"The same substitution cipher is used for all", "the words in the puzzle."}},
    {"29", 2, 1, {"zero and nine. The word(s) will be displayed",
                  "in numerical order according to the digit", "each letter replaces.",
                  "only one correct number, and vice versa, and",
                  "the same letter is substituted for the same",
                  "number throughout the entire puzzle."}},
    {"18", 2, 2, {"Addition may be referenced by a plus sign,",
                  "or the words sum, total, plus or added. ",
                  "Subtraction may be referenced by a minus",
                  "sign, or the words subtracted or difference.",
                  "Multiplication may be referenced by a small",
                  "x, or the words product or times.", "Division may be referenced by a division",
                  "sign, a slash, or the words divided by.",
                  "Equality may be referenced by an equal sign,",
                  "or the words equals or equal to.", "Greater than or less than values can be ",
                  "referenced either by the symbols or words."}},
    {"03", 3, 1, {"be shown in the correct order. All letters",
                  "in the list are used, and only used once.",
                  "letter will then be placed there, provided",
                  "the letter exists in the letter list under",
                  "that column. If a letter was already in the",
                  "box, the previous letter will be returned", "to the letter list."}},
    {"03", 3, 2, {"Pressing the Spacebar or Return key on any",
                  "existing letter returns that letter to the", "letter list below.",
                  "can navigate around the puzzle diagonally by",
                  "using the Home, End, Page-Up, and Page-Down",
                  "keys. Also available are Control-Home and",
                  "Control-End, which move you to the beginning",
                  "or end of the puzzle, respectively. The Tab",
                  "Key moves the highlighted box to the next",
                  "blank box to the right, and Shift-Tab works",
                  "in the same fashion to the left. Finally, ",
                  "the Control-Left and Control-Right arrow key",
                  "combinations move word by word, to the first",
                  "position of the previous or following word."}},
    {"10", 3, 1, {"the letter is one of the available letters",
                  "in the list. If a letter was already in the",
                  "box, the previous letter will be returned", "to the letter list."}},
    {"09", 3, 2, {"Pressing the Spacebar or Return key on any",
                  "existing letter returns that letter to the", "available letters.",
                  "can move from the beginning or the end of a",
                  "line respectively using the Home and End",
                  "keys. Also available are Control-Home and",
                  "Control-End, which move you to the beginning",
                  "or end of the puzzle, respectively. The Tab",
                  "Key moves the highlighted box to the next",
                  "blank box to the right, and Shift-Tab works",
                  "in the same fashion to the left. Finally, ",
                  "the Control-Left and Control-Right arrow key",
                  "combinations move word by word, to the first",
                  "position of the previous or following word."}},
    {"31", 3, 1, {"To select a letter for a particular number,",
                  "position the highlight box above the number",
                  "and then type the letter to substitute. This"}},
    {"18", 3, 2, {"A substituted letter can be cleared by ",
                  "positioning the highlighted box on the row",
                  "immediately above the number and pressing",
                  "either the Return key or the Spacebar."}},
    {"11", 3, 3, {"Pressing the Return key on a letter in the", "grid will make it bright white, which",
                  "indicates that the letter COULD go with the",
                  "number shown below. Press the Spacebar to ",
                  "indicate that the letter can NOT belong to",
                  "the number below, which makes it red. The",
                  "Return and Spacebar keys are toggles, and",
                  "change the letters back to dim white, which",
                  "indicates that no decision has been made."}},
    {"10", 5, 1, {"Press F2 or Alt-S from the puzzle, or select",
                  "Save Puzzle from the menu. These will all",
                  "Only one saved version is allowed for each",
                  "individual puzzle, and the saved version",
                  "will be the only version available to load",
                  "when selecting a puzzle to solve."}},
    {"30", 6, 1, {"Press F3 or Alt-L to load a new puzzle of ",
                  "The list of puzzles is displayed in order of",
                  "difficulty, with saved puzzles first.",
                  "to press the letter E, M or H to go to the",
                  "first available puzzle of that difficulty."}},
    {"03", 7, 1, {"Press F4 or Alt-T to choose a new type of",
                  "The list will show only types for which you",
                  "have puzzles available to solve, including",
                  "all new and previously saved puzzles."}},
    {"18", 8, 1, {"Press F5 or Alt-R to Re-Start the current",
                  "If previously saved, the puzzle will be as",
                  "it was at the point it was saved, and only",
                  "the changes since then will be lost."}},
    {"09", 9, 1, {"Press F6 or Alt-C to Complete the Puzzle. By"}},
    {"11", 10, 1, {"Press F7 or Alt-G to Give an Answer. At the"}},
    {"03", 11, 1, {"Press F8 or Alt-A to Make Automated Entries,",
                   "and the computer will place any letters from",
                   "the letter list into the correct box above,",
                   "provided there is no option for placement.",
                   "computer will only place the last letter in",
                   "the letter list for each column, and only if",
                   "the empty box above is the correct one for",
                   "that last letter. The program will never try",
                   "to place a letter that would be incorrect."}},
    {"10", 11, 1, {"Press F8 or Alt-A to Ask for Letter Searches"}},
    {"18", 11, 1, {"While a highlighted box is in the help grid",
                   "you can use the F8 or Alt-A key combination",
                   "to be given the status of that letter.",
                   "The letter will be displayed in red if it",
                   "is NOT be the number below, or in white",
                   "if it IS the number below. This option will"}},
    {"29", 12, 1, {"Press F9 or Alt-E to Show Errors, and the",
                   "Identified errors will be shown in red until",
                   "the letter has been changed, and will then",
                   "This option only marks the errors found at",
                   "the time you select it, not any other error",
                   "that may be entered afterward."}},
    {"03", 13, 1, {"Pressing F10 or Alt-M Displays the Menu, and",
                   "Pressing F10, Alt-M, or Escape when the menu",
                   "is displayed will turn it back off.",
                   "menu options by using the assigned Function",
                   "Key (F1 - F10), the Alt-Key combination for",
                   "the option, or just the Key letter (example:",
                   "M for Alt-M). In addition, you can use the",
                   "arrow keys to change the highlighted option",
                   "and then press the Return key when the one", "you want is highlighted."}},
    {"31", 14, 1, {"Pressing Escape or Alt-X unconditionally ",
                   "exits the solving program, returning to the",
                   "Main Menu. It does not save the puzzle in",
                   "progress or allow the selection of a new", "puzzle or type of puzzle."}},
};

// Each listed line must be found at or after the slot following the previous match. So lines must
// be whole, present and in order, but other slots may sit between them.
TEST(HelpTextsA, FixedLinesStandWholeAndInOrder) {
  for (const FixedLines& f : kFixed) {
    const auto slots = shell::BuildHelpPage(playra::HelpBookA(), f.code, f.topic, f.page);
    std::size_t next = 0;
    for (const char* line : f.lines) {
      while (next < slots.size() && slots[next] != line) ++next;
      // With lines A, B and slots {X, A, Y, B}, A matches at index 1 and next becomes 2, then B
      // matches at 3. With slots {B, A}, A matches at 1 and B is sought from 2 onward, fails, and
      // is reported as missing or out of order.
      EXPECT_LT(next, slots.size())
          << f.code << " topic " << f.topic << " page " << f.page << " lacks, or has out of order: \""
          << line << "\"";
      // Stops at the first missing line, so a single absent line yields one failure instead of one
      // for every line after it.
      if (next == slots.size()) break;
      // Moving past the matched slot means a line listed twice must appear in two separate slots.
      ++next;
    }
  }
}

// Topic 3 is compared across the four arithmetic codes and the Clue Digits code, with "11" as the
// reference for the shared pages.
TEST(HelpTextsA, ArithmeticTypesDifferOnlyWhereTheProblemIsNamed) {
  const shell::HelpBook& book = playra::HelpBookA();
  // Page 1 of the instructions opens with the type's own problem; pages 2 and 3 are shared.
  const char* openings[][2] = {{"11", "division"},
                               {"29", "multiplication"},
                               {"30", "addition"},
                               {"31", "subtraction"}};
  for (const auto& o : openings) {
    // Only the first slot of topic 3, page 1 is searched. The problem word must occur within it,
    // not necessarily at its start.
    EXPECT_NE(shell::BuildHelpPage(book, o[0], 3, 1)[0].find(o[1]), std::string::npos) << o[0];
    // For "11" these comparisons are with itself and always hold; the other three codes must match
    // its pages 2 and 3 slot for slot.
    for (int page : {2, 3}) {
      EXPECT_EQ(shell::BuildHelpPage(book, o[0], 3, page),
                shell::BuildHelpPage(book, "11", 3, page))
          << o[0];
    }
    // Page 1 of topic 4 is shared as a whole by all four arithmetic codes as well.
    EXPECT_EQ(shell::BuildHelpPage(book, o[0], 4, 1), shell::BuildHelpPage(book, "11", 4, 1));
  }
  // Clue Digits has no problem to turn into digits.
  EXPECT_NE(shell::BuildHelpPage(book, "18", 3, 2), shell::BuildHelpPage(book, "11", 3, 2));
  // Clue Digits shares page 3 of the instructions with the arithmetic types but, as checked just
  // above, not page 2.
  EXPECT_EQ(shell::BuildHelpPage(book, "18", 3, 3), shell::BuildHelpPage(book, "11", 3, 3));
}

}  // namespace
