#include "shell/handover/handover.h"

#include "lib/command_tail.h"
#include "lib/files.h"
#include "lib/gfx/gfx.h"
#include "lib/keyboard.h"
#include "lib/text_screen.h"
#include "platform/machine.h"
#include "shell/fonts/palette.h"

namespace shell {

namespace {

// Exit status of a program that ends because a program file it needs is missing or cannot be
// started.
constexpr int kFatalStatus = 1;

// Text mode, standard palette, cursor shown, keyboard emptied: how every leaving path and every
// fatal screen leaves the machine.
void BackToTextMode() {
  lib::GfxSetMode(3);
  SetStandardPalette();
  lib::CursorShow();
  lib::KbdFlush();
}

[[noreturn]] void FailOnTextScreen(const std::string& line, int column) {
  lib::GfxSetMode(3);
  SetStandardPalette();
  lib::ScrPrintAt(line, 12, column, 12);
  platform::Machine& m = platform::machine();
  m.SetCursorPos(21, 0);  // row 22, column 1
  lib::CursorShow();
  lib::KbdFlush();
  m.ReportFatal(line);
  m.Exit(kFatalStatus);
}

// The line centred on text row 12.
[[noreturn]] void FailCentred(const std::string& line) {
  FailOnTextScreen(line, static_cast<int>(80 - line.size()) / 2 + 1);
}

}  // namespace

std::string SolvingProgramName(char letter) {
  return "PLAYR-" + std::string(1, letter);
}

std::string SolvingProgramFile(char letter) {
  return SolvingProgramName(letter) + ".EXE";
}

std::string MissingSolvingModuleLine(std::string_view name) {
  return "The solving module " + std::string(name) + ".EXE cannot be located";
}

std::string ProgramPath(std::string_view programFile) {
  std::string dir = platform::machine().OwnDirectory();
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir + std::string(programFile);
}

namespace {

lib::ProgramFile ProgramFileState(std::string_view programFile) {
  // Without a known own directory nothing is found: the current directory never stands in.
  if (platform::machine().OwnDirectory().empty()) return lib::ProgramFile::kMissing;
  return lib::ProgramFileState(ProgramPath(programFile));
}

}  // namespace

bool ProgramFileExists(std::string_view programFile) {
  return ProgramFileState(programFile) != lib::ProgramFile::kMissing;
}

bool ProgramFileRunnable(std::string_view programFile) {
  return ProgramFileState(programFile) == lib::ProgramFile::kRunnable;
}

std::string UnstartableSolvingModuleLine(std::string_view name) {
  return "The solving module " + std::string(name) + ".EXE cannot be started";
}

bool TryStartProgram(const std::string& programFile, const std::string& tail) {
  BackToTextMode();
  lib::SetNextCommandTail(tail);
  lib::RunProgram(programFile);
  // Only a start that failed comes back here.
  platform::machine().ReportFatal(programFile + " could not be started");
  return false;
}

bool ProgramFileIsLink(std::string_view programFile) {
  if (platform::machine().OwnDirectory().empty()) return false;
  return lib::PathIsLink(ProgramPath(programFile));
}

std::string UnstartableProgramLine(std::string_view programFile) {
  if (programFile == kMainProgramFile) return "The main program module, CPU.EXE, cannot be started";
  std::string_view name = programFile;
  if (name.size() > 4 && name.substr(name.size() - 4) == ".EXE") name.remove_suffix(4);
  return UnstartableSolvingModuleLine(name);
}

void StartProgram(const std::string& programFile, const std::string& tail) {
  if (ProgramFileRunnable(programFile)) TryStartProgram(programFile, tail);
  FailCentred(UnstartableProgramLine(programFile));
}

void FailLinkedMainProgram() { FailCentred(std::string(kLinkedMainProgramLine)); }

void FailMissingMainProgram() {
  FailOnTextScreen("The main program module, CPU.EXE, cannot be located", 16);
}

void FailDamagedConfigBlock() { FailCentred(std::string(kDamagedConfigLine)); }

void FailMissingSolvingModule(const std::string& name) {
  FailOnTextScreen(MissingSolvingModuleLine(name), 17);
}

}  // namespace shell
