// Every page of PLAYR-E's help, for every type code the program serves, keeps its lines clear
// of its page-turn lines.
#include <gtest/gtest.h>

#include "playr-e/help/help_texts.h"
#include "playr-e/program_e.h"
#include "shell/help/help_page_room.h"

namespace {

TEST(HelpPageRoomE, EveryPageOfEveryTypeKeepsWithinItsRoom) {
  const shell::PlayerProgram& program = playre::ProgramE();
  ASSERT_EQ(program.helpBook, &playre::HelpBookE());
  ASSERT_FALSE(shell_test::ServedTypeCodes(program).empty());
  for (const shell_test::OverfullHelpPage& page : shell_test::OverfullHelpPages(program)) {
    ADD_FAILURE() << page;
  }
}

}  // namespace
