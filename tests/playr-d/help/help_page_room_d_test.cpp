// Every page of PLAYR-D's help, for every type code the program serves, keeps its lines clear
// of its page-turn lines.
#include <gtest/gtest.h>

#include "playr-d/help/help_texts_d.h"
#include "playr-d/program_d.h"
#include "shell/help/help_page_room.h"

namespace {

TEST(HelpPageRoomD, EveryPageOfEveryTypeKeepsWithinItsRoom) {
  const shell::PlayerProgram& program = playrd::ProgramD();
  ASSERT_EQ(program.helpBook, &playrd::HelpBookD());
  ASSERT_FALSE(shell_test::ServedTypeCodes(program).empty());
  for (const shell_test::OverfullHelpPage& page : shell_test::OverfullHelpPages(program)) {
    ADD_FAILURE() << page;
  }
}

}  // namespace
