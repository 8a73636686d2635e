// Writes the Like Pairs and Opposite Pairs samples into the directory given as the one argument,
// only when every puzzle keeps every promise of its type; else prints what broke and exits 1.
//
// Each half lists its pairs top to bottom: the first word, the middle letter, the second word,
// then the two words as the player sees them scrambled. Like Pairs (20): both words of a pair
// mean the same, and so do the words the two halves' middle letters spell. Opposite Pairs (21):
// opposites throughout.
#include <cstddef>
#include <string>
#include <vector>

#include "tools/samples/pairs_promises.h"
#include "tools/samples/sample_maker.h"

namespace {

struct Pair {
  const char* first;
  char middle;
  const char* second;
  const char* scrambledFirst;
  const char* scrambledSecond;
};

struct Puzzle {
  const char* file;
  std::vector<Pair> left;   // lines 1 to 10
  std::vector<Pair> right;  // lines 11 to 20
};

const std::vector<Puzzle> kPuzzles = {
    // HUGE and BIG.
    {"203LIKE1.PUZ",
     {{"RUSH", 'H', "HURRY", "SHUR", "RRYHU"},
      {"BELOW", 'U', "UNDER", "WOLEB", "DRUNE"},
      {"BAG", 'G', "SACK", "ABG", "CKSA"},
      {"FINISH", 'E', "END", "SHINFI", "DNE"}},
     {{"JOB", 'B', "TASK", "BOJ", "KSAT"},
      {"SICK", 'I', "ILL", "KICS", "LLI"},
      {"HAPPY", 'G', "GLAD", "PYHAP", "DALG"}}},
    // REPLY and ANSWER.
    {"206LIKE2.PUZ",
     {{"ANGER", 'R', "RAGE", "NGERA", "EGRA"},
      {"WHOLE", 'E', "ENTIRE", "HLOWE", "TIRENE"},
      {"CHOOSE", 'P', "PICK", "SOOCHE", "KCIP"},
      {"PUPIL", 'L', "STUDENT", "PLIUP", "DUNTEST"},
      {"EASY", 'Y', "SIMPLE", "SYAE", "PLIMES"}},
     {{"SOFA", 'A', "COUCH", "FOAS", "CHUCO"},
      {"TIDY", 'N', "NEAT", "DYTI", "TEAN"},
      {"RAPID", 'S', "SWIFT", "DIPRA", "FITSW"},
      {"BROAD", 'W', "WIDE", "DROAB", "EDIW"},
      {"MISTAKE", 'E', "ERROR", "KATSIME", "RORRE"},
      {"CORRECT", 'R', "RIGHT", "TRECORC", "GHTRI"}}},
    // WIN and LOSE.
    {"213OPPS1.PUZ",
     {{"STRONG", 'W', "WEAK", "GONSTR", "KAWE"},
      {"OUTER", 'I', "INNER", "ROTUE", "NERIN"},
      {"FAR", 'N', "NEAR", "RAF", "RANE"}},
     {{"FIRST", 'L', "LAST", "TRIFS", "TSAL"},
      {"YOUNG", 'O', "OLD", "GUYON", "DLO"},
      {"LESS", 'S', "MORE", "SELS", "REMO"},
      {"FALSE", 'E', "TRUE", "SLAFE", "RUTE"}}},
    // FRIEND and ENEMY.
    {"217OPPS2.PUZ",
     {{"SLOW", 'F', "FAST", "WOLS", "TAFS"},
      {"POOR", 'R', "RICH", "ROOP", "CHIR"},
      {"EXPORT", 'I', "IMPORT", "TROPEX", "TORMIP"},
      {"LOVE", 'E', "HATE", "EVOL", "TEHA"},
      {"ALWAYS", 'N', "NEVER", "WAYSAL", "VERNE"},
      {"CLEAN", 'D', "DIRTY", "NACEL", "TRIDY"}},
     {{"WEST", 'E', "EAST", "TSEW", "STAE"},
      {"OLD", 'N', "NEW", "DOL", "EWN"},
      {"ABOVE", 'E', "BELOW", "VOBEA", "LOWBE"},
      {"BOTTOM", 'M', "TOP", "TOMBOT", "PTO"},
      {"HAPPY", 'Y', "SAD", "PAPHY", "DAS"}}},
};

// The 1240-byte record: 20 solution lines, then the 20 scrambled lines, 31 characters each.
std::string Record(const Puzzle& puzzle) {
  std::vector<std::string> solution(20, std::string(31, ' ')), scrambled = solution;
  for (std::size_t half = 0; half < 2; ++half) {
    const std::vector<Pair>& pairs = half == 0 ? puzzle.left : puzzle.right;
    for (std::size_t k = 0; k < pairs.size() && k < 10; ++k) {
      const Pair& p = pairs[k];
      solution[10 * half + k] = samples::PairLine(p.first, p.middle, p.second);
      scrambled[10 * half + k] = samples::PairLine(p.scrambledFirst, ' ', p.scrambledSecond);
    }
  }
  std::string record;
  for (const std::string& line : solution) record += line;
  for (const std::string& line : scrambled) record += line;
  return record;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<samples::SampleFile> files;
  for (const Puzzle& puzzle : kPuzzles) files.push_back({puzzle.file, Record(puzzle)});
  return samples::WriteKeptSamples(argc, argv, files, [](const samples::SampleFile& file) {
    return samples::BrokenPairsPromises(file.record);
  });
}
