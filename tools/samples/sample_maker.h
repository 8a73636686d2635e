// What every sample maker does once its puzzles are built: check each against the promises of
// its type, and write them all, or none.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace samples {

struct SampleFile {
  std::string name;    // "203LIKE1.PUZ"
  std::string record;  // its bytes
};

// The main of a maker: the files go into the directory given as the one argument only when
// `broken` finds nothing wrong with any of them; otherwise every broken promise is printed with
// its file's name, nothing is written and the status is 1 (2 for a wrong call).
int WriteKeptSamples(int argc, char** argv, const std::vector<SampleFile>& files,
                     const std::function<std::vector<std::string>(const SampleFile&)>& broken);

}  // namespace samples
