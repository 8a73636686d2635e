// The graphics package: modes, colours, lines, boxes, circles, flood fill, graphic text,
// screen images and the palette, drawn on the machine's 1024 x 768 surface of 16 colours.
//
// Coordinates are screen pixels (x right, y down), taken as 16-bit values. A raster
// operation counts by its low 8 bits read as a signed number: 0 XOR, 1 replace (0 bits of a
// pattern or glyph in the other colour), 2 replace (0 bits left alone), 3 OR, 4 AND; negative
// values do the same with the background colour. Every drawing entry and GfxSetColor first
// syncs with the BIOS mode byte (see gfx_state.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "lib/gfx/gfx_state.h"

namespace lib {

// ---- modes and settings ---------------------------------------------------------------

// Sets BIOS video mode 0..255 (3 = 80 x 25 text); other values are refused. Modes this
// machine does not have leave the screen as it is.
void GfxSetMode(int mode);

// Index 1 opens the 1024 x 768, 16-colour surface and returns -1; any other index, or a
// surface that cannot be opened, returns 0. The next drawing entry picks the mode up.
int GfxSetSvgaMode(int index);

// Low 4 bits foreground, next 4 bits background.
void GfxSetColor(int color);

// Pixels between the starts of two characters; 0 keeps the current advance.
void GfxSetCharAdvance(int advance);

// Up to 16 pattern bytes for the next GfxFillBox or GfxFloodFill only (one byte per row,
// bit 7 = columns x mod 8 == 0); a 0 byte ends the sequence; empty = none.
void GfxSetFillPattern(std::string_view pattern);

// Up to 16 style bytes for the next GfxLine or GfxFrameBox only (one bit per pixel).
void GfxSetLineStyle(std::string_view style);

// Circle aspect numerator and denominator.
void GfxSetAspect(int first, int second);

// ---- drawing --------------------------------------------------------------------------

void GfxLine(int x1, int y1, int x2, int y2, int rop);
void GfxFillBox(int x1, int y1, int x2, int y2, int rop);
void GfxFrameBox(int x1, int y1, int x2, int y2, int rop);  // each pixel drawn once
void GfxCircle(int x, int y, int radius, int rop);
// Fills the colour-0 region around (x, y) in the foreground colour; `third` is not read.
void GfxFloodFill(int x, int y, int third = 0);

// ---- text -----------------------------------------------------------------------------

// Registers a font of 256 glyphs: glyph c is `bytesPerGlyph` bytes at offset + c x
// bytesPerGlyph of the table, its first `rows` bytes the pixel rows from the top, bit 7
// the leftmost pixel. The bytes are copied, so the table may go away afterwards; bytes the
// table does not hold read as 0. The int16 form takes an integer font array (element k
// holds byte 2k in its low byte). 8 rows with 0 bytes per glyph selects the 8 x 8 font.
void GfxSetFont(std::span<const std::uint8_t> table, int offset, int rows, int bytesPerGlyph);
void GfxSetFont(std::span<const std::int16_t> table, int offset, int rows, int bytesPerGlyph);
// Registers the BIOS 8 x 16 font, platform::RomFont(16) (16 rows, 16 bytes per glyph).
void GfxUseRomFont16();

// Each draws `text` from (x, y), the first glyph's top-left pixel there, with raster
// operation -2..2 (clamped), and returns the rows per glyph of the font used.
int GfxText(std::string_view text, int x, int y, int rop);       // normal size
int GfxTextLarge(std::string_view text, int x, int y, int rop);  // 2 x 2 pixels
int GfxTextWide(std::string_view text, int x, int y, int rop);   // 2 x 1 pixels
// Turned a quarter turn (8 x 8 font), running downwards or upwards.
int GfxTextDown(std::string_view text, int x, int y, int rop);
int GfxTextUp(std::string_view text, int x, int y, int rop);
int GfxTextWideDown(std::string_view text, int x, int y, int rop);
int GfxTextWideUp(std::string_view text, int x, int y, int rop);
int GfxTextLargeDown(std::string_view text, int x, int y, int rop);
int GfxTextLargeUp(std::string_view text, int x, int y, int rop);

// ---- images ---------------------------------------------------------------------------
//
// Image buffer: rows (16-bit LE), bytes per plane row (16-bit LE), mask of the last byte,
// then every row of plane 3, plane 2, plane 1 and plane 0. The int16 forms take the integer
// arrays (32767 elements) the shell saves the screen into.

// Bytes an image of the rectangle (x1, y1)-(x2, y2) takes (corners in any order).
std::size_t GfxImageSize(int x1, int y1, int x2, int y2);

// Stores the rectangle; pixels off the screen are stored as 0. A buffer too small for it
// gets an empty image (0 rows) when it holds at least the header, else nothing.
void GfxGetImage(std::span<std::uint8_t> buffer, int x1, int y1, int x2, int y2);
void GfxGetImage(std::span<std::int16_t> buffer, int x1, int y1, int x2, int y2);
// Draws the image with its top-left pixel at (x, y); pixels off the screen are skipped.
// A buffer shorter than its header says draws nothing.
void GfxPutImage(std::span<const std::uint8_t> buffer, int x, int y, int rop);
void GfxPutImage(std::span<const std::int16_t> buffer, int x, int y, int rop);
// One-plane forms: in the 1024 x 768 mode they act as GfxGetImage and GfxPutImage.
void GfxGetImagePlane(std::span<std::uint8_t> buffer, int x1, int y1, int x2, int y2, int plane);
void GfxPutImagePlane(std::span<const std::uint8_t> buffer, int x, int y, int rop, int plane);

// ---- palette --------------------------------------------------------------------------

// Sets palette register (index & 15) to the colour's low 8 bits (an EGA colour code);
// (-1, -1) restores the default palette.
void GfxSetPalette(int index, int color);

}  // namespace lib
