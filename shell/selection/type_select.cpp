/*
 * Finds the puzzle types present in the current directory and switches to the one the player
 * picks. TypeCodesOfPuzzleFiles gathers the distinct leading codes of .PUZ and then .SAV files,
 * and ListPuzzleTypes orders them by padded name. SelectPuzzleType takes a lone type directly or
 * runs ChooseFromList. A type served by the running program only replaces typeCode; another
 * program's type starts that program with the code and the launch token.
 */
#include "shell/selection/type_select.h"

#include <algorithm>
#include <cstdint>

#include "lib/files.h"
#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "lib/strings.h"
#include "shell/context/config_block.h"
#include "shell/dialogs/dialog_font.h"
#include "shell/fonts/draw_text.h"
#include "shell/handover/handover.h"
#include "shell/selection/selection_list.h"
#include "shell/context/suite_keys.h"
#include "shell/selection/title_banner.h"

namespace shell {

namespace {

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The entry after `current` whose name begins with the letter, searching on from the first
// entry when none follows; `current` when no name begins with it.
int NextWithLetter(const std::vector<TypeEntry>& entries, int current, int letter) {
  const int count = static_cast<int>(entries.size());
  for (int step = 1; step <= count; ++step) {
    // The search wraps: with 5 entries and current 4 it tries entries 5, 1, 2, 3 and finally 4
    // itself.
    const int i = (current - 1 + step) % count;
    const std::string& name = entries[static_cast<std::size_t>(i)].name;
    if (!name.empty() && UpperAscii(name[0]) == letter) return i + 1;
  }
  return current;
}

// The chosen code, or "" when the player leaves the list with Esc.
std::string ChooseFromList(const std::vector<TypeEntry>& entries, const FontArray& font) {
  int m = 0;
  for (const TypeEntry& e : entries) m = std::max(m, static_cast<int>(e.name.size()));
  RegisterFontA(font);
  lib::GfxSetCharAdvance(9);
  DrawTitleBanner("Select a Puzzle Type", 9, lib::colour::kWhite, lib::colour::kLightRed);
  lib::GfxSetCharAdvance(10);
  const ListWindow window = ListWindowFor(static_cast<int>(entries.size()), m);
  DrawListWindow(window);
  const int chosen = RunSelectionList(
      window, static_cast<int>(entries.size()),
      [&](int entry, int y) {
        DrawCenteredText(entries[static_cast<std::size_t>(entry - 1)].name, y, 512, 10,
                         lib::colour::kLightGreen);
      },
      [&](int key, ListState& s) {
        // Only current moves and false is returned; RunSelectionList repaints only when the match
        // lies off the shown rows.
        if (key >= 'A' && key <= 'Z') s.current = NextWithLetter(entries, s.current, key);
        return false;
      });
  return chosen > 0 ? entries[static_cast<std::size_t>(chosen - 1)].code : std::string();
}

}  // namespace

std::vector<std::string> TypeCodesOfPuzzleFiles() {
  std::vector<std::string> codes;
  // .PUZ codes are gathered first, so a code found only among .SAV files comes later.
  for (const char* pattern : {"*.PUZ", "*.SAV"}) {
    std::int32_t total = 0;
    for (const lib::DirRecord& r : lib::DirReadEntries(pattern, total)) {
      const std::string code(r.data() + lib::kDirNameOffset, 2);
      if (TypeCodeNumber(code) < 1) continue;
      if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
    }
  }
  return codes;
}

std::vector<TypeEntry> ListPuzzleTypes(const ShellConfig& config) {
  const std::vector<std::string> codes = TypeCodesOfPuzzleFiles();
  // Sorted as name padded to 27 characters, then the code.
  std::vector<std::string> keys;
  keys.reserve(codes.size());
  for (const std::string& code : codes) {
    std::string key = TypeName(config, code);
    // Padding or cutting each name to the fixed width puts the code at a known column and lets
    // equal names sort by code.
    key.resize(kTypeNameLength, ' ');
    keys.push_back(key + code);
  }
  std::sort(keys.begin(), keys.end());
  std::vector<TypeEntry> entries;
  entries.reserve(keys.size());
  for (const std::string& key : keys) {
    entries.push_back({key.substr(kTypeNameLength, 2),
                       lib::StrTrimAlias(std::string_view(key).substr(0, kTypeNameLength))});
  }
  return entries;
}

void SelectPuzzleType(std::string& typeCode, const FontArray& font, const ShellConfig& config) {
  lib::GfxSetColor(lib::colour::kClear);
  lib::GfxFillBox(0, 0, 1023, 767, lib::rop::kReplace);
  const std::vector<TypeEntry> entries = ListPuzzleTypes(config);
  // With no types, the screen stays cleared and typeCode is unchanged.
  if (entries.empty()) return;
  const std::string chosen = entries.size() == 1 ? entries[0].code : ChooseFromList(entries, font);
  if (chosen.empty() || chosen == typeCode) return;

  const int currentNumber = TypeCodeNumber(typeCode);
  // The running type's letter; none at all when its code names no type.
  const std::string currentLetter =
      currentNumber < 1 ? std::string() : std::string(1, ProgramLetter(config, currentNumber));
  const char newLetter = ProgramLetter(config, TypeCodeNumber(chosen));
  // An empty currentLetter never equals a one-letter string, so an unknown running code always
  // goes on to the hand-over.
  if (currentLetter == std::string(1, newLetter)) {
    typeCode = chosen;
    return;
  }
  // A blank letter means no program serves the type; typeCode stays.
  if (newLetter == ' ') return;
  const std::string program = SolvingProgramFile(newLetter);
  if (!ProgramFileExists(program)) FailMissingSolvingModule(SolvingProgramName(newLetter));
  // The code and the launch token go to the started program joined as one string.
  StartProgram(program, chosen + std::string(keys::kLaunchToken));
}

}  // namespace shell
