/*
 * Answers the help window's questions from a HelpBook without touching the screen: VariantOf
 * picks, for a topic number, the first variant serving the type code, and the list, page count and
 * page layout all go through it. HelpApplyKey moves a HelpPosition and BuildHelpPage lays out the
 * slots for where it stands, so a window redraws only on kNewPage.
 */
#include "shell/help/help_book.h"

#include <algorithm>

#include "lib/keyboard.h"
#include "shell/selection/type_code_list.h"

namespace shell {

namespace {

// A variant without codes serves every type.
bool ServesCode(std::string_view codes, std::string_view typeCode) {
  return codes.empty() || TypeCodeListHas(codes, typeCode);
}

const HelpTopicVariant* VariantOf(const HelpBook& book, std::string_view typeCode, int topic) {
  // Topic numbers are 1-based; out of range gives null, which callers treat as a topic with one
  // empty page.
  if (topic < 1 || topic > kHelpTopicCount) return nullptr;
  for (const HelpTopicVariant& v : book.topics[static_cast<std::size_t>(topic - 1)].variants) {
    if (ServesCode(v.typeCodes, typeCode)) return &v;
  }
  return nullptr;
}

std::string Padded(std::string_view text, std::size_t length) {
  // Cut to length or blank-padded to it: "Saving Puzzles" (14 characters) padded to 27 gains 13
  // blanks.
  std::string s(text.substr(0, std::min(text.size(), length)));
  s.resize(length, ' ');
  return s;
}

}  // namespace

std::array<std::string, kHelpListEntries> HelpTopicList(const HelpBook& book,
                                                        std::string_view typeCode) {
  std::array<std::string, kHelpListEntries> list;
  list[0] = std::string(kHelpTitle);
  list[1] = std::string(kHelpEntryLength, ' ');
  for (int t = 1; t <= kHelpTopicCount; ++t) {
    const HelpTopicVariant* v = VariantOf(book, typeCode, t);
    const std::string_view title = v != nullptr && !v->title.empty()
                                       ? v->title
                                       : book.topics[static_cast<std::size_t>(t - 1)].title;
    // Topic t lands in element t + 1, after the title and the blank entry: topic 1 in element 2,
    // topic 14 in element 15.
    list[static_cast<std::size_t>(t + 1)] = Padded(title, kHelpEntryLength);
  }
  return list;
}

int HelpPageCount(const HelpBook& book, std::string_view typeCode, int topic) {
  const HelpTopicVariant* v = VariantOf(book, typeCode, topic);
  if (v == nullptr || v->pages.empty()) return 1;
  return static_cast<int>(v->pages.size());
}

std::vector<std::string_view> HelpPageLines(HelpPageText page) {
  std::vector<std::string_view> lines;
  // A final '\n' adds no empty line: "a\n\nb\n" splits into "a", "" and "b".
  while (!page.empty()) {
    const std::size_t end = page.find('\n');
    if (end == std::string_view::npos) {
      lines.push_back(page);
      break;
    }
    lines.push_back(page.substr(0, end));
    page.remove_prefix(end + 1);
  }
  return lines;
}

std::array<std::string, kHelpPageSlots> BuildHelpPage(const HelpBook& book,
                                                      std::string_view typeCode, int topic,
                                                      int page) {
  std::array<std::string, kHelpPageSlots> slots;
  const HelpTopicVariant* v = VariantOf(book, typeCode, topic);
  if (v == nullptr || v->pages.empty()) return slots;

  const int count = static_cast<int>(v->pages.size());
  page = std::clamp(page, 1, count);
  const std::vector<std::string_view> lines =
      HelpPageLines(v->pages[static_cast<std::size_t>(page - 1)]);
  // Lines past slot 18 are dropped; on a topic of several pages slots 17 and 18 are then
  // overwritten below.
  for (std::size_t k = 0; k < lines.size() && k < slots.size(); ++k) slots[k] = lines[k];
  if (count == 1) return slots;

  std::string& slot17 = slots[kHelpPageSlots - 2];
  std::string& slot18 = slots[kHelpPageSlots - 1];
  // With three pages and kDownThenUp: page 1 puts the Down line in slot 18, page 2 Down in 17 and
  // Up in 18, page 3 Up in 18.
  if (page == 1) {
    slot18 = kHelpPageDownLine;
  } else if (page == count) {
    slot18 = kHelpPageUpLine;
  } else if (book.middlePage == HelpMiddlePage::kUpThenDown) {
    slot17 = kHelpPageUpLine;
    slot18 = kHelpPageDownLine;
  } else {
    slot17 = kHelpPageDownLine;
    slot18 = kHelpPageUpLine;
  }
  return slots;
}

HelpKeyEffect HelpApplyKey(const HelpBook& book, std::string_view typeCode,
                           HelpPosition& position, int key) {
  switch (key) {
    case lib::kKeyDown:
      // Down wraps from topic 14 to 1 and Up from 1 to 14; either way the page starts again at 1.
      position.topic = position.topic >= kHelpTopicCount ? 1 : position.topic + 1;
      position.page = 1;
      return HelpKeyEffect::kNewPage;
    case lib::kKeyUp:
      position.topic = position.topic <= 1 ? kHelpTopicCount : position.topic - 1;
      position.page = 1;
      return HelpKeyEffect::kNewPage;
    case lib::kKeyPgDn:
    case lib::kKeyPgUp: {
      // Held within the topic's pages, so one Page-Up from a last page always goes back one.
      const int count = HelpPageCount(book, typeCode, position.topic);
      const int step = key == lib::kKeyPgDn ? 1 : -1;
      position.page = std::clamp(position.page + step, 1, count);
      return HelpKeyEffect::kNewPage;
    }
    case lib::kKeyF1:
    case lib::kKeyEsc:
      return HelpKeyEffect::kLeave;
    default:
      return HelpKeyEffect::kNone;
  }
}

}  // namespace shell
