// The fast drawing paths against a plain pixel-by-pixel reference kept here: text in every size,
// boxes, frames and lines in every raster operation, at the screen edges, across the bank border
// (row 512) and inside a smaller clip rectangle. Pixels and bank selections must match exactly.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "gfx_fixture.h"
#include "lib/gfx/gfx_state.h"

namespace gfxtest {
namespace {

constexpr int kW = platform::kScreenWidth;
constexpr int kH = platform::kScreenHeight;

// What the screen and the bank bookkeeping should become, drawn one pixel at a time.
struct Reference {
  // One byte per pixel in row order, kW per row, copied from the screen at set-up.
  std::vector<std::uint8_t> px;
  // Mirrors the library's currentBank and bankSelections; set-up overwrites both with the
  // library's values before any drawing.
  std::uint16_t bank = 0xFFFF;
  std::uint64_t selections = 0;
  lib::GfxClip clip{0, 0, kW - 1, kH - 1};
  std::uint8_t fg = 0, bg = 0;

  bool In(int x, int y) const { return x >= clip.left && x <= clip.right && y >= clip.top && y <= clip.bottom; }
  void Touch(int x, int y) {
    // The bank is the byte offset (128 bytes per row, 8 pixels per byte) shifted right by 16. Rows
    // 0..511 are bank 0 and row 512 begins bank 1, because 512 * 128 = 65536.
    const auto b = static_cast<std::uint16_t>((static_cast<std::uint32_t>(y) * 128 + x / 8) >> 16);
    // Only a change of bank counts as a selection; touching the bank already selected costs
    // nothing.
    if (b != bank) {
      bank = b;
      ++selections;
    }
  }
  // Solid raster operation +-0..4 on one pixel (the caller touches the bank).
  void Apply(int x, int y, int rop) {
    // The low byte is read as signed and clamped: 0x1FF becomes -1, 9 becomes 4 and -20 becomes
    // -4.
    const int r = std::clamp(static_cast<int>(static_cast<std::int8_t>(rop & 0xFF)), -4, 4);
    // Negative operations draw with the background colour.
    const std::uint8_t c = r < 0 ? bg : fg;
    std::uint8_t& p = px[static_cast<std::size_t>(y) * kW + x];
    // 0 XORs, 1 and 2 replace, 3 ORs and 4 ANDs.
    switch (r < 0 ? -r : r) {
      case 0: p ^= c; break;
      case 1:
      case 2: p = c; break;
      case 3: p |= c; break;
      default: p &= c; break;
    }
  }
  void Span(int y, int x1, int x2, int rop) {
    x1 = std::max<int>(x1, clip.left);
    x2 = std::min<int>(x2, clip.right);
    // The span is clipped first; a span that clips away entirely selects no bank.
    if (y < clip.top || y > clip.bottom || x2 < x1) return;
    // A row lies wholly inside one bank (65536 is 512 rows of 128 bytes), so touching both ends
    // selects at most once.
    Touch(x1, y);
    Touch(x2, y);
    for (int x = x1; x <= x2; ++x) Apply(x, y, rop);
  }
  // Each clipped pixel touches its own bank, so a column crossing row 512 counts one selection
  // there.
  void Column(int x, int y1, int y2, int rop) {
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
      if (In(x, y)) {
        Touch(x, y);
        Apply(x, y, rop);
      }
    }
  }
  void Box(int x1, int y1, int x2, int y2, int rop) {
    // Corners may come in any order; rows are drawn from top to bottom.
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) Span(y, std::min(x1, x2), std::max(x1, x2), rop);
  }
  void Frame(int x1, int y1, int x2, int y2, int rop) {
    const int l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), b = std::max(y1, y2);
    // The bottom row comes first, then the top if it differs, then the sides between them. A
    // one-row, one-column or one-pixel frame therefore draws no pixel twice.
    Span(b, l, r, rop);
    if (t != b) Span(t, l, r, rop);
    // Sides exist only when at least one row lies between the top and the bottom.
    if (b - t >= 2) {
      Column(r, t + 1, b - 1, rop);
      if (l != r) Column(l, t + 1, b - 1, rop);
    }
  }
  // Lines are drawn from their left end; Bresenham for the slanted ones.
  void Line(int x1, int y1, int x2, int y2, int rop) {
    if (x2 < x1) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    if (x1 == x2) return Column(x1, y1, y2, rop);
    if (y1 == y2) return Span(y1, x1, x2, rop);
    const int dx = x2 - x1, ady = std::abs(y2 - y1), ystep = y2 > y1 ? 1 : -1;
    // Ties go to x-major, so a 45-degree line steps x on every pixel.
    const bool xMajor = ady <= dx;
    const int major = xMajor ? dx : ady, minor = xMajor ? ady : dx;
    // For (0,0) to (4,2): major is 4, minor is 2, and error starts at 0. The first step moves y as
    // well, giving (0,0) (1,1) (2,1) (3,2) (4,2).
    int error = 2 * minor - major, x = x1, y = y1;
    for (int i = 0; i <= major; ++i) {
      if (In(x, y)) {
        Touch(x, y);
        Apply(x, y, rop);
      }
      if (xMajor) ++x; else y += ystep;
      if (error < 0) {
        error += 2 * minor;
      } else {
        error += 2 * minor - 2 * major;
        if (xMajor) y += ystep; else ++x;
      }
    }
  }
  // One 8-pixel glyph half: text raster operations 0..2, banks at the first and the last
  // pixel drawn in each row.
  void GlyphHalf(int x, int y, const std::vector<std::uint8_t>& rows, int rop, std::uint8_t f, std::uint8_t b) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const int py = y + static_cast<int>(r);
      int first = -1, last = -1;
      for (int i = 0; i < 8; ++i) {
        const bool on = (rows[r] & (0x80 >> i)) != 0;
        // Operation 1 also paints unset bits with the background, so every clipped pixel in the
        // row counts toward first and last.
        if ((on || rop == 1) && In(x + i, py)) {
          if (first < 0) first = i;
          last = i;
        }
      }
      // A row with nothing to draw selects no bank.
      if (first < 0) continue;
      Touch(x + first, py);
      Touch(x + last, py);
      for (int i = first; i <= last; ++i) {
        std::uint8_t& p = px[static_cast<std::size_t>(py) * kW + x + i];
        if (rows[r] & (0x80 >> i)) {
          // Operation 0 XORs the foreground and keeps four bits; otherwise the foreground is set,
          // and unset bits change only under operation 1.
          p = rop == 0 ? (p ^ f) & 0x0F : f;
        } else if (rop == 1) {
          p = b;
        }
      }
    }
  }
  // Text with a font of 8-pixel rows; size 0 normal, 1 wide, 2 large.
  void Text(const std::string& text, int x, int y, int ropArg, int size, const std::vector<std::uint8_t>& font,
            int rowsPerGlyph, int bytesPerGlyph, int advance) {
    // Text operations clamp to -2..2; a negative operation swaps foreground and background and
    // then acts as its absolute value.
    int rop = std::clamp(static_cast<int>(static_cast<std::int8_t>(ropArg & 0xFF)), -2, 2);
    std::uint8_t f = fg, b = bg;
    if (rop < 0) {
      std::swap(f, b);
      rop = -rop;
    }
    // Only whole characters are drawn. For x = 1003 with advance 11, (1024 - 1003) / 11 = 1
    // character at normal size and 0 when wide or large.
    int count = (kW - x) / advance;
    if (size != 0) count /= 2;
    const int n = std::min<int>(static_cast<int>(text.size()), count);
    for (int i = 0; i < n; ++i) {
      const auto c = static_cast<std::uint8_t>(text[static_cast<std::size_t>(i)]);
      std::vector<std::uint8_t> left, right;
      for (int r = 0; r < rowsPerGlyph; ++r) {
        const std::uint8_t bits = font[static_cast<std::size_t>(c) * bytesPerGlyph + r];
        std::uint8_t l = 0, rt = 0;
        // Wide glyphs double each font bit: the high nibble becomes the left 8 pixels and the low
        // nibble the right 8, so 0x90 gives a left byte of 0xC3 and a right byte of 0.
        for (int k = 0; k < 4; ++k) {
          if (bits & (0x80 >> k)) l |= static_cast<std::uint8_t>(0xC0 >> (2 * k));
          if (bits & (0x08 >> k)) rt |= static_cast<std::uint8_t>(0xC0 >> (2 * k));
        }
        // Large glyphs also repeat each row, doubling the height.
        for (int j = 0; j < (size == 2 ? 2 : 1); ++j) {
          left.push_back(size == 0 ? bits : l);
          right.push_back(rt);
        }
      }
      const int cx = x + i * (size == 0 ? advance : 2 * advance);
      GlyphHalf(cx, y, left, rop, f, b);
      if (size != 0) GlyphHalf(cx + 8, y, right, rop, f, b);
    }
  }
};

