// CPU.EXE: the main menu program of the suite. Its file also carries the configuration block
// that every solving program reads, appended after linking.
#include "menu/main_menu.h"
#include "platform/machine.h"

int main(int argc, char** argv) {
  platform::Machine& m = platform::machine();
  m.Boot(argc, argv);
  // The tail (a return from a program or anything else) changes nothing: the menu is shown.
  m.Exit(menu::RunMainMenu());
}
