// PLAYR-D as the program frame sees it: its letter, which engine serves which of its type
// codes, its help window and its own values at the points where the programs differ.
#pragma once

#include "shell/context/frame_context.h"

namespace playrd {

const shell::PlayerProgram& ProgramD();

}  // namespace playrd
