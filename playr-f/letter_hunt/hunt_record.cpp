/*
 * Reads a Letter Hunt record into a HuntPuzzle, and turns game progress into the save record and
 * back. SplitHunt sets the puzzle's rows, columns and word list. FreshProgress, ProgressFromSave
 * and PackHuntSave size every per-row and per-word vector from those counts, so SplitHunt must
 * succeed before any of them runs. RecordField, SavedField and PutField take 0-based offsets,
 * while the StrMidAlias calls here count from 1.
 */
#include "playr-f/letter_hunt/hunt_record.h"

#include "lib/strings.h"
#include "shell/stored/record_fields.h"
#include "shell/stored/square_keys.h"

namespace playrf {

namespace {

// The record-1 fields run end to end: grid 0 to 1739, title to 1769, list of 60 x 20 bytes to
// 2969, answer grid of 30 x 59 to 4739, and start cells of 60 x 4 to 4979; type 27 adds its shown
// list at 4980 and its title at 6180, ending at 6210.
constexpr int kGridOffset = 0;
constexpr int kGridLength = 1740;   // row 30 has room for 29 letters only
constexpr int kTitleOffset14 = 1740;
constexpr int kListOffset = 1770;   // type 14: the list; type 27: the real words
constexpr int kAnswerOffset = 2970;
constexpr int kStartOffset = 4740;
constexpr int kStartLength = 240;
constexpr int kShownOffset27 = 4980;
constexpr int kTitleOffset27 = 6180;
constexpr int kTitleLength = 30;
// The save reuses offsets: type 27's list at 1770, the working grid of 30 rows of 59 at 2970, and
// two status bytes per word at 4740.
constexpr int kSaveListOffset = 1770;
constexpr int kSaveGridOffset = 2970;
constexpr int kSaveStatusOffset = 4740;

std::string Fit(std::string_view text, int width) { return shell::FitField(text, width); }

}  // namespace

int RecordSizeOf(std::string_view typeCode) {
  // Every code other than "27", including an unknown one, gets the 4980-byte size.
  return typeCode == "27" ? kRecordSize27 : kRecordSize14;
}

bool SplitHunt(std::string_view typeCode, const std::string& record, HuntPuzzle& p) {
  p = HuntPuzzle{};
  // Only 25 and 26 change the shape, so 14, 27 and 28 differ only by the scrambled and blind
  // flags.
  p.shape = typeCode == "25" ? HuntShape::kWrap
            : typeCode == "26" ? HuntShape::kBent
                               : HuntShape::kStraight;
  p.scrambled = typeCode == "27";
  p.blind = typeCode == "28";

  const std::string gridText = shell::RecordField(record, kGridOffset, kGridLength);
  std::vector<std::string> trimmed;
  for (int r = 1; r <= kMaxRows; ++r) {
    const std::string slice = lib::StrMidAlias(gridText, kRowWidth * (r - 1) + 1, kRowWidth);
    // The first blank row ends the grid, even if later rows hold letters.
    if (lib::StrIsBlank(slice)) break;
    trimmed.push_back(lib::StrTrimAlias(slice));
  }
  if (trimmed.empty()) return false;
  p.rows = static_cast<int>(trimmed.size());
  // Row 1's trimmed length fixes the column count for every row.
  p.cols = static_cast<int>(trimmed[0].size());
  for (int r = 1; r <= p.rows; ++r) {
    // A row shorter than row 1 reads as blank past its end.
    p.grid.push_back(Fit(trimmed[r - 1], p.cols));
    // The answer row is read untrimmed at the same width, so filler markers keep their columns.
    p.answer.push_back(shell::RecordField(record, kAnswerOffset + kRowWidth * (r - 1), p.cols));
  }

  // Type 27 reads its shown anagram from 4980 and the real word with the same index from 1770;
  // other types read both from 1770.
  const int listOffset = p.scrambled ? kShownOffset27 : kListOffset;
  for (int i = 1; i <= kMaxWords; ++i) {
    const std::string slice = shell::RecordField(record, listOffset + kWordWidth * (i - 1), kWordWidth);
    if (lib::StrIsBlank(slice)) break;
    p.shown.push_back(lib::StrTrimAlias(slice));
    p.real.push_back(p.scrambled ? lib::StrTrimAlias(shell::RecordField(
                                       record, kListOffset + kWordWidth * (i - 1), kWordWidth))
                                 : p.shown.back());
  }
  if (p.shown.empty()) return false;
  // Kept as the raw 240 bytes; WordStart reads its four-byte fields when asked.
  p.startCells = shell::RecordField(record, kStartOffset, kStartLength);
  p.title = lib::StrTrimAlias(shell::RecordField(
      record, p.scrambled ? kTitleOffset27 : kTitleOffset14, kTitleLength));

  // A word is found by its letters A to Z alone; every other character of it (a blank, a
  // digit, a small letter, punctuation, a byte above 127) is shown and passed over. A word
  // without one of those letters has nothing to mark.
  for (const std::string& word : p.real) {
    if (shell::KeyedCharacters(word, shell::kLetterKeys).empty()) return false;
  }
  return true;
}

HuntProgress FreshProgress(const HuntPuzzle& p) {
  HuntProgress g;
  g.working.assign(p.rows, std::string(p.cols, ' '));
  g.status.assign(p.WordCount(), p.NotFoundStatus());
  g.shown = p.shown;
  return g;
}

HuntProgress ProgressFromSave(const HuntPuzzle& p, const std::string& save) {
  // Starting from a fresh progress means any word or cell the save does not set stays blank and
  // not found.
  HuntProgress g = FreshProgress(p);
  for (int r = 1; r <= p.rows; ++r) {
    const std::string saved = shell::SavedField(save, kSaveGridOffset + kRowWidth * (r - 1), p.cols);
    for (int c = 1; c <= p.cols; ++c) {
      const char letter = p.Letter(r, c);
      // A saved cell is kept only when it equals the grid letter there; any other byte leaves it
      // blank.
      if (letter != ' ' && saved[c - 1] == letter) g.working[r - 1][c - 1] = letter;
    }
  }
  for (int i = 1; i <= p.WordCount(); ++i) {
    const std::string field = shell::SavedField(save, kSaveStatusOffset + 2 * (i - 1), 2);
    // Any value other than 6, including 15, blank or garbage, keeps the not-found status (15, or 1
    // when blind).
    if (lib::StrToInt(field) != kStatusFound) continue;
    g.status[i - 1] = kStatusFound;
    g.shown[i - 1] = p.real[i - 1];  // a found word of type 27 shows its real word
  }
  return g;
}

std::string PackHuntSave(const HuntPuzzle& p, const HuntProgress& g) {
  // The save is blank-filled to the type's full record size, so fields that are not written hold
  // spaces.
  std::string save(RecordSizeOf(p.scrambled ? "27" : "14"), ' ');
  for (int i = 1; i <= p.WordCount(); ++i) {
    // Only type 27 writes its list; ProgressFromSave does not read it back but rebuilds it from
    // the status.
    if (p.scrambled) shell::PutField(save, kSaveListOffset + kWordWidth * (i - 1), kWordWidth, g.shown[i - 1]);
    // For example, status 6 is written as " 6" and 15 as "15".
    std::string status = std::to_string(g.status[i - 1]);
    if (status.size() < 2) status.insert(0, 1, ' ');  // right-aligned in two places
    shell::PutField(save, kSaveStatusOffset + 2 * (i - 1), 2, status);
  }
  for (int r = 1; r <= p.rows; ++r) {
    shell::PutField(save, kSaveGridOffset + kRowWidth * (r - 1), kRowWidth, g.working[r - 1]);
  }
  return save;
}

RowCol WordStart(const HuntPuzzle& p, int index) {
  // Word i takes the four bytes starting at 1-based position 4(i - 1) + 1, two for the row and two
  // for the column; word 3 holding "0512" gives row 5, column 12.
  const std::string field = lib::StrMidAlias(p.startCells, 4 * (index - 1) + 1, 4);
  return {lib::StrToInt(lib::StrLeftAlias(field, 2)), lib::StrToInt(lib::StrRightAlias(field, 2))};
}

}  // namespace playrf
