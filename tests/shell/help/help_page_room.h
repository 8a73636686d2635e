// How many lines a help page can show, and the pages of a program's help book that hold more.
//
// A page-turn line is drawn 15 pixels above its own slot, over the lower part of the slot
// before it. So on a topic of several pages the first and the last page show 16 lines (slot 18
// turns the page and covers part of slot 17), a middle page 15 (slots 17 and 18 turn pages and
// cover part of slot 16), and a topic's only page all 18 slots.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/context/engine_row.h"
#include "shell/context/frame_context.h"
#include "shell/help/help_book.h"
#include "shell/selection/type_code_list.h"

namespace shell_test {

inline constexpr int kHelpSinglePageRoom = 18;
inline constexpr int kHelpEndPageRoom = 16;     // the first and the last page
inline constexpr int kHelpMiddlePageRoom = 15;

inline int HelpPageRoom(int page, int pageCount) {
  if (pageCount <= 1) return kHelpSinglePageRoom;
  return page == 1 || page == pageCount ? kHelpEndPageRoom : kHelpMiddlePageRoom;
}

struct OverfullHelpPage {
  std::string typeCode;
  int topic = 0;
  int page = 0;
  int pageCount = 0;
  int lines = 0;  // up to the last line that holds text
  int room = 0;

  bool operator==(const OverfullHelpPage&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const OverfullHelpPage& p) {
  return out << "type " << p.typeCode << " topic " << p.topic << " page " << p.page << " of "
             << p.pageCount << ": " << p.lines << " lines, room for " << p.room;
}

// The pages the type code is shown (each topic's first variant that serves it) whose text runs
// past their room.
inline std::vector<OverfullHelpPage> OverfullHelpPages(const shell::HelpBook& book,
                                                       std::string_view typeCode) {
  std::vector<OverfullHelpPage> overfull;
  for (int topic = 1; topic <= shell::kHelpTopicCount; ++topic) {
    for (const shell::HelpTopicVariant& v : book.topics[static_cast<std::size_t>(topic - 1)].variants) {
      if (!v.typeCodes.empty() && !shell::TypeCodeListHas(v.typeCodes, typeCode)) continue;
      const int count = static_cast<int>(v.pages.size());
      for (int page = 1; page <= count; ++page) {
        const std::vector<std::string_view> lines =
            shell::HelpPageLines(v.pages[static_cast<std::size_t>(page - 1)]);
        int used = static_cast<int>(lines.size());
        while (used > 0 && lines[static_cast<std::size_t>(used - 1)].empty()) --used;
        const int room = HelpPageRoom(page, count);
        if (used > room) overfull.push_back({std::string(typeCode), topic, page, count, used, room});
      }
      break;
    }
  }
  return overfull;
}

// The type codes the program's engines serve.
inline std::vector<std::string> ServedTypeCodes(const shell::PlayerProgram& program) {
  std::vector<std::string> codes;
  for (const shell::EngineRow& row : program.engines) {
    for (std::size_t at = 0; at + 2 <= row.typeCodes.size(); at += 3) {
      codes.emplace_back(row.typeCodes.substr(at, 2));
    }
  }
  return codes;
}

// The overfull pages of the program's help book, for every type code it serves.
inline std::vector<OverfullHelpPage> OverfullHelpPages(const shell::PlayerProgram& program) {
  std::vector<OverfullHelpPage> overfull;
  if (program.helpBook == nullptr) return overfull;
  for (const std::string& code : ServedTypeCodes(program)) {
    for (OverfullHelpPage& p : OverfullHelpPages(*program.helpBook, code)) overfull.push_back(std::move(p));
  }
  return overfull;
}

}  // namespace shell_test
