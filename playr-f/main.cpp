// PLAYR-F: the Letter Hunt types 14, 25, 26, 27 and 28.
#include "platform/machine.h"
#include "playr-f/program_f.h"
#include "shell/frame/program_frame.h"

int main(int argc, char** argv) {
  platform::machine().Boot(argc, argv);
  shell::PlayerStartup(playrf::ProgramF());
}
