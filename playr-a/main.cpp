// PLAYR-A: Falling Phrase, Coded Items, Cipher Quote, Clue Digits and the letter-arithmetic types.
#include "platform/machine.h"
#include "playr-a/program_a.h"
#include "shell/frame/program_frame.h"

int main(int argc, char** argv) {
  platform::machine().Boot(argc, argv);
  shell::PlayerStartup(playra::ProgramA());
}
