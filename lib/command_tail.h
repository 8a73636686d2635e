// The command tail for the next program, and the start of that program in place of this one.
#pragma once

#include <string>

namespace lib {

// At most this many bytes of a tail reach the next program.
inline constexpr int kMaxTailLength = 125;

// Stores the tail for the next program: the text from its first non-blank byte on, trailing
// blanks included, cut to 125 bytes. An empty or all-blank tail stores nothing, so the next
// program gets the tail this one was started with.
void SetNextCommandTail(const std::string& tail);

// -1 when the name is one the suite may start ("CPU.EXE" or "PLAYR-A.EXE" .. "PLAYR-F.EXE"),
// else 0.
int IsSuiteProgram(const std::string& program);

// Whether a program file can be started: the path names a regular file under exactly that
// name (no case folding: the start uses the name as it is) and it may be executed.
enum class ProgramFile { kMissing, kNotRunnable, kRunnable };
ProgramFile ProgramFileState(const std::string& path);
// True when the path itself is a symbolic link (whatever it points at).
bool PathIsLink(const std::string& path);

// Starts the named suite program in place of this one with the stored tail (exec, no shell,
// looked up beside the running executable). Returns only when the program cannot be started:
// any other name is refused without trying.
void RunProgram(const std::string& program);

}  // namespace lib
