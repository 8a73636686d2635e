/*
 * Checks every sample against its type's promises and, only if none is broken, writes each record
 * byte for byte into the directory argument.
 */
#include "tools/samples/sample_maker.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace samples {

int WriteKeptSamples(int argc, char** argv, const std::vector<SampleFile>& files,
                     const std::function<std::vector<std::string>(const SampleFile&)>& broken) {
  if (argc != 2) {
    std::cerr << "usage: " << std::filesystem::path(argv[0]).filename().string() << " DIRECTORY\n";
    return 2;
  }
  bool kept = true;
  for (const SampleFile& file : files) {
    // Every broken promise of every file is printed before the run stops.
    for (const std::string& promise : broken(file)) {
      std::cerr << file.name << ": " << promise << "\n";
      kept = false;
    }
  }
  // Returning before the second loop means no file is written at all.
  if (!kept) return 1;
  for (const SampleFile& file : files) {
    const std::filesystem::path path = std::filesystem::path(argv[1]) / file.name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(file.record.data(), static_cast<std::streamsize>(file.record.size()));
    // A failed open leaves the stream failed too, so this one test covers opening and writing.
    if (!out.flush()) {
      std::cerr << path.string() << ": cannot be written\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace samples
