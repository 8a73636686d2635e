/*
 * Checks ScrambleString against a reference stream in which byte i is XORed with key[i mod L] plus
 * the addend times round i div L + 1, all mod 256. Running the same call twice restores the data.
 * Keys of 1 and 44 bytes change the data, while an empty key, a 45-byte key or empty data leaves
 * it as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "lib/scrambler.h"

using namespace std::string_literals;

namespace {

constexpr std::uint8_t kAddend = 0x35;

// Byte i XOR (key[i mod L] + addend x (i div L + 1)) mod 256.
std::string Expected(std::string data, const std::string& key, std::uint8_t addend) {
  for (std::size_t i = 0; i < data.size(); ++i) {
    // The key must not be empty, since its size is the divisor; key bytes are read as unsigned.
    const unsigned k = static_cast<unsigned char>(key[i % key.size()]);
    data[i] = static_cast<char>(static_cast<unsigned char>(data[i]) ^
                                ((k + addend * (i / key.size() + 1)) & 0xFF));
  }
  return data;
}

TEST(ScrambleString, KeyStreamRepeatsTheKeyAndGainsTheAddendEachRound) {
  std::string data(6, '\0');
  // With key 01h 02h, round 1 adds 10h (11h, 12h), round 2 adds 20h and round 3 adds 30h.
  lib::ScrambleString(data, "\x01\x02", 0x10);
  // Zero data shows the stream itself.
  EXPECT_EQ(data, "\x11\x12\x21\x22\x31\x32"s);
  std::string wrap(17 * 256 + 5, '\0');  // the addend wraps mod 256 over many rounds
  lib::ScrambleString(wrap, "\xF0", 0x11);
  EXPECT_EQ(wrap, Expected(std::string(wrap.size(), '\0'), "\xF0", 0x11));
}

TEST(ScrambleString, MatchesTheStreamForManyLengths) {
  // The stream repeats every 256 rounds: lengths around one and several periods.
  std::string longKey(44, '\0');
  // The key bytes wrap mod 256 and include values above 7Fh, so they must be read as unsigned to
  // match Expected.
  for (std::size_t i = 0; i < longKey.size(); ++i) longKey[i] = static_cast<char>(i * 37 + 200);
  // The short key holds an embedded zero and is 7 bytes long because of the s literal.
  for (const std::string& key : {"KEY\x80\xFF\0Z"s, longKey}) {
    // 1792 is 7 * 256 and 11264 is 44 * 256, one full addend period for each key; 6 to 8 and 43 to
    // 45 straddle the key lengths.
    for (std::size_t len : {0u, 1u, 6u, 7u, 8u, 43u, 44u, 45u, 1791u, 1792u, 1793u, 5000u,
                            11263u, 11264u, 11265u, 32768u, 40000u}) {
      std::string data(len, '\0');
      for (std::size_t i = 0; i < len; ++i) data[i] = static_cast<char>(i * 31 + 7);
      std::string got = data;
      lib::ScrambleString(got, key, kAddend);
      ASSERT_TRUE(got == Expected(data, key, kAddend)) << key.size() << " " << len;
      lib::ScrambleString(got, key, kAddend);
      ASSERT_TRUE(got == data) << key.size() << " " << len;  // the same call turns it back
    }
  }
}

TEST(ScrambleString, KeyLengthLimits) {
  const std::string data = "Plain text of a puzzle";
  for (std::size_t keyLen : {1u, 44u}) {
    std::string d = data;
    const std::string key(keyLen, 'k');
    lib::ScrambleString(d, key, kAddend);
    EXPECT_EQ(d, Expected(data, key, kAddend)) << keyLen;
    EXPECT_EQ(key, std::string(keyLen, 'k'));  // the key is not changed
  }
  // An empty key or one of 45 bytes leaves the data unchanged.
  for (const std::string& key : {std::string(), std::string(45, 'k')}) {
    std::string d = data;
    lib::ScrambleString(d, key, kAddend);
    EXPECT_EQ(d, data) << key.size();
  }
  std::string empty;
  lib::ScrambleString(empty, "KEY", kAddend);
  EXPECT_EQ(empty, "");
}

TEST(ScrambleString, ShortDataUsesTheStreamStart) {
  std::string d = "AB";
  lib::ScrambleString(d, "0123456789", kAddend);
  // Two bytes use only the key bytes '0' and '1' in round 1, each plus 35h.
  EXPECT_EQ(d, Expected("AB", "0123456789", kAddend));
}

}  // namespace
