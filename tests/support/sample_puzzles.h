// The sample puzzles shipped in samples/, kept readable in the repo, read for the tests that
// check them.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace playra_test {

struct SamplePuzzle {
  std::string name;    // the file name ("09512345.PUZ")
  std::string record;  // its bytes
};

// samples/TT*.PUZ of one type code, in name order.
inline std::vector<SamplePuzzle> SamplePuzzlesOf(const std::string& typeCode) {
  std::vector<SamplePuzzle> samples;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(PLAYR_SOURCE_DIR) / "samples")) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(typeCode, 0) != 0 || entry.path().extension() != ".PUZ") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    samples.push_back({name, std::string(std::istreambuf_iterator<char>(in), {})});
  }
  std::sort(samples.begin(), samples.end(),
            [](const SamplePuzzle& a, const SamplePuzzle& b) { return a.name < b.name; });
  return samples;
}

// The record of one shipped sample by its file name ("224QUOTE.PUZ"); a test failure and an
// empty record when there is none.
inline std::string SampleRecord(const std::string& name) {
  for (const SamplePuzzle& sample : SamplePuzzlesOf(name.substr(0, 2))) {
    if (sample.name == name) return sample.record;
  }
  ADD_FAILURE() << "no sample " << name;
  return {};
}

// The difficulty a sample's name gives by its third character: 'E' below 6, 'M' for 6 and 7,
// 'H' above.
inline char SampleDifficulty(const std::string& name) {
  const char digit = name[2];
  return digit < '6' ? 'E' : digit < '8' ? 'M' : 'H';
}

}  // namespace playra_test
