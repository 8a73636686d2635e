// Every page of PLAYR-C's help, for every type code the program serves, keeps its lines clear
// of its page-turn lines.
#include <gtest/gtest.h>

#include "playr-c/help/help_texts.h"
#include "playr-c/program_c.h"
#include "shell/help/help_page_room.h"

namespace {

TEST(HelpPageRoomC, EveryPageOfEveryTypeKeepsWithinItsRoom) {
  const shell::PlayerProgram& program = playrc::ProgramC();
  ASSERT_EQ(program.helpBook, &playrc::HelpBookC());
  ASSERT_FALSE(shell_test::ServedTypeCodes(program).empty());
  for (const shell_test::OverfullHelpPage& page : shell_test::OverfullHelpPages(program)) {
    ADD_FAILURE() << page;
  }
}

}  // namespace
