/*
 * Tests how a next command tail is stored and how a hand-over to another program uses it, on the
 * in-process machine. Each case boots the machine afresh with its own tail, so nothing stored by
 * an earlier case carries over. HandOver turns the ProgramEnd that RunProgram throws into the
 * program and tail that would start.
 */
#include <gtest/gtest.h>

#include <string>

#include "lib/command_tail.h"
#include "platform/machine.h"

namespace {

// The program and tail that a hand-over would start.
platform::ProgramEnd HandOver(const std::string& program) {
  // A started program ends the run by throwing ProgramEnd; a refused name returns, which gives the
  // sentinel below.
  try {
    lib::RunProgram(program);
  } catch (const platform::ProgramEnd& end) {
    return end;
  }
  return {-1, "(not started)", ""};
}

TEST(SetNextCommandTail, StoresTheTextAfterLeadingBlanks) {
  // Leading blanks go and at most 125 bytes stay: 130 T's keep 125, and one blank plus 125 U's
  // keeps all the U's.
  const std::pair<std::string, std::string> cases[] = {
      {"  13", "13"},
      {"13 \xAB" "ABC", "13 \xAB" "ABC"},
      {"07  ", "07  "},  // trailing blanks are kept
      {std::string(130, 'T'), std::string(125, 'T')},
      {" " + std::string(125, 'U'), std::string(125, 'U')},
      {std::string(" A\rB\0C", 6), std::string("A\rB\0C", 5)},  // bytes copied unchanged
  };
  for (const auto& [tail, want] : cases) {
    platform::machine().BootInProcess("", "OWN");
    lib::SetNextCommandTail(tail);
    EXPECT_EQ(platform::machine().NextTail(), want) << tail;
  }
}

TEST(SetNextCommandTail, BlankTailLeavesTheOwnTail) {
  // Empty, one-blank and five-blank tails all hand over the own tail set at boot.
  for (const std::string blank : {"", " ", "     "}) {
    platform::machine().BootInProcess("", "05 \xAB" "XYZ");
    lib::SetNextCommandTail(blank);
    const auto end = HandOver("CPU.EXE");
    EXPECT_EQ(end.program, "CPU.EXE");
    EXPECT_EQ(end.tail, "05 \xAB" "XYZ");
  }
  platform::machine().BootInProcess("", "OWN");
  lib::SetNextCommandTail("RET");
  lib::SetNextCommandTail("  ");  // a later blank tail does not undo the stored one
  EXPECT_EQ(HandOver("CPU.EXE").tail, "RET");
}

TEST(RunProgram, OnlySuitePrograms) {
  const std::pair<std::string, bool> cases[] = {
      {"CPU.EXE", true},       {"PLAYR-A.EXE", true},  {"PLAYR-F.EXE", true},
      {"PLAYR-G.EXE", false},  {"PLAYR-a.EXE", false}, {"PLAYR-.EXE", false},
      {"PLAYR-AB.EXE", false}, {"cpu.exe", false},     {"../CPU.EXE", false},
      {"/bin/sh", false},      {"CPU.EXE; rm -rf /", false}, {"", false},
      {std::string("PLAYR-A.EXE\0", 12), false},
  };
  for (const auto& [program, runs] : cases) {
    platform::machine().BootInProcess("", "", "/nowhere");
    lib::SetNextCommandTail("12 TOKEN");
    const auto end = HandOver(program);
    // IsSuiteProgram gives -1 for a name it accepts and 0 otherwise.
    EXPECT_EQ(lib::IsSuiteProgram(program), runs ? -1 : 0) << program;
    if (runs) {
      EXPECT_EQ(end.program, program);
      EXPECT_EQ(end.tail, "12 TOKEN");
    } else {
      EXPECT_EQ(end.program, "(not started)") << program;
    }
  }
}

}  // namespace