// Draws every shape through the library and the Reference side by side, then checks that pixels
// and bank bookkeeping agree exactly.
class EquivalenceTest : public GfxTest {
 protected:
  void SetUp() override {
    GfxTest::SetUp();
    // A font of varied glyphs: some blank, some full, the rest scattered bits.
    font_.assign(256 * kBytes, 0);
    // A fixed seed gives the same font on every run; space stays blank and # stays full.
    std::uint32_t seed = 12345;
    for (int c = 0; c < 256; ++c) {
      for (int r = 0; r < kRows; ++r) {
        seed = seed * 1103515245 + 12345;
        const auto bits = static_cast<std::uint8_t>(seed >> 16);
        font_[static_cast<std::size_t>(c) * kBytes + r] = c == ' ' ? 0 : c == '#' ? 0xFF : bits;
      }
    }
    lib::GfxSetFont(font_, 0, kRows, kBytes);
    SetColour(15);  // the first colour syncs the mode, which resets the clip rectangle
    std::uint8_t* p = platform::machine().Pixels();
    // Fills the screen with a pattern that uses all 16 colours, so XOR, OR and AND show a visible
    // effect.
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) p[y * kW + x] = static_cast<std::uint8_t>((x * 7 + y * 3) & 0x0F);
    ref_.px.assign(p, p + kW * kH);
    // Starts the reference from the library's bank state, so only selections made by drawing are
    // compared.
    const lib::GfxSvga& b = lib::GfxGetState().svga;
    ref_.bank = b.currentBank;
    ref_.selections = b.bankSelections;
  }

  void SetColour(int c) {
    lib::GfxSetColor(c);
    ref_.fg = c & 0x0F;
    ref_.bg = (c >> 4) & 0x0F;
  }

  void SetClip(lib::GfxClip clip) {
    // Writes the library's clip directly and keeps the reference's copy in step.
    lib::GfxGetState().clip = clip;
    ref_.clip = clip;
  }

  // Compares the screen and the bank bookkeeping with the reference after `what`.
  void Check(const std::string& what) {
    const std::uint8_t* p = platform::machine().Pixels();
    // The first differing index gives x as index % kW and y as index / kW for the message.
    const auto diff = std::mismatch(ref_.px.begin(), ref_.px.end(), p);
    ASSERT_TRUE(diff.first == ref_.px.end())
        << what << ": pixel (" << (diff.first - ref_.px.begin()) % kW << ", "
        << (diff.first - ref_.px.begin()) / kW << ") is " << int{*diff.second} << ", not " << int{*diff.first};
    const lib::GfxSvga& b = lib::GfxGetState().svga;
    ASSERT_EQ(b.bankSelections, ref_.selections) << what;
    ASSERT_EQ(b.currentBank, ref_.bank) << what;
  }

  // Every case of the table in every raster operation.
  void DrawTable() {
    struct At {
      int x, y;
    };
    // Places inside, off the left, right and top edges, and around row 512, so glyph rows cross
    // into bank 1.
    const At textPlaces[] = {{100, 40}, {-5, 300}, {1019, 200}, {1003, 100}, {40, -6}, {300, 760},
                             {500, 500}, {601, 505}, {250, 511}, {700, 512}};
    const At boxes[] = {{10, 20}, {-10, 500}, {1000, 740}, {480, 495}, {200, 700}};
    // Includes a blank glyph, a full glyph and two bytes outside the printable range.
    const std::string text = "Ab #9 x\x01\xFE";
    // -5 and 5 exercise the clamping at both ends.
    for (int rop = -5; rop <= 5; ++rop) {
      SetColour(0x10 * ((rop + 7) & 0x0F) + ((rop * 5 + 11) & 0x0F));
      for (int size = 0; size < 3; ++size) {
        for (const At a : textPlaces) {
          // The advance varies from 8 to 11 with the low bits of x, so characters also start off
          // byte boundaries.
          const int advance = 8 + (a.x & 3);
          lib::GfxSetCharAdvance(advance);
          const std::string what = "text size " + std::to_string(size) + " rop " + std::to_string(rop) + " at " +
                                   std::to_string(a.x) + "," + std::to_string(a.y);
          if (size == 0) lib::GfxText(text, a.x, a.y, rop);
          if (size == 1) lib::GfxTextWide(text, a.x, a.y, rop);
          if (size == 2) lib::GfxTextLarge(text, a.x, a.y, rop);
          ref_.Text(text, a.x, a.y, rop, size, font_, kRows, kBytes, advance);
          Check(what);
        }
      }
      for (const At a : boxes) {
        const std::string at = " rop " + std::to_string(rop) + " at " + std::to_string(a.x) + "," + std::to_string(a.y);
        // Corners are given in reverse order to exercise the sorting.
        lib::GfxFillBox(a.x + 33, a.y + 33, a.x, a.y, rop);
        ref_.Box(a.x + 33, a.y + 33, a.x, a.y, rop);
        Check("box" + at);
        lib::GfxFillBox(a.x, a.y, a.x + 300, a.y + 3, rop);
        ref_.Box(a.x, a.y, a.x + 300, a.y + 3, rop);
        Check("wide box" + at);
        lib::GfxFrameBox(a.x - 2, a.y - 2, a.x + 40, a.y + 30, rop);
        ref_.Frame(a.x - 2, a.y - 2, a.x + 40, a.y + 30, rop);
        Check("frame" + at);
        lib::GfxLine(a.x, a.y, a.x, a.y + 400, rop);
        ref_.Line(a.x, a.y, a.x, a.y + 400, rop);
        Check("vertical line" + at);
        lib::GfxLine(a.x + 50, a.y, a.x - 20, a.y, rop);
        ref_.Line(a.x + 50, a.y, a.x - 20, a.y, rop);
        Check("horizontal line" + at);
        lib::GfxLine(a.x + 30, a.y - 20, a.x - 4, a.y + 30, rop);
        ref_.Line(a.x + 30, a.y - 20, a.x - 4, a.y + 30, rop);
        Check("diagonal line" + at);
      }
    }
  }

  // Glyphs have 14 rows at a stride of 16 bytes, so font bytes 14 and 15 of each glyph are never
  // read.
  static constexpr int kRows = 14;
  static constexpr int kBytes = 16;
  std::vector<std::uint8_t> font_;
  Reference ref_;
};

TEST_F(EquivalenceTest, WholeScreenClip) { DrawTable(); }

TEST_F(EquivalenceTest, SmallerClipRectangle) {
  // A clip a few pixels in from every edge.
  SetClip({3, 4, 1010, 740});
  DrawTable();
  SetClip({250, 498, 620, 515});  // around the bank border
  DrawTable();
}

}  // namespace
}  // namespace gfxtest
