// PLAYR-F as the program frame sees it: its letter, the one Letter Hunt engine for its five type
// codes (two record layouts), its help window and its own values where the programs differ.
#pragma once

#include "shell/frame/program_frame.h"

namespace playrf {

const shell::PlayerProgram& ProgramF();

}  // namespace playrf
