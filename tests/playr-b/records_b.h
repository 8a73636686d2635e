// Records of PLAYR-B's types built for tests the way the puzzle makers lay them out.
#pragma once

#include <string>
#include <vector>

namespace playrb_test {

inline std::string Pad(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// Step Scrambles: the dropped-letter field, then per row three (word, clue) pairs.
struct Word06 {
  std::string answer;
  std::string clue;
};
inline std::string MakeRecord06(const std::string& dropped, const std::vector<Word06>& words) {
  std::string record = Pad(dropped, 24);
  for (std::size_t k = 0; k < words.size(); ++k) {
    const std::size_t length = 10 - k % 3;
    record += Pad(words[k].answer, length) + std::string(16 - length, ' ') + Pad(words[k].clue, 48);
  }
  return Pad(record, 2328);
}

// The 4-row puzzle of the samples: left STEM, right ENDS.
inline std::string StemEnds06() {
  return MakeRecord06("STEMENDS", {{"PIRATES", "Sea robbers"},
                                   {"PIRATE", "Captain Hook"},
                                   {"TAPIR", "Snouted animal"},
                                   {"TRAIN", "It runs on rails"},
                                   {"RAIN", "Falls from clouds"},
                                   {"AIR", "What we breathe"},
                                   {"TREAD", "Step heavily"},
                                   {"DART", "Thrown at a board"},
                                   {"RAT", "Rodent"},
                                   {"STORM", "Thunder and lightning"},
                                   {"SORT", "Put in order"},
                                   {"ROT", "Decay"}});
}

// Letter Morphs: the words of the ladder, 8 bytes a slot.
inline std::string MakeRecord17(const std::vector<std::string>& words) {
  std::string record;
  for (const std::string& w : words) record += Pad(w, 8);
  return Pad(record, 96);
}

// Ten Frames: per frame (group, strike, spare 1, spare 2); g is the strike's length.
struct Frame12 {
  std::string group;
  std::string strike;
  std::string spare1;
  std::string spare2;
};
inline std::string MakeRecord12(const std::vector<Frame12>& frames) {
  std::string record;
  for (const Frame12& f : frames) {
    const std::size_t g = f.strike.size();
    record += Pad(f.group, 15) + f.strike + Pad(f.spare1 + " " + f.spare2, 16) +
              std::string(15 - g, ' ');
  }
  return Pad(record, 460);
}

// Ten frames of nine letters each, the group in the strike's own order reversed.
inline std::vector<Frame12> NineLetterFrames() {
  const char* strikes[][3] = {{"SUNFLOWER", "FLOWS", "RUNE"}, {"RAINDROPS", "RAIN", "DROPS"},
                              {"HANDSHAKE", "HAND", "SHAKE"}, {"BLUEBERRY", "BLUE", "BERRY"},
                              {"TOOTHPICK", "TOOTH", "PICK"}, {"NIGHTFALL", "NIGHT", "FALL"},
                              {"PINEAPPLE", "PINE", "APPLE"}, {"SNOWFLAKE", "SNOW", "FLAKE"},
                              {"BOOKSHELF", "BOOK", "SHELF"}, {"FIREPLACE", "FIRE", "PLACE"}};
  std::vector<Frame12> frames;
  for (const auto& s : strikes) {
    const std::string strike = s[0];
    frames.push_back({std::string(strike.rbegin(), strike.rend()), strike, s[1], s[2]});
  }
  return frames;
}

}  // namespace playrb_test
