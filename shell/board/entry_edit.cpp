/*
 * Applies Backspace, Ins and Del to an entry through the string helpers; only Backspace moves the
 * position.
 */
#include "shell/board/entry_edit.h"

#include "lib/keyboard.h"
#include "lib/strings.h"

namespace shell::board {

bool EditEntryAt(std::string& entry, int& pos, int key) {
  switch (key) {
    case lib::kKeyBackspace:
      // At position 1 nothing precedes it, so entry and position stay unchanged.
      if (pos > 1) {
        lib::StrDeleteCharAt(entry, pos - 1);
        --pos;
      }
      return true;
    case lib::kKeyIns:
      lib::StrInsertBlankAt(entry, pos);
      return true;
    case lib::kKeyDel:
      lib::StrDeleteCharAt(entry, pos);
      return true;
    default:
      return false;
  }
}

}  // namespace shell::board
