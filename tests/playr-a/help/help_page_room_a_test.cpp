// Every page of PLAYR-A's help, for every type code the program serves, keeps its lines clear
// of its page-turn lines.
#include <gtest/gtest.h>

#include "playr-a/help/help_texts.h"
#include "playr-a/program_a.h"
#include "shell/help/help_page_room.h"

namespace {

TEST(HelpPageRoomA, EveryPageOfEveryTypeKeepsWithinItsRoom) {
  const shell::PlayerProgram& program = playra::ProgramA();
  ASSERT_EQ(program.helpBook, &playra::HelpBookA());
  ASSERT_FALSE(shell_test::ServedTypeCodes(program).empty());
  for (const shell_test::OverfullHelpPage& page : shell_test::OverfullHelpPages(program)) {
    ADD_FAILURE() << page;
  }
}

}  // namespace
