/*
 * One table of register-colour pairs both sets the standard palette and answers lookups, so the
 * two always agree.
 */
#include "shell/fonts/palette.h"

#include <array>

#include "lib/gfx/gfx.h"

namespace shell {

namespace {

struct Register {
  int index;
  int colour;
};

constexpr std::array<Register, 14> kStandardPalette = {{
    {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 38}, {8, 56},
    {9, 9}, {10, 18}, {11, 27}, {12, 36}, {13, 45}, {14, 54}, {15, 63},
}};

}  // namespace

void SetStandardPalette() {
  for (const Register& r : kStandardPalette) lib::GfxSetPalette(r.index, r.colour);
}

int StandardPaletteColour(int index) {
  for (const Register& r : kStandardPalette)
    if (r.index == index) return r.colour;
  // Registers absent from the table, 0 and 7 among them, give -1.
  return -1;
}

}  // namespace shell
