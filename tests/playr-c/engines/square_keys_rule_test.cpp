// Every square the player fills must hold a character a key enters, in each of PLAYR-C's
// types: a shipped sample spoilt in one such square is refused; the sample itself, and the
// sample with only shown characters changed, still load.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "playr-c/clues/clue_quotation_record.h"
#include "playr-c/clues/clue_sentence_record.h"
#include "playr-c/lone_tiles/lone_tiles_record.h"
#include "support/sample_puzzles.h"

namespace {

bool Parses16(const std::string& record) {
  playrc::ClueSentence p;
  return playrc::ParseClueSentence(record, p);
}

bool Parses08(const std::string& record) {
  playrc::ClueQuotation p;
  return playrc::ParseClueQuotation(record, p);
}

bool Parses05(const std::string& record) {
  playrc::LoneTiles g;
  return playrc::ParseLoneTiles(record, g);
}

struct Change {
  std::size_t at;
  std::string bytes;
};

struct Type {
  const char* code;
  bool (*parses)(const std::string& record);
  std::vector<std::size_t> squares;  // bytes of squares to fill, each inside its field
  std::vector<Change> extraRefused;  // further spoilt records
  std::vector<Change> shown;         // changes of shown characters only
};

std::string Changed(std::string record, const Change& c) { return record.replace(c.at, c.bytes.size(), c.bytes); }

TEST(SquareKeysC, SquaresToFillTakeOnlyWhatAKeyEnters) {
  const Type types[] = {
      // the sentence's I of STITCH; the A of the answer CHAIN
      {"16", &Parses16, {4, 82}, {}, {{112, "tiny, 2 words!"}, {113, std::string("\xC8\x01", 2)}}},
      // the quotation's U of QUIET; the E of the answer LESSONS
      {"08", &Parses08, {51, 2209},
       {{149, "0"}},                      // the last G of WAITING made the pad character
       {{49, "-"}, {112, " "}, {2208 + 64, "3 small words."}}},  // blank to hyphen, hyphen to blank
      // the sequence's second letter
      {"05", &Parses05, {3}, {}, {{386, "lower"}, {10, " "}, {10, std::string(1, '\0')}}},
      {"24", &Parses05, {3}, {}, {{386, "w0rd"}, {10, " "}, {10, std::string(1, '\0')}}},
  };
  for (const Type& t : types) {
    const auto samples = playra_test::SamplePuzzlesOf(t.code);
    ASSERT_FALSE(samples.empty()) << t.code;
    const std::string& record = samples.front().record;
    EXPECT_TRUE(t.parses(record)) << samples.front().name;
    for (std::size_t at : t.squares) {
      const char letter = record[at];
      ASSERT_TRUE(letter >= 'A' && letter <= 'Z') << t.code << " byte " << at;
      std::vector<std::string> spoils = {
          std::string(1, static_cast<char>(std::tolower(letter))),  // small letter
          "5",                                                     // digit in a letter answer
          "\x07",                                                  // control byte
          "\xC8",                                                  // above 127
      };
      // The Lone Tiles sequence reads NUL as a blank, which is no letter; elsewhere NUL is a
      // character of the square.
      if (t.parses != &Parses05) spoils.push_back(std::string(1, '\0'));
      for (const std::string& spoil : spoils) {
        EXPECT_FALSE(t.parses(Changed(record, {at, spoil})))
            << t.code << " byte " << at << " = " << static_cast<int>(static_cast<unsigned char>(spoil[0]));
      }
    }
    for (const Change& c : t.extraRefused) EXPECT_FALSE(t.parses(Changed(record, c))) << t.code << " byte " << c.at;
    for (const Change& c : t.shown) EXPECT_TRUE(t.parses(Changed(record, c))) << t.code << " byte " << c.at;
  }
}

}  // namespace
