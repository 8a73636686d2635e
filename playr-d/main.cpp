// PLAYR-D: Block Totals, Fit-In Words, Fit-In Digits and Fit-In Letters.
#include "platform/machine.h"
#include "playr-d/program_d.h"
#include "shell/frame/program_frame.h"

int main(int argc, char** argv) {
  platform::machine().Boot(argc, argv);
  shell::PlayerStartup(playrd::ProgramD());
}
