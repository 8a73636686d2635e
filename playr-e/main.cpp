// PLAYR-E: Drop Lines, Nine Grid, Like Pairs, Opposite Pairs and Column Pick.
#include "platform/machine.h"
#include "playr-e/program_e.h"
#include "shell/frame/program_frame.h"

int main(int argc, char** argv) {
  platform::machine().Boot(argc, argv);
  shell::PlayerStartup(playre::ProgramE());
}
