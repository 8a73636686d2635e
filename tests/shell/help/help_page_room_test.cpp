// The room of a help page, measured on the drawn window (the slots whose line the page-turn
// lines leave whole), and the search for pages that hold more.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "lib/gfx/gfx.h"
#include "platform/machine.h"
#include "shell/fonts/fonts.h"
#include "shell/help/help_book.h"
#include "shell/help/help_window.h"
#include "shell/help/help_page_room.h"

namespace {

using shell_test::OverfullHelpPage;

constexpr int kPageText = 1;  // the colour of a page's own lines

// 44 characters from the top of a capital to the foot of a descender.
const std::string kFullLine = "MgMgMgMgMgMgMgMgMgMgMgMgMgMgMgMgMgMgMgMgMgMg";

class HelpPageRoomTest : public ::testing::Test {
 protected:
  // The pixels of page text in the window showing topic 1, page `page` of `pageCount`, where
  // that page holds one full line in slot `slot` and every other page is empty.
  static long TextPixels(int pageCount, int page, int slot, shell::HelpMiddlePage order) {
    std::vector<std::string> texts(static_cast<std::size_t>(pageCount));
    texts[static_cast<std::size_t>(page - 1)] =
        std::string(static_cast<std::size_t>(slot - 1), '\n') +
        kFullLine + "\n";
    const std::vector<shell::HelpPageText> pages(texts.begin(), texts.end());
    const shell::HelpTopicVariant variant{"", pages};
    shell::HelpBook book{};
    book.topics[0] = {"Room", std::span(&variant, 1)};
    book.middlePage = order;

    std::string script;
    for (int p = 1; p < page; ++p) script += "PgDn ";
    platform::machine().BootInProcess(script);
    lib::GfxResetState();
    lib::GfxSetMode(3);
    EXPECT_EQ(lib::GfxSetSvgaMode(1), -1);
    int height = 0;
    shell::FontArray fontA, fontB;
    shell::LoadFontB(height, fontB);
    shell::LoadFontA(height, fontA);
    try {
      shell::ShowHelp(book, "01", fontA, fontB);
      ADD_FAILURE() << "the window was left";
    } catch (const platform::ProgramEnd&) {
      // the script ran out with the window open: the page stands on the screen
    }
    long pixels = 0;
    for (int y = 7; y <= 493; ++y) {
      for (int x = 263; x <= 1016; ++x) pixels += platform::machine().Pixel(x, y) == kPageText;
    }
    return pixels;
  }
};

// A line in slot 1 of a single page shows whole. Up to the room a page shows the same line whole
// in every slot; in the slot after its room a page-turn line covers part of it. Either order of
// a middle page's two lines gives the same room.
TEST_F(HelpPageRoomTest, EachPageKindShowsItsRoomWholeAndNoMore) {
  struct Kind {
    const char* name;
    int pageCount;
    int page;
  };
  const Kind kinds[] = {{"single", 1, 1}, {"first", 3, 1}, {"middle", 3, 2}, {"last", 3, 3}};
  for (shell::HelpMiddlePage order :
       {shell::HelpMiddlePage::kDownThenUp, shell::HelpMiddlePage::kUpThenDown}) {
    const long whole = TextPixels(1, 1, 1, order);
    ASSERT_GT(whole, 0);
    for (const Kind& kind : kinds) {
      const int room = shell_test::HelpPageRoom(kind.page, kind.pageCount);
      for (int slot = 1; slot <= std::min(room + 1, shell::kHelpPageSlots); ++slot) {
        EXPECT_EQ(TextPixels(kind.pageCount, kind.page, slot, order) == whole, slot <= room)
            << kind.name << " page, slot " << slot << ", room " << room;
      }
    }
  }
}

// Lines of text, then blank lines, as a page is written.
std::string Lines(int text, int blank = 0) {
  std::string page;
  for (int k = 0; k < text; ++k) page += "line\n";
  return page + std::string(static_cast<std::size_t>(blank), '\n');
}

// Each type code is judged on the pages it is shown: the first variant that serves it. Blank
// lines after the last line of text take no room.
TEST(HelpOverfullPages, EachCodeIsJudgedOnThePagesItIsShown) {
  const std::string pages07[] = {Lines(16), Lines(16), Lines(17)};  // first, middle, last
  const std::string single18[] = {Lines(18)};
  const std::string single19[] = {Lines(19)};
  const std::string pagesAny[] = {Lines(17), Lines(15, 3), Lines(16)};
  const auto views = [](std::span<const std::string> texts) {
    return std::vector<shell::HelpPageText>(texts.begin(), texts.end());
  };
  const std::vector<shell::HelpPageText> v07 = views(pages07), v18 = views(single18),
                                         v19 = views(single19), vAny = views(pagesAny);
  const shell::HelpTopicVariant topic1[] = {{"07", v07}, {"", v18}};
  const shell::HelpTopicVariant topic2[] = {{"08 09", v19}, {"", vAny}};
  shell::HelpBook book{};
  book.topics[0] = {"One", topic1};
  book.topics[1] = {"Two", topic2};

  struct Case {
    const char* code;
    std::vector<OverfullHelpPage> overfull;
  };
  const Case cases[] = {
      {"07", {{"07", 1, 2, 3, 16, 15}, {"07", 1, 3, 3, 17, 16}, {"07", 2, 1, 3, 17, 16}}},
      {"08", {{"08", 2, 1, 1, 19, 18}}},
      {"09", {{"09", 2, 1, 1, 19, 18}}},
      {"13", {{"13", 2, 1, 3, 17, 16}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shell_test::OverfullHelpPages(book, c.code), c.overfull) << c.code;
  }

  // A program is judged for every code of every engine row.
  shell::EngineRow rows[2];
  rows[0].typeCodes = "07";
  rows[1].typeCodes = "08 13";
  shell::PlayerProgram program;
  program.engines = rows;
  program.helpBook = &book;
  EXPECT_EQ(shell_test::ServedTypeCodes(program), (std::vector<std::string>{"07", "08", "13"}));
  std::vector<OverfullHelpPage> all = cases[0].overfull;
  all.insert(all.end(), cases[1].overfull.begin(), cases[1].overfull.end());
  all.insert(all.end(), cases[3].overfull.begin(), cases[3].overfull.end());
  EXPECT_EQ(shell_test::OverfullHelpPages(program), all);
}

}  // namespace
