// The Drop Lines help tells what every puzzle holds and what the computer scores: the numbers
// the samples are made to keep.
#include <gtest/gtest.h>

#include <string>

#include "playr-e/help/help_texts.h"
#include "shell/help/help_book.h"

namespace playre_test {
namespace {

// A page's lines run together as one text, a blank between lines.
std::string PageText(int topic, int page) {
  std::string text;
  for (const std::string& slot : shell::BuildHelpPage(playre::HelpBookE(), "07", topic, page)) {
    if (slot.empty()) continue;
    if (!text.empty()) text += ' ';
    text += slot;
  }
  return text;
}

TEST(DropLinesHelp, ThePagesGiveTheLettersTheLayoutAndTheScores) {
  const struct {
    int topic, page;
    const char* says;
  } cases[] = {
      {2, 1, "form words from the 58 letters spread over an 11 by 11 grid"},
      {2, 1, "use as many of the 58 letters as possible"},
      {2, 1, "After the second row, every other square holds a letter, with grey boxes forming "
             "blocks in some of the columns."},
      {3, 1, "reach the perfect score of 58 points"},
      {3, 1, "The first row is full of letters"},
      {3, 2, "drop to the next line, each into the square just below it, unless that square "
             "holds a grey block."},
      {3, 2, "The letters that dropped are the letters for the second word"},
      {9, 1, "The computer always scores 58, which is perfect; 54 or more is excellent."},
      {9, 1, "the computer's solution can be seen"},
  };
  for (const auto& c : cases) {
    EXPECT_NE(PageText(c.topic, c.page).find(c.says), std::string::npos)
        << "topic " << c.topic << " page " << c.page << ": " << c.says;
  }
}

}  // namespace
}  // namespace playre_test
