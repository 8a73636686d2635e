// Clue Quotation (type 08): the 6240-byte record and saved game, the quotation laid out in ten
// rows with its pads, the word list of the clue window, and the type's cursor rules.
#pragma once

#include <string>
#include <vector>

#include "playr-c/clues/clue_board.h"
#include "playr-c/clues/clue_cursor.h"
#include "playr-c/clues/clue_word_list.h"

namespace playrc {

inline constexpr int kRecordSize08 = 6240;
inline constexpr int kQuotationAt08 = 48;
inline constexpr int kQuotationWidth08 = 360;
inline constexpr int kLinksAt08 = 408;
inline constexpr int kAttributionAt08 = 1488;
inline constexpr int kAttributionWidth08 = 720;
inline constexpr int kSlotsAt08 = 2208;  // bytes before it are kept as the saved game held them
inline constexpr int kSlotSize08 = 112;
inline constexpr int kSlots08 = 36;
inline constexpr int kRows08 = 10;
inline constexpr int kWindowRows08 = 12;
inline constexpr int kSquare08 = 27;
inline constexpr char kPad08 = '0';

struct QuotationLayout {
  int rowLength = 0;  // w, pads included
  int pad = 0;        // p, pad squares on each side of row 1
  int rowX = 0;
  std::vector<int> rowY;
  int longest = 1;    // the longest answer
  WordListLayout words;
};

struct ClueQuotation {
  ClueBoard board;
  QuotationLayout layout;
  std::string attribution;               // author, work and text of the end view
  std::string keptHead = std::string(kSlotsAt08, '\0');  // record 2 before the word slots
};

// The quotation's rows and their link digits: w = L \ 10 + 1 squares a row; row 1's text is
// centred between pads, with a blank added to the quotation where the parities differ.
struct QuotationRows {
  std::vector<std::string> rows;
  std::vector<std::string> links;
  int rowLength = 0;
  int pad = 0;
};
QuotationRows SplitQuotation08(std::string quotation, std::string linkDigits);

// Reads the record and lays the puzzle out. False: the record cannot be played (fewer than 12
// words, a quotation outside 91 to 360 characters, a quotation or answer character that no key
// enters other than a blank or a quotation's hyphen, an empty answer, a link that names no
// quotation letter, a quotation letter that no answer letter carries, linked letters that
// differ).
bool ParseClueQuotation(const std::string& record, ClueQuotation& puzzle);

// The player's words from a whole saved game; the quotation is rebuilt from them.
void ApplyQuotationSave(const std::string& save, ClueQuotation& puzzle);

// Record 2 as the save writes it.
std::string PackQuotationSave(const ClueQuotation& puzzle);

// The end view's author, work and quotation text from the attribution.
struct Attribution08 {
  std::string author, work, text;
};
Attribution08 SplitAttribution08(const std::string& attribution);

// The quotation text broken into lines of at most 51 characters (up to 10).
std::vector<std::string> BreakEndText08(std::string text);

// Up and Down move between rows; rows read as one text; Ctrl-Up slides left from row 1's
// right-hand pad.
class QuotationRules final : public ClueRules {
 public:
  explicit QuotationRules(int pad = 0) : pad_(pad) {}
  int WindowRows() const override { return kWindowRows08; }
  int SolutionVertical(const ClueBoard& b, int s, int key) const override;
  int CtrlUpSlide(const ClueBoard& b, int target) const override;
  bool StartsWordAnyway(const ClueBoard&, int) const override { return false; }

 private:
  int pad_;
};

}  // namespace playrc
