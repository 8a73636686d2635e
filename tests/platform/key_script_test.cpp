/*
 * Tests the key script and the headless keyboard that reads it. ParseKeyToken turns one token into
 * a KeyEntry: a key name, a modifier form, a printable character or a #number. KeyScript reads
 * tokens from a string or a descriptor and skips bad ones. The headless Machine feeds script keys
 * to KbdPeek, KbdRead and KbdFlush. Most checks reduce a KeyEntry to one int with KeyCode, so the
 * tables can list each name beside the code the programs see. The keyboard tests call
 * BootInProcess first, which loads the script they read.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/key_script.h"
#include "platform/machine.h"

namespace platform {
namespace {

// A key with a character gives that character, and a key with ch 0 gives its scan code negated. So
// F1 (ch 0, scan 59) gives -59, while Enter (ch 13) gives 13 whatever its scan code.
int KeyCode(KeyEntry k) { return k.ch != 0 ? k.ch : -k.scan; }

struct TokenCase {
  const char* token;
  int code;
};

// Every name of the key script with the key code the programs see.
TEST(KeyScriptTokens, NamesGiveTheirKeyCodes) {
  // S-Tab gives -15 because it carries no character and has scan 15, while Tab carries character
  // 9.
  const std::vector<TokenCase> cases = {
      {"Esc", 27},       {"Enter", 13},       {"Tab", 9},         {"S-Tab", -15},    {"Bksp", 8},
      {"Space", 32},     {"Up", -72},         {"Down", -80},      {"Left", -75},     {"Right", -77},
      {"Home", -71},     {"End", -79},        {"PgUp", -73},      {"PgDn", -81},     {"Ins", -82},
      {"Del", -83},      {"F1", -59},         {"F2", -60},        {"F3", -61},       {"F4", -62},
      {"F5", -63},       {"F6", -64},         {"F7", -65},        {"F8", -66},       {"F9", -67},
      {"F10", -68},      {"F11", -133},       {"F12", -134},      {"C-Left", -115},  {"C-Right", -116},
      {"C-Home", -119},  {"C-End", -117},     {"C-PgUp", -132},   {"C-PgDn", -118},  {"C-Up", -141},
      {"C-Down", -145},  {"A-Up", -152},      {"A-Down", -160},   {"A-Left", -155},  {"A-Right", -157},
      {"A-1", -120},     {"A-2", -121},       {"A-3", -122},      {"A-4", -123},     {"A-5", -124},
      {"A-6", -125},     {"A-7", -126},       {"A-8", -127},      {"A-9", -128},
  };
  for (const TokenCase& c : cases) {
    const auto key = ParseKeyToken(c.token);
    // ASSERT stops the loop at the first token that fails to parse, since dereferencing the empty
    // optional on the next line would be undefined.
    ASSERT_TRUE(key.has_value()) << c.token;
    EXPECT_EQ(KeyCode(*key), c.code) << c.token;
  }
}

// The Shift, Ctrl and Alt forms of the function and navigation keys, as the enhanced
// keyboard's BIOS reports them (the text-mode key reader numbers all of them).
TEST(KeyScriptTokens, ModifiedFunctionAndNavigationKeys) {
  // Some forms give a character rather than a scan code, such as C-Enter giving 10. S-Up and
  // S-Home give the same codes as Up and Home.
  const std::vector<TokenCase> cases = {
      {"S-F1", -84},     {"C-F1", -94},     {"A-F1", -104},    {"S-F10", -93},    {"C-F10", -103},
      {"A-F10", -113},   {"S-F11", -135},   {"S-F12", -136},   {"C-F11", -137},   {"C-F12", -138},
      {"A-F11", -139},   {"A-F12", -140},   {"A-Enter", -28},  {"C-Enter", 10},   {"A-Esc", -1},
      {"A-Home", -151},  {"A-End", -159},   {"A-PgUp", -153},  {"A-PgDn", -161},  {"A-Ins", -162},
      {"A-Del", -163},   {"C-Ins", -146},   {"C-Del", -147},   {"C-Tab", -148},   {"A-Tab", -165},
      {"A-0", -129},     {"S-Up", -72},     {"S-Home", -71},
  };
  for (const TokenCase& c : cases) {
    const auto key = ParseKeyToken(c.token);
    ASSERT_TRUE(key.has_value()) << c.token;
    EXPECT_EQ(KeyCode(*key), c.code) << c.token;
  }
}

TEST(KeyScriptTokens, AltLettersGiveTheLetterKeysScanCodes) {
  // PC scan codes of the letter keys A .. Z.
  const int scans[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                         49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  for (int i = 0; i < 26; ++i) {
    // Builds A-A through A-Z. Each must have no character and its letter's scan code; for example,
    // i 7 builds A-H, which expects scan 35.
    const std::string token = std::string("A-") + static_cast<char>('A' + i);
    const auto key = ParseKeyToken(token);
    ASSERT_TRUE(key.has_value()) << token;
    EXPECT_EQ(key->ch, 0) << token;
    EXPECT_EQ(key->scan, scans[i]) << token;
  }
  // The commands' Alt aliases.
  EXPECT_EQ(KeyCode(*ParseKeyToken("A-H")), -35);
  EXPECT_EQ(KeyCode(*ParseKeyToken("A-S")), -31);
  EXPECT_EQ(KeyCode(*ParseKeyToken("A-X")), -45);
  EXPECT_EQ(KeyCode(*ParseKeyToken("A-M")), -50);
}

TEST(KeyScriptTokens, PrintableCharactersGiveTheirOwnCode) {
  for (int c = 33; c < 127; ++c) {
    // '#' alone starts the number form and is refused as a bare token, so it is left out of this
    // loop.
    if (c == '#') continue;
    const auto key = ParseKeyToken(std::string(1, static_cast<char>(c)));
    ASSERT_TRUE(key.has_value()) << c;
    EXPECT_EQ(key->ch, c);
  }
  // Ordinary keys carry their key's scan code as the BIOS gives it.
  EXPECT_EQ(ParseKeyToken("a")->scan, 30);
  EXPECT_EQ(ParseKeyToken("A")->scan, 30);
  EXPECT_EQ(ParseKeyToken("5")->scan, 6);
  EXPECT_EQ(ParseKeyToken("Enter")->scan, 28);
  EXPECT_EQ(ParseKeyToken("Esc")->scan, 1);
}

TEST(KeyScriptTokens, NumberFormsGiveThatKeyCode) {
  // A number form gives its code directly, positive as a character and negative as a scan code.
  // Leading zeros are read, so #007 gives 7.
  const std::vector<TokenCase> cases = {
      {"#-59", -59}, {"#35", 35}, {"#176", 176}, {"#1", 1},     {"#255", 255},
      {"#-1", -1},   {"#-255", -255}, {"#-45", -45}, {"#224", 224}, {"#007", 7},
  };
  for (const TokenCase& c : cases) {
    const auto key = ParseKeyToken(c.token);
    ASSERT_TRUE(key.has_value()) << c.token;
    EXPECT_EQ(KeyCode(*key), c.code) << c.token;
  }
}

TEST(KeyScriptTokens, NamesIgnoreCase) {
  EXPECT_EQ(KeyCode(*ParseKeyToken("esc")), 27);
  EXPECT_EQ(KeyCode(*ParseKeyToken("PGDN")), -81);
  EXPECT_EQ(KeyCode(*ParseKeyToken("a-x")), -45);
  EXPECT_EQ(KeyCode(*ParseKeyToken("c-left")), -115);
  EXPECT_EQ(KeyCode(*ParseKeyToken("f10")), -68);
}

TEST(KeyScriptTokens, TokensThatNameNoKeyAreRefused) {
  // Numbers must lie in 1..255 or -255..-1, with only digits after an optional minus. F names run
  // F1..F12 with no leading zero, and a modifier needs a known key after it. Control bytes, DEL,
  // bytes above 127 and NUL are refused as one-character tokens.
  const std::vector<std::string> bad = {
      "#",     "#0",   "#-0",  "#256", "#-256", "#1234", "#abc", "#--5", "#+5", "#5x",
      "Foo",   "F0",   "F13",  "F01",  "C-",    "X-Up",  "A-!",  "ab",   "Enter1",
      std::string(1, '\x01'), std::string(1, '\x7F'), std::string(1, '\xB0'), std::string(1, '\0'),
  };
  for (const std::string& token : bad) EXPECT_FALSE(ParseKeyToken(token).has_value()) << token;
}

TEST(KeyScriptReader, ReadsTokensAcrossWhiteSpaceAndSkipsBadOnes) {
  // Tab, newline, CR-LF and runs of spaces all separate tokens. bogus names no key and is dropped,
  // so the keys read are a, Esc, #-59 and b, after which NextKey stays empty.
  KeyScript script(std::string("  a\tEsc\n\n#-59 bogus\r\nb "));
  std::vector<int> codes;
  while (auto k = script.NextKey()) codes.push_back(KeyCode(*k));
  EXPECT_EQ(codes, (std::vector<int>{97, 27, -59, 98}));
  EXPECT_FALSE(script.NextKey().has_value());
}

TEST(KeyScriptReader, OverlongTokenIsSkippedWhole) {
  // The 100-character token names no key and is dropped, so the first key read is q.
  KeyScript script(std::string(100, 'x') + " q");
  auto k = script.NextKey();
  ASSERT_TRUE(k.has_value());
  EXPECT_EQ(k->ch, 'q');
}

// Reading from a descriptor takes no byte past the token and its one separator, so the
// rest of the script is there for the next program.
TEST(KeyScriptReader, LeavesTheRestOfTheDescriptorUnread) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const std::string text = "a  F1 rest of it";
  ASSERT_EQ(write(fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
  close(fds[1]);
  // The pipe holds all 16 bytes at once. After a, two spaces and F1, NextKey must have consumed
  // exactly one more space, leaving "rest of it" for a later reader.
  KeyScript script(fds[0]);
  EXPECT_EQ(KeyCode(*script.NextKey()), 'a');
  EXPECT_EQ(KeyCode(*script.NextKey()), -59);
  char buf[64];
  const ssize_t n = read(fds[0], buf, sizeof buf);
  close(fds[0]);
  ASSERT_GT(n, 0);
  EXPECT_EQ(std::string(buf, static_cast<std::size_t>(n)), "rest of it");
}

// ---- the keyboard of the headless machine ---------------------------------------------

TEST(HeadlessKeyboard, PeekLeavesTheKeyAndReadTakesIt) {
  Machine& m = machine();
  // Peek shows the front key without taking it, so two peeks both give a, and the first read then
  // takes it.
  m.BootInProcess("a b");
  EXPECT_EQ(m.KbdPeek()->ch, 'a');
  EXPECT_EQ(m.KbdPeek()->ch, 'a');
  EXPECT_EQ(m.KbdRead().ch, 'a');
  EXPECT_EQ(m.KbdRead().ch, 'b');
}

TEST(HeadlessKeyboard, ScriptKeysEnterOneAtATimeSoAFlushDropsOnlyThePeekedKey) {
  Machine& m = machine();
  m.BootInProcess("a b c");
  // Keys enter the buffer from the script only when one is asked for. So a flush drops at most the
  // key a peek brought in: after reading b the buffer is empty again and c survives the last
  // flush.
  m.KbdFlush();  // nothing is queued ahead: the script is untouched
  EXPECT_EQ(m.KbdPeek()->ch, 'a');
  m.KbdFlush();
  EXPECT_EQ(m.KbdRead().ch, 'b');
  m.KbdFlush();
  EXPECT_EQ(m.KbdRead().ch, 'c');
}

TEST(HeadlessKeyboard, RunningOutWhileWaitingEndsWithStatus3) {
  Machine& m = machine();
  m.BootInProcess("x");
  EXPECT_EQ(m.KbdRead().ch, 'x');
  EXPECT_FALSE(m.KbdPeek().has_value());  // a peek only reports no key
  EXPECT_FALSE(m.KbdPeek().has_value());
  // Reading with no keys left throws ProgramEnd with status 3 and no program to start, which is
  // how the end of a script stops a waiting program.
  try {
    m.KbdRead();
    FAIL() << "no end of program";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 3);
    EXPECT_EQ(end.program, "");
  }
}

TEST(HeadlessKeyboard, BadTokensAreSkippedUpToTheNextKey) {
  Machine& m = machine();
  testing::internal::CaptureStderr();
  // Bad tokens are named on standard error and skipped up to the next good one, so the first read
  // gives Up (-72).
  m.BootInProcess("nonsense #0 Up");
  EXPECT_EQ(KeyCode(m.KbdRead()), -72);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("nonsense"), std::string::npos);
  EXPECT_NE(err.find("#0"), std::string::npos);
}

}  // namespace
}  // namespace platform
