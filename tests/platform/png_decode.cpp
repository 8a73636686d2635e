/*
 * Decodes the indexed PNG files the machine writes, so tests can check their pixels and palette.
 * DecodePng checks the signature, walks the chunks checking each CRC, reads IHDR and PLTE, joins
 * the IDAT data and stops at IEND. It then inflates the image with zlib and strips each row's
 * filter byte. Any failure returns empty and, when why is given, a short reason. DecodePngFile
 * reads a whole file and passes its bytes to DecodePng.
 */
#include "png_decode.h"

#include <zlib.h>

#include <fstream>
#include <sstream>

namespace platform_test {

namespace {

// Reads four bytes at at as a big-endian number, the byte order of PNG lengths, CRCs and IHDR
// sizes. The caller must keep at+3 inside s.
std::uint32_t Be32(const std::string& s, std::size_t at) {
  return (static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[at])) << 24) |
         (static_cast<std::uint8_t>(s[at + 1]) << 16) | (static_cast<std::uint8_t>(s[at + 2]) << 8) |
         static_cast<std::uint8_t>(s[at + 3]);
}

std::optional<DecodedPng> Fail(std::string* why, const std::string& reason) {
  if (why != nullptr) *why = reason;
  return std::nullopt;
}

}  // namespace

std::optional<DecodedPng> DecodePng(const std::string& s, std::string* why) {
  if (s.size() < 8 || s.compare(0, 8, std::string("\x89PNG\r\n\x1a\n", 8)) != 0) return Fail(why, "signature");
  DecodedPng png;
  std::string idat;
  bool ended = false;
  std::size_t at = 8;
  // Each chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, so it takes 12 bytes
  // plus its length. Fewer than 12 bytes left end the walk.
  while (at + 12 <= s.size() && !ended) {
    const std::uint32_t len = Be32(s, at);
    // The length is checked against the bytes left after the 12 fixed ones before any substr, so
    // no chunk can run past the end.
    if (len > s.size() - at - 12) return Fail(why, "chunk length");
    const std::string type = s.substr(at + 4, 4);
    const std::string data = s.substr(at + 8, len);
    const std::uint32_t crc = Be32(s, at + 8 + len);
    const auto* bytes = reinterpret_cast<const Bytef*>(s.data() + at + 4);
    // The CRC covers the type and the data but not the length.
    if (crc32(0L, bytes, len + 4) != crc) return Fail(why, "crc of " + type);
    if (type == "IHDR") {
      if (len != 13) return Fail(why, "IHDR length");
      png.width = static_cast<int>(Be32(data, 0));
      png.height = static_cast<int>(Be32(data, 4));
      // Only bit depth 8, colour type 3 (palette) and compression, filter and interlace methods 0
      // are accepted.
      if (data[8] != 8 || data[9] != 3 || data[10] != 0 || data[11] != 0 || data[12] != 0) {
        return Fail(why, "IHDR format");
      }
    } else if (type == "PLTE") {
      if (len % 3 != 0) return Fail(why, "PLTE length");
      for (std::size_t i = 0; i < len; i += 3) {
        png.palette.push_back((static_cast<std::uint32_t>(static_cast<std::uint8_t>(data[i])) << 16) |
                              (static_cast<std::uint8_t>(data[i + 1]) << 8) | static_cast<std::uint8_t>(data[i + 2]));
      }
    } else if (type == "IDAT") {
      idat += data;
    } else if (type == "IEND") {
      ended = true;
    }
    // Chunks of other types are CRC-checked and skipped. IEND ends the loop, so any bytes after it
    // are ignored.
    at += 12 + len;
  }
  if (!ended) return Fail(why, "no IEND");
  if (png.width <= 0 || png.height <= 0) return Fail(why, "no IHDR");
  // Each row is one filter-type byte followed by one index per pixel, so a 640-wide image has 641
  // bytes per row. Inflating must yield exactly height times that many bytes.
  const std::size_t rowBytes = static_cast<std::size_t>(png.width) + 1;
  std::vector<Bytef> raw(rowBytes * png.height);
  uLongf rawSize = raw.size();
  if (uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(idat.data()), idat.size()) != Z_OK ||
      rawSize != raw.size()) {
    return Fail(why, "IDAT data");
  }
  png.pixels.reserve(static_cast<std::size_t>(png.width) * png.height);
  for (int y = 0; y < png.height; ++y) {
    // Only filter 0 (none) is accepted, so each row's indices are copied as they are.
    if (raw[y * rowBytes] != 0) return Fail(why, "row filter");
    png.pixels.insert(png.pixels.end(), raw.begin() + y * rowBytes + 1, raw.begin() + (y + 1) * rowBytes);
  }
  return png;
}

std::optional<DecodedPng> DecodePngFile(const std::string& path, std::string* why) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(why, "cannot open " + path);
  std::ostringstream buf;
  buf << in.rdbuf();
  return DecodePng(buf.str(), why);
}

}  // namespace platform_test
