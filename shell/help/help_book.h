// A program's help, as data: the 14 topics with their entries and pages for each type code,
// and the few points where the programs' help windows differ. Also the window's position
// (topic and page) and how the window's keys move it, so navigation needs no screen.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

inline constexpr int kHelpTopicCount = 14;
inline constexpr int kHelpPageSlots = 18;
inline constexpr int kHelpListEntries = 16;           // the title, a blank entry, 14 topics
inline constexpr std::size_t kHelpLineLength = 44;
inline constexpr std::size_t kHelpEntryLength = 27;

inline constexpr std::string_view kHelpTitle = "Help Topics";
inline constexpr std::string_view kHelpPageDownLine = "   Press Page-Down to see the Next Screen   ";
inline constexpr std::string_view kHelpPageUpLine = "  Press Page-Up to see the Previous Screen  ";

// One screen of a topic as written: lines of at most 44 characters, each ended by '\n'; an
// empty line is a blank row. At most 16 lines on a topic of several pages (slots 17 and 18
// are the page-turn lines), 18 on a single page.
using HelpPageText = std::string_view;

// The pages a topic shows for some type codes.
struct HelpTopicVariant {
  std::string_view typeCodes;  // two-digit codes, blank-separated ("11 29 30 31"); empty: any
  std::span<const HelpPageText> pages;
  std::string_view title = {};  // the topic's entry for these codes; empty: the topic's own
};

struct HelpTopic {
  std::string_view title;  // the entry unless the variant names one; empty gives a blank entry
  std::span<const HelpTopicVariant> variants;  // the first that serves the type code counts
};

// Where a middle page puts the two page-turn lines.
enum class HelpMiddlePage {
  kDownThenUp,  // Page-Down line in slot 17, Page-Up line in slot 18
  kUpThenDown,  // Page-Up line in slot 17, Page-Down line in slot 18
};

// The fonts the window draws with (on return the caller's font, advance and colours are back).
enum class HelpFonts {
  kEntriesInFontA,        // topic entries in FontA; title and pages in FontB
  kEntriesInCurrentFont,  // topic entries in the font registered on entry; title and pages in FontB
  kAllInFontB,            // everything in FontB
};

struct HelpBook {
  std::array<HelpTopic, kHelpTopicCount> topics;
  HelpMiddlePage middlePage = HelpMiddlePage::kDownThenUp;
  HelpFonts fonts = HelpFonts::kEntriesInCurrentFont;
};

// The help topic list for the type code: element k - 1 is entry k; entry 1 "Help Topics",
// entry 2 27 blanks, entries 3 to 16 topics 1 to 14 blank-padded (or cut) to 27 characters.
std::array<std::string, kHelpListEntries> HelpTopicList(const HelpBook& book,
                                                        std::string_view typeCode);

// The number of pages topic 1..14 has for the type code; at least 1 (a topic without text
// shows one empty page), 1 for a topic number out of range.
int HelpPageCount(const HelpBook& book, std::string_view typeCode, int topic);

// The lines of one page as written (without page-turn lines).
std::vector<std::string_view> HelpPageLines(HelpPageText page);

// Slots 1 to 18 of a page (element k - 1 is slot k; empty = blank row): the page's lines from
// slot 1 and, on a topic of several pages, the page-turn lines. The page is taken within
// 1 .. page count.
std::array<std::string, kHelpPageSlots> BuildHelpPage(const HelpBook& book,
                                                      std::string_view typeCode, int topic,
                                                      int page);

// Where the window stands. Every opening starts on topic 1, page 1.
struct HelpPosition {
  int topic = 1;
  int page = 1;
};

enum class HelpKeyEffect {
  kNone,     // a key the window ignores: nothing is redrawn
  kNewPage,  // build and draw the page at the (new) position
  kLeave,    // F1 or Esc
};

// Up and Down choose the previous or next topic (wrapping over the 14) from its page 1;
// Page-Up and Page-Down turn pages, held within the topic's pages; F1 and Esc leave.
HelpKeyEffect HelpApplyKey(const HelpBook& book, std::string_view typeCode,
                           HelpPosition& position, int key);

}  // namespace shell
