/*
 * Sets up the program and play directories that each menu test works in. The constructor copies
 * the built CPU.EXE, from the path in CPU_EXE, into the program directory and makes it executable.
 * AddPuzzles creates empty files in the play directory. AddStub writes a shell script that saves
 * its first argument to the tail file and then its standard input to the rest file.
 */
#include "menu_fixture.h"

namespace menutest {

namespace fs = std::filesystem;

MenuDirs::MenuDirs() {
  fs::copy_file(CPU_EXE, bin() / "CPU.EXE");
  fs::permissions(bin() / "CPU.EXE", fs::perms::owner_all);
}

void MenuDirs::AddPuzzles(const std::vector<std::string>& names) const {
  for (const std::string& name : names) testsupport::WriteFileBytes(play() / name, "");
}

void MenuDirs::AddStub(const fs::path& dir, const std::string& name) const {
  // printf '%s' writes $1 with no trailing newline, so tests can compare the tail file byte for
  // byte with the expected tail.
  testsupport::WriteFileBytes(dir / name, "#!/bin/sh\nprintf '%s' \"$1\" > '" +
                                              TailFile().string() + "'\ncat > '" +
                                              RestFile().string() + "'\n");
  fs::permissions(dir / name, fs::perms::owner_all);
}

}  // namespace menutest
