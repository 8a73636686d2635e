// Starting the next program of the suite, and the two fatal ends when a program file is
// missing. Programs are looked up only in the running program's own directory, never in the
// current one, so a folder of puzzles cannot plant a program that gets run.
#pragma once

#include <string>
#include <string_view>

namespace shell {

// The main menu program's file.
inline constexpr std::string_view kMainProgramFile = "CPU.EXE";

// "PLAYR-" + letter: the solving program of a program letter, without its extension.
std::string SolvingProgramName(char letter);

// "PLAYR-" + letter + ".EXE": the file of the solving program of a program letter.
std::string SolvingProgramFile(char letter);

// "The solving module " + name + ".EXE cannot be located": the line shown when a solving
// program's file is missing. `name` has no extension.
std::string MissingSolvingModuleLine(std::string_view name);

// The full path of a program file (e.g. "CPU.EXE") in the running program's own directory.
std::string ProgramPath(std::string_view programFile);

// True when the program file is a regular file under exactly this name in the running
// program's own directory (the name the start uses).
bool ProgramFileExists(std::string_view programFile);

// True when that file may also be executed.
bool ProgramFileRunnable(std::string_view programFile);

// "The solving module " + name + ".EXE cannot be started": the line shown when a solving
// program's file is there but cannot be run. `name` has no extension.
std::string UnstartableSolvingModuleLine(std::string_view name);

// Leaves graphics the way every leaving path does (text mode 3, standard palette, cursor shown,
// keyboard emptied), stores `tail` as the next program's command tail and starts `programFile`
// from the own directory in place of this program (exec, no shell). Does not return: when the
// start fails, UnstartableProgramLine shows on the text screen (and on standard error) and the
// process ends.
[[noreturn]] void StartProgram(const std::string& programFile, const std::string& tail);

// The same, but a start that fails comes back (false) after the reason went to standard
// error, with the machine in text mode.
bool TryStartProgram(const std::string& programFile, const std::string& tail);

// "The main program module, CPU.EXE, cannot be located" on text row 12 (attribute 12), also on
// standard error; then the program ends.
[[noreturn]] void FailMissingMainProgram();

// True when the program file in the own directory is a symbolic link. Files are never read
// through links, so the configuration block of a linked CPU.EXE cannot be read.
bool ProgramFileIsLink(std::string_view programFile);

// The line shown when a program file is there but cannot be run: the main program's line for
// CPU.EXE, UnstartableSolvingModuleLine for a solving program.
std::string UnstartableProgramLine(std::string_view programFile);

// kLinkedMainProgramLine on the text screen, likewise: CPU.EXE is a link.
inline constexpr std::string_view kLinkedMainProgramLine =
    "CPU.EXE is a link: its configuration block is not read through links";
[[noreturn]] void FailLinkedMainProgram();

// kDamagedConfigLine, likewise: CPU.EXE is there but its configuration block is missing,
// cut short, unreadable or names no program.
inline constexpr std::string_view kDamagedConfigLine =
    "The configuration block of CPU.EXE is missing or damaged";
[[noreturn]] void FailDamagedConfigBlock();

// MissingSolvingModuleLine(name), likewise. `name` has no extension.
[[noreturn]] void FailMissingSolvingModule(const std::string& name);

}  // namespace shell
