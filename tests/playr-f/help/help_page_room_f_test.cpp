// Every page of PLAYR-F's help, for every type code the program serves, keeps its lines clear
// of its page-turn lines.
#include <gtest/gtest.h>

#include "playr-f/help/help_texts.h"
#include "playr-f/program_f.h"
#include "shell/help/help_page_room.h"

namespace {

TEST(HelpPageRoomF, EveryPageOfEveryTypeKeepsWithinItsRoom) {
  const shell::PlayerProgram& program = playrf::ProgramF();
  ASSERT_EQ(program.helpBook, &playrf::HelpBookF());
  ASSERT_FALSE(shell_test::ServedTypeCodes(program).empty());
  for (const shell_test::OverfullHelpPage& page : shell_test::OverfullHelpPages(program)) {
    ADD_FAILURE() << page;
  }
}

}  // namespace
