/*
 * Builds an indexed-colour PNG in memory and can write it to a file. EncodeIndexedPng checks the
 * image, then appends the signature and the IHDR, PLTE, IDAT and IEND chunks through PutChunk,
 * which frames each chunk with a big-endian length and a CRC. All pixel rows are deflated together
 * with zlib. WriteIndexedPng encodes first and opens the file only after that.
 */
#include "platform/png_writer.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <vector>

namespace platform {

namespace {

// Appends the value most significant byte first, which is how PNG stores integers.
void Put32(std::string& out, std::uint32_t v) {
  out.push_back(static_cast<char>(v >> 24));
  out.push_back(static_cast<char>(v >> 16));
  out.push_back(static_cast<char>(v >> 8));
  out.push_back(static_cast<char>(v));
}

void PutChunk(std::string& out, std::string_view type, std::string_view data) {
  Put32(out, static_cast<std::uint32_t>(data.size()));
  // The length counts only the data, while the CRC covers the type and data that start at crcFrom.
  // An empty IEND chunk therefore makes 12 bytes.
  const std::size_t crcFrom = out.size();
  out.append(type);
  out.append(data);
  const auto* bytes = reinterpret_cast<const Bytef*>(out.data() + crcFrom);
  Put32(out, static_cast<std::uint32_t>(crc32(0L, bytes, static_cast<uInt>(out.size() - crcFrom))));
}

bool WriteAll(int fd, std::string_view data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A zero-byte write also ends the loop with false, so the loop cannot spin.
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::string EncodeIndexedPng(const IndexedImage& img, std::span<const std::uint32_t> rgb) {
  // Invalid input also gives an empty string. The pixel count must equal width times height, and
  // PLTE allows 1 to 256 entries.
  if (img.width <= 0 || img.height <= 0 || img.pixels.size() != static_cast<std::size_t>(img.width) * img.height ||
      rgb.empty() || rgb.size() > 256) {
    return {};
  }
  std::string out("\x89PNG\r\n\x1a\n", 8);

  std::string ihdr;
  Put32(ihdr, static_cast<std::uint32_t>(img.width));
  Put32(ihdr, static_cast<std::uint32_t>(img.height));
  ihdr.append({8, 3, 0, 0, 0});  // 8 bits, palette colour, deflate, no filter choice, no interlace
  PutChunk(out, "IHDR", ihdr);

  std::string plte;
  for (std::uint32_t c : rgb) {
    plte.push_back(static_cast<char>(c >> 16));
    plte.push_back(static_cast<char>(c >> 8));
    plte.push_back(static_cast<char>(c));
  }
  PutChunk(out, "PLTE", plte);

  // Every row with filter type 0 in front.
  std::vector<Bytef> raw;
  // Each row gets one filter byte, so a 640 x 400 text screen makes 641 x 400 = 256400 bytes.
  raw.reserve(static_cast<std::size_t>(img.width + 1) * img.height);
  for (int y = 0; y < img.height; ++y) {
    raw.push_back(0);
    const auto row = img.pixels.begin() + static_cast<std::ptrdiff_t>(y) * img.width;
    raw.insert(raw.end(), row, row + img.width);
  }
  // compressBound gives the worst-case output size, so compress2 cannot run out of room. compress2
  // then stores the real size, which is used to trim the buffer.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, raw.data(), static_cast<uLong>(raw.size()),
                Z_DEFAULT_COMPRESSION) != Z_OK) {
    return {};
  }
  packed.resize(packedSize);
  PutChunk(out, "IDAT", packed);
  PutChunk(out, "IEND", {});
  return out;
}

bool WriteIndexedPng(const std::string& path, const IndexedImage& img, std::span<const std::uint32_t> rgb) {
  const std::string png = EncodeIndexedPng(img, rgb);
  // An empty encoding means failure, so no file is opened or truncated.
  if (png.empty() || path.empty()) return false;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, png);
  // close runs even after a failed write, and a failing close also makes the call fail.
  return (::close(fd) == 0) && written;
}

}  // namespace platform
