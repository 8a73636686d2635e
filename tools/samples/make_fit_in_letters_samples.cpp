// Writes the Fit-In Letters samples held here into the directory given, each with the letters
// of its crossings taken out into the list, only when every one keeps every promise.
#include <string>
#include <vector>

#include "tools/samples/fit_in_letters_promises.h"
#include "tools/samples/sample_maker.h"

namespace {

struct Puzzle {
  std::string file;
  std::string title;
  std::vector<std::string> rows;  // '#' where there is no box
  std::vector<std::string> words;
};

const Puzzle kPuzzles[] = {
    {"192FROST.PUZ",
     "A COLD AGE",
     {"ICEAGE",
      "#H##L#",
      "#I##O#",
      "#L##V#",
      "FLAKES",
      "I####K",
      "R####I"},
     {"ICE AGE", "FLAKES", "CHILL", "GLOVE", "FIR", "SKI"}},
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<samples::SampleFile> files;
  for (const Puzzle& puzzle : kPuzzles) {
    const std::vector<std::string> grid = samples::FitInLettersGrid(puzzle.rows);
    files.push_back({puzzle.file, samples::FitInLettersRecord(grid, samples::FitInLettersCrossings(grid),
                                                              puzzle.title)});
  }
  return samples::WriteKeptSamples(argc, argv, files, [](const samples::SampleFile& file) {
    for (const Puzzle& puzzle : kPuzzles) {
      if (file.name == puzzle.file) return samples::BrokenFitInLettersPromises(file.record, puzzle.words);
    }
    return std::vector<std::string>{"no puzzle of that name"};
  });
}
