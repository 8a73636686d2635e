// Command codes: the key code of each command's function key. ShowCommandMenu returns them and
// the engines compare typed keys against them (each also has an Alt-letter alias).
#pragma once

#include "lib/keyboard.h"

namespace shell {

inline constexpr int CMD_HELP = lib::kKeyF1;         // Alt-H
inline constexpr int CMD_SAVE = lib::kKeyF2;         // Alt-S
inline constexpr int CMD_NEW_PUZZLE = lib::kKeyF3;   // Alt-L
inline constexpr int CMD_NEW_TYPE = lib::kKeyF4;     // Alt-T
inline constexpr int CMD_RESTART = lib::kKeyF5;      // Alt-R
inline constexpr int CMD_COMPLETE = lib::kKeyF6;     // Alt-C
inline constexpr int CMD_GIVE = lib::kKeyF7;         // Alt-G
inline constexpr int CMD_ASK = lib::kKeyF8;          // Alt-A
inline constexpr int CMD_CHECK = lib::kKeyF9;        // Alt-E
inline constexpr int CMD_MENU = lib::kKeyF10;        // Alt-M
inline constexpr int CMD_EXIT = lib::kKeyEsc;        // Alt-X

// The command of a key: a command's function key or its Alt-letter alias gives the command
// code (Esc and Alt-X give CMD_EXIT); any other key gives 0.
int CommandOfKey(int key);

// The command of a plain capital letter in the command menu (H S L T R C G A E M X), else 0.
int CommandOfLetter(int key);

}  // namespace shell
