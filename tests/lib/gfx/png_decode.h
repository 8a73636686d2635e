// Minimal reader of the machine's indexed PNG pictures (8 bits a pixel, palette).
#pragma once

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace gfxtest {

// Result of DecodePng: ok is set only after every row is unfiltered, and fields read before a
// failure keep the values they were given.
struct DecodedPng {
  int width = 0, height = 0, bitDepth = 0, colorType = 0;
  std::vector<std::uint32_t> palette;  // 0xRRGGBB
  std::vector<std::uint8_t> pixels;
  bool ok = false;
};

// Reads four bytes starting at `at` as a big-endian unsigned value, the byte order PNG uses for
// lengths and sizes.
inline std::uint32_t Be32(const std::string& s, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[at])) << 24 |
         static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[at + 1])) << 16 |
         static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[at + 2])) << 8 |
         static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[at + 3]));
}

inline DecodedPng DecodePng(const std::string& path) {
  DecodedPng out;
  std::ifstream in(path, std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that does not start with the 8-byte PNG signature returns ok false with empty fields.
  if (file.size() < 8 || file.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return out;
  std::string idat;
  // Each chunk has a 4-byte length, a 4-byte type, its data and a 4-byte CRC, which is 12 bytes
  // beyond the data; the CRCs are not checked.
  for (std::size_t at = 8; at + 12 <= file.size();) {
    const std::uint32_t len = Be32(file, at);
    const std::string type = file.substr(at + 4, 4);
    // A chunk that claims more data than the file holds ends decoding with ok false.
    if (at + 12 + len > file.size()) return out;
    const std::string data = file.substr(at + 8, len);
    if (type == "IHDR") {
      out.width = static_cast<int>(Be32(data, 0));
      out.height = static_cast<int>(Be32(data, 4));
      out.bitDepth = static_cast<std::uint8_t>(data[8]);
      out.colorType = static_cast<std::uint8_t>(data[9]);
    } else if (type == "PLTE") {
      // Red, green and blue, a byte each: 0xRRGGBB.
      for (std::size_t i = 0; i + 2 < data.size(); i += 3) {
        std::uint32_t rgb = 0;
        // The three bytes shift in as 0xRRGGBB; a trailing partial triple is ignored.
        for (std::size_t k = i; k < i + 3; ++k) rgb = rgb << 8 | static_cast<std::uint8_t>(data[k]);
        out.palette.push_back(rgb);
      }
    } else if (type == "IDAT") {
      // The IDAT chunks are joined because one zlib stream may be split across several of them.
      idat += data;
    }
    at += 12 + len;
  }
  // Only 8-bit samples with a positive size are decoded, and each pixel is taken as one byte; the
  // colour type is not checked.
  if (out.bitDepth != 8 || out.width <= 0 || out.height <= 0) return out;
  // Each scanline has one filter byte before its pixels, for example 1025 bytes for a picture 1024
  // pixels wide.
  const std::size_t stride = static_cast<std::size_t>(out.width) + 1;
  std::vector<std::uint8_t> raw(stride * out.height);
  uLongf rawLen = raw.size();
  // The inflated size must match exactly, so a short or failing stream returns ok false.
  if (uncompress(raw.data(), &rawLen, reinterpret_cast<const Bytef*>(idat.data()), idat.size()) !=
          Z_OK ||
      rawLen != raw.size())
    return out;
  out.pixels.assign(static_cast<std::size_t>(out.width) * out.height, 0);
  const int w = out.width;
  for (int y = 0; y < out.height; ++y) {
    const std::uint8_t filter = raw[y * stride];
    const std::uint8_t* src = &raw[y * stride + 1];
    std::uint8_t* dst = &out.pixels[static_cast<std::size_t>(y) * w];
    // The row above is read from the output already unfiltered, because the filters predict from
    // reconstructed bytes.
    const std::uint8_t* up = y > 0 ? dst - w : nullptr;
    for (int x = 0; x < w; ++x) {
      // a is the pixel to the left, b the one above and c the one above-left; outside the picture
      // each counts as 0.
      const int a = x > 0 ? dst[x - 1] : 0, b = up ? up[x] : 0, c = (x > 0 && up) ? up[x - 1] : 0;
      int pred = 0;
      switch (filter) {
        case 0: pred = 0; break;
        case 1: pred = a; break;
        case 2: pred = b; break;
        case 3: pred = (a + b) / 2; break;
        case 4: {
          // The Paeth predictor breaks ties in favour of a, then b.
          const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
          pred = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
          break;
        }
        // An unknown filter type returns ok false, leaving pixels only partly filled.
        default: return out;
      }
      // The cast to uint8 makes the sum wrap mod 256, as the filters require.
      dst[x] = static_cast<std::uint8_t>(src[x] + pred);
    }
  }
  out.ok = true;
  return out;
}

}  // namespace gfxtest
