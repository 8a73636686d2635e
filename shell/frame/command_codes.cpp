/*
 * Maps keys to command codes through one table of command, Alt-key and menu-letter triples. Both
 * lookups scan it in order and give 0 when nothing matches.
 */
#include "shell/frame/command_codes.h"

#include <array>

namespace shell {

namespace {

struct CommandKeys {
  int command;
  int altKey;
  char letter;
};

constexpr std::array<CommandKeys, 11> kCommandKeys = {{
    {CMD_HELP, lib::kKeyAltH, 'H'},       {CMD_SAVE, lib::kKeyAltS, 'S'},
    {CMD_NEW_PUZZLE, lib::kKeyAltL, 'L'}, {CMD_NEW_TYPE, lib::kKeyAltT, 'T'},
    {CMD_RESTART, lib::kKeyAltR, 'R'},    {CMD_COMPLETE, lib::kKeyAltC, 'C'},
    {CMD_GIVE, lib::kKeyAltG, 'G'},       {CMD_ASK, lib::kKeyAltA, 'A'},
    {CMD_CHECK, lib::kKeyAltE, 'E'},      {CMD_MENU, lib::kKeyAltM, 'M'},
    {CMD_EXIT, lib::kKeyAltX, 'X'},
}};

}  // namespace

int CommandOfKey(int key) {
  for (const CommandKeys& c : kCommandKeys) {
    // A command's own function-key code matches as well as its Alt alias, so F5 and Alt-R both
    // give CMD_RESTART.
    if (key == c.command || key == c.altKey) return c.command;
  }
  return 0;
}

int CommandOfLetter(int key) {
  for (const CommandKeys& c : kCommandKeys) {
    if (key == c.letter) return c.command;
  }
  return 0;
}

}  // namespace shell
