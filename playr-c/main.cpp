// PLAYR-C: Clue Sentence, Clue Quotation and the scored Lone Tiles game.
#include "platform/machine.h"
#include "playr-c/program_c.h"
#include "shell/frame/program_frame.h"

int main(int argc, char** argv) {
  platform::machine().Boot(argc, argv);
  shell::PlayerStartup(playrc::ProgramC());
}
