// Writes the Drop Lines samples into the directory given as the one argument, when every
// promise of the help holds for each of them; otherwise names what broke and writes nothing.
// Each puzzle was made from its words first: the letters a word leaves stand where they drop
// into the line whose word needs them.
#include <array>
#include <string>
#include <vector>

#include "playr-e/drop_lines/drop_lines_record.h"
#include "shell/stored/record_fields.h"
#include "tools/samples/drop_lines_promises.h"
#include "tools/samples/sample_maker.h"

namespace {

// One line: its starting squares ('#' a grey block, '.' an empty square) and the computer's
// word for it.
struct Line {
  const char* squares;
  const char* word;
};

struct Sample {
  const char* file;
  std::array<Line, playre::kLines07> lines;
};

const Sample kSamples[] = {
    {"073DROP1.PUZ",
     {{{"OILLCLMUDBK", "CLOUD"},
       {".....#..#..", "MILK"},
       {"G.E.T#A.#.A", "TABLE"},
       {".D.R.E.V#N.", "GARDEN"},
       {"E.I.A.R.E.R", "RIVER"},
       {".T.S.B.K.S.", "BASKET"},
       {"E.U.W.I.O.H", "HOUSE"},
       {".D.N.E.W.O.", "WINDOW"},
       {"A.P.R.B.N.D", "BREAD"},
       {".E.L#C.I.N.", "PENCIL"},
       {"T.O.#.E.#.S", "STONE"}}}},
    {"075DROP2.PUZ",
     {{{"FLREAVSIOKG", "SILVER"},
       {".....##....", "OAK"},
       {".O.N.T#R.H.", "FROG"},
       {"K.C.E.#.L.I", "KITCHEN"},
       {".P.A.T#M.N.", "PLANT"},
       {"A.R.M.K.E.T", "MARKET"},
       {".L.T.K.A.B.", "LAMB"},
       {"L.N.H.B.A.E", "BLANKET"},
       {".O.S.Y.N.E#", "HONEY"},
       {"G.R.P.N.I.#", "SPRING"},
       {".A.C.Y.N.D.", "CANDY"}}}},
    {"078DROP3.PUZ",
     {{{"HROXEASETFV", "HARVEST"},
       {"....##.....", "FOX"},
       {"Y.X.K#N.O.G", "OXYGEN"},
       {".S.M.S.#.Y.", "SKY"},
       {"C.L.O.S#B.O", "BLOSSOM"},
       {".E.I.Z.Z.E.", "ICE"},
       {"U.T.L.Q.U.P", "PUZZLE"},
       {".Z.A.E.R.I.", "QUIET"},
       {"I.D.N.W.G.L", "WIZARD"},
       {"#U.E.V#J.L.", "JUNGLE"},
       {"#.T.V.#.E.E", "VELVET"}}}},
};

// The grid, the words blank-padded to 11, and the 24 bytes no puzzle uses.
std::string Record(const Sample& sample) {
  std::string grid;
  std::string words;
  for (const Line& line : sample.lines) {
    for (char c : shell::FitField(line.squares, playre::kSquares07)) {
      grid += c == '#' ? playre::kBlock07 : c == '.' ? playre::kEmpty07 : c;
    }
    words += shell::FitField(line.word, playre::kSquares07);
  }
  return shell::FitField(grid + words, playre::kRecordSize07);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<samples::SampleFile> files;
  for (const Sample& sample : kSamples) files.push_back({sample.file, Record(sample)});
  return samples::WriteKeptSamples(argc, argv, files, [](const samples::SampleFile& file) {
    return samples::BrokenDropLinesPromises(file.record);
  });
}
