// A program directory holding a copy of the built CPU.EXE (and any stub solving programs a test
// adds), and a play directory holding puzzle files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/run_process.h"

namespace menutest {

class MenuDirs {
 public:
  MenuDirs();
  const std::filesystem::path& bin() const { return bin_.path(); }
  const std::filesystem::path& play() const { return play_.path(); }

  // Empty puzzle files of the given names in the play directory.
  void AddPuzzles(const std::vector<std::string>& names) const;
  // An executable script `name` in `dir` that writes its one argument to tail.out and the rest
  // of its standard input to rest.out, both in the play directory.
  void AddStub(const std::filesystem::path& dir, const std::string& name) const;
  std::filesystem::path TailFile() const { return play() / "tail.out"; }
  std::filesystem::path RestFile() const { return play() / "rest.out"; }

 private:
  testsupport::ScratchDir bin_;
  testsupport::ScratchDir play_;
};

}  // namespace menutest
