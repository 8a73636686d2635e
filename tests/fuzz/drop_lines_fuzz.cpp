// types: 07
#include "fuzz/engine_fuzz.h"
#include "playr-e/drop_lines/drop_lines_play.h"
#include "playr-e/program_e.h"

// A word typed on the current line when the game was saved reloads as a passed line, so the
// first read of a save may pack a grid with that line's drop done; read again, it packs the same.
// Booted light: the pixels of Complete's board after every line it gives are the pixels of F7
// and F6 in the play, and the checks after the play take most of an input's time on the screen.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::FuzzEngine(playre::ProgramE(), playre::kDropLinesRow, "07", data, size, nullptr,
                          fuzz::SaveReadBack::kSettles, fuzz::Boot::kLight);
}
