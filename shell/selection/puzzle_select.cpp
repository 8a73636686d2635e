/*
 * Builds and runs the puzzle list of one type code. ListPuzzles reads the directory entries
 * beginning with the code and sorts their padded 11-character names so files of one base name sit
 * together. It keeps a .PUZ or .SAV only when no later file shares its base name, then orders the
 * kept entries by a sort key. SelectPuzzleFile shows a message when no file matches and takes a
 * lone entry directly. Otherwise it draws the title banner and list window and runs
 * RunSelectionList with a row drawer and an E, M and H jump handler.
 */
#include "shell/selection/puzzle_select.h"

#include <algorithm>
#include <cstdint>

#include "lib/files.h"
#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "lib/keyboard.h"
#include "lib/strings.h"
#include "shell/dialogs/dialog_font.h"
#include "shell/fonts/draw_text.h"
#include "shell/selection/selection_list.h"
#include "shell/selection/title_banner.h"

namespace shell {

namespace {

std::string FieldOf(const lib::DirRecord& r, int offset, int length) {
  return std::string(r.data() + offset, static_cast<std::size_t>(length));
}

std::string TrimRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

void ClearScreen() {
  lib::GfxSetColor(lib::colour::kClear);
  lib::GfxFillBox(0, 0, 1023, 767, lib::rop::kReplace);
}

struct SortableEntry {
  // For base "117ABCDE" as a .PUZ the key is "17ABCDE " and the line is "Medium  ABCDE" plus nine
  // blanks; the "0" of a saved game sorts it before every puzzle.
  std::string key;  // flag ("0" saved, "1" puzzle), difficulty digit, identifier, blank
  PuzzleEntry entry;
};

}  // namespace

std::string DifficultyWord(char digit) {
  // A non-digit counts as 0, so it reads as Easy.
  const int n = digit >= '0' && digit <= '9' ? digit - '0' : 0;
  if (n < 6) return "  Easy";
  if (n < 8) return "Medium";
  return "  Hard";
}

std::vector<PuzzleEntry> ListPuzzles(std::string_view typeCode) {
  std::int32_t total = 0;
  const std::vector<lib::DirRecord> records =
      lib::DirReadEntries(std::string(typeCode) + "*.*", total);
  // Base name and extension, blank-padded, sorted together.
  std::vector<std::string> files;
  files.reserve(records.size());
  for (const lib::DirRecord& r : records) files.push_back(FieldOf(r, lib::kDirNameOffset, 11));
  std::sort(files.begin(), files.end());

  std::vector<SortableEntry> listed;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string base = files[i].substr(0, 8);
    const std::string ext = files[i].substr(8, 3);
    // Other extensions are skipped here but still count as neighbours in the check below, so
    // base.PUZ followed by base.TXT is not listed.
    if (ext != "PUZ" && ext != "SAV") continue;
    // A later file of the same base name hides this one (so a .SAV hides its .PUZ).
    if (i + 1 < files.size() && files[i + 1].compare(0, 8, base) == 0) continue;
    const bool saved = ext == "SAV";
    const std::string id = base.substr(3, 5);
    SortableEntry e;
    e.key = std::string(saved ? "0" : "1") + base[2] + id + " ";
    e.entry.baseName = base;
    e.entry.saved = saved;
    e.entry.line = DifficultyWord(base[2]) + "  " + id + "  " + (saved ? "(saved)" : "       ");
    listed.push_back(std::move(e));
  }
  std::sort(listed.begin(), listed.end(),
            [](const SortableEntry& a, const SortableEntry& b) { return a.key < b.key; });
  std::vector<PuzzleEntry> entries;
  entries.reserve(listed.size());
  for (SortableEntry& e : listed) entries.push_back(std::move(e.entry));
  return entries;
}

void SelectPuzzleFile(std::string_view typeCode, std::string& fileName, const FontArray& font,
                      const ShellConfig& config, std::string& label) {
  ClearScreen();
  const std::string typeName = TypeName(config, typeCode);
  fileName.clear();

  // The count covers any file beginning with the code; when none of them is a .PUZ or .SAV the
  // list is empty, neither branch below runs, and fileName stays "" with no message shown.
  if (lib::FileCountMatches(std::string(typeCode) + "*.*") == 0) {
    lib::GfxSetCharAdvance(10);
    DrawCenteredText("No " + typeName + " Puzzles Found", 325, 512, 10, lib::colour::kWhite);
    lib::KbdFlushAndWait();
    ClearScreen();
    return;
  }

  const std::vector<PuzzleEntry> entries = ListPuzzles(typeCode);
  const int count = static_cast<int>(entries.size());
  if (count == 1) {
    fileName = entries[0].baseName;
    // The first 13 characters: difficulty word, two blanks, identifier.
    label = entries[0].line.substr(0, 13);
  } else if (count > 1) {
    const bool vowel = !typeName.empty() && std::string_view("AEIOU").find(typeName[0]) !=
                                                std::string_view::npos;
    const std::string title =
        std::string(vowel ? "Select an " : "Select a ") + typeName + " Puzzle";
    RegisterFontA(font);
    lib::GfxSetCharAdvance(10);
    DrawTitleBanner(title, 9, lib::colour::kLightRed, lib::colour::kWhite);

    int m = 0;
    for (const PuzzleEntry& e : entries) {
      // Unsaved lines trim to 13 characters and saved ones to 22, so the window is narrower when
      // no saved game is listed.
      m = std::max(m, static_cast<int>(TrimRight(e.line).size()));
    }
    const ListWindow window = ListWindowFor(count, m);
    DrawListWindow(window);

    // The jump targets of E, M and H: the first Easy, Medium and Hard entry (1 when none).
    const auto firstWith = [&](std::string_view word) {
      for (int i = 0; i < count; ++i) {
        if (entries[i].line.compare(0, word.size(), word) == 0) return i + 1;
      }
      return 1;
    };
    // The padded words "  Easy" and "  Hard" need their leading blanks to match; "Medium" has
    // none.
    const int easy = firstWith("  E"), medium = firstWith("M"), hard = firstWith("  H");

    const int chosen = RunSelectionList(
        window, count,
        [&](int entry, int y) {
          std::string line = entries[entry - 1].line;
          line.resize(static_cast<std::size_t>(m), ' ');
          lib::GfxSetColor(lib::colour::kLightGreen);
          lib::GfxTextLarge(line, window.x + 20, y, lib::rop::kSet);
        },
        [&](int key, ListState& s) {
          if (s.count <= s.rows) return false;
          int target = 0;
          if (key == 'E') target = easy;
          else if (key == 'M') target = medium;
          else if (key == 'H') target = hard;
          if (target == 0) return false;
          // Setting top as well puts the target on the first row; RunSelectionList then pulls top
          // back to the last full page: 20 entries, 14 rows and Hard first at 18 give top 7 with
          // 18 lit.
          s.current = s.top = target;
          return true;
        });
    // Esc gives 0: fileName stays "" and label keeps its value.
    if (chosen > 0) {
      fileName = entries[chosen - 1].baseName;
      label = entries[chosen - 1].line.substr(0, 13);
    }
  }
  ClearScreen();
}

}  // namespace shell
