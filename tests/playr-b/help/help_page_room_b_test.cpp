// Every page of PLAYR-B's help, for every type code the program serves, keeps its lines clear
// of its page-turn lines.
#include <gtest/gtest.h>

#include "playr-b/help/help_texts.h"
#include "playr-b/program_b.h"
#include "shell/help/help_page_room.h"

namespace {

TEST(HelpPageRoomB, EveryPageOfEveryTypeKeepsWithinItsRoom) {
  const shell::PlayerProgram& program = playrb::ProgramB();
  ASSERT_EQ(program.helpBook, &playrb::HelpBookB());
  ASSERT_FALSE(shell_test::ServedTypeCodes(program).empty());
  for (const shell_test::OverfullHelpPage& page : shell_test::OverfullHelpPages(program)) {
    ADD_FAILURE() << page;
  }
}

}  // namespace
