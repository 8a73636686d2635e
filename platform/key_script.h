// The headless machine's key script: white-space separated tokens, each one key.
//   a single printable character other than '#'   its own code
//   a name (Esc Enter F1 C-Left A-X ...)           that key
//   #N                                             key code N (negative: extended key, scan -N)
// Tokens that mean no key are skipped with a note on standard error.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/machine.h"

namespace platform {

// The entry a token stands for; nothing for a token that names no key.
std::optional<KeyEntry> ParseKeyToken(std::string_view token);

// Reads tokens one at a time. From a descriptor it reads byte by byte, so that whatever
// follows the last token taken stays unread for the next program.
class KeyScript {
 public:
  explicit KeyScript(int fd) : fd_(fd) {}
  explicit KeyScript(std::string text) : text_(std::move(text)) {}

  // The next key, or nothing once the script has run out.
  std::optional<KeyEntry> NextKey();

 private:
  int ReadByte();  // -1 at the end
  std::optional<std::string> NextToken();

  int fd_ = -1;
  std::string text_;
  std::size_t pos_ = 0;
  bool ended_ = false;
};

}  // namespace platform
