// PLAYR-B: Step Scrambles, Ten Frames and Letter Morphs.
#include "platform/machine.h"
#include "playr-b/program_b.h"
#include "shell/frame/program_frame.h"

int main(int argc, char** argv) {
  platform::machine().Boot(argc, argv);
  shell::PlayerStartup(playrb::ProgramB());
}
