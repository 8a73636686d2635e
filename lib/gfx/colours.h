// Names for the 16 colours (palette registers, as every program sets them: register 0 shows
// blue, register 6 black) and for the raster operations of the drawing routines.
#pragma once

namespace lib {

// Palette registers by what the suite draws with them.
namespace colour {
inline constexpr int kClear = 0;        // screen clear (shows blue)
inline constexpr int kBlue = 1;         // cell and panel background, also used to erase
inline constexpr int kGreen = 2;        // bars
inline constexpr int kCyan = 3;         // small numbers and labels
inline constexpr int kRed = 4;          // message-box text and frames
inline constexpr int kMagenta = 5;
inline constexpr int kBlack = 6;        // register 6 shows black
inline constexpr int kGrey = 7;         // blocked squares
inline constexpr int kDarkGrey = 8;     // used or lost letters
inline constexpr int kLightBlue = 9;    // panels and labels
inline constexpr int kLightGreen = 10;  // the player's entries
inline constexpr int kLightCyan = 11;   // the cursor box and emphasis
inline constexpr int kLightRed = 12;    // errors and title text
inline constexpr int kLightMagenta = 13;  // matches
inline constexpr int kYellow = 14;      // highlights and the solved text
inline constexpr int kWhite = 15;
}  // namespace colour

// Raster operations (negative values do the same with the background colour).
namespace rop {
inline constexpr int kXor = 0;        // drawn twice, it is gone again: cursor boxes and marks
inline constexpr int kReplace = 1;    // set bits in the colour, clear bits in the background
inline constexpr int kSet = 2;        // set bits in the colour, clear bits left alone
inline constexpr int kOr = 3;
inline constexpr int kAnd = 4;
}  // namespace rop

}  // namespace lib
