// Every fixed text the programs draw centred, drawn at its place and spacing: none is cut at the
// screen edge. The table below is gathered from the calls of the centred-text routines; a scan
// of the sources checks that no call is missing from it. Texts made of puzzle data (clues,
// titles, quotation lines, entries) are not fixed and are left to the routine's own tests.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "platform/machine.h"
#include "playr-c/lone_tiles/lone_tiles_draw.h"
#include "playr-e/drop_lines/drop_lines_draw.h"
#include "shell/fonts/draw_text.h"
#include "shell/fonts/fonts.h"
#include "shell/context/config_block.h"
#include "shell/frame/puzzle_header.h"
#include "shell/context/shell_config.h"
#include "shell/ending/solved_banner.h"
#include "shell/help/help_book.h"
#include "support/shell_fixture.h"

namespace {

namespace fs = std::filesystem;

// Every file that calls a centred-text routine, with the number of calls, and what they draw.
const std::map<std::string, int> kCallSites = {
    {"shell/frame/puzzle_header.cpp", 1},          // type name and puzzle label
    {"shell/ending/solved_banner.cpp", 1},          // type name, puzzle label, "Correctly Solved"
    {"shell/selection/title_banner.cpp", 1},       // the two selection lists' titles
    {"shell/selection/type_select.cpp", 1},        // the type names
    {"shell/selection/puzzle_select.cpp", 1},      // "No ... Puzzles Found"
    {"shell/dialogs/confirm_complete.cpp", 1},     // the Complete box
    {"shell/dialogs/message_box.cpp", 1},          // every message box line
    {"shell/help/help_window.cpp", 1},             // "Help Topics"
    {"playr-a/digits/clue_digits_draw.cpp", 1},    // puzzle data: clues
    {"playr-a/falling_phrase/falling_phrase_draw.cpp", 1},  // puzzle data: the phrase
    {"playr-a/ciphers/cipher_draw.cpp", 2},        // puzzle data: example and title
    {"playr-b/ten_frames/ten_frames_draw.cpp", 1}, // the end table's titles; entries are data
    {"playr-b/step_scrambles/step_scrambles_draw.cpp", 2},  // "Dropped Letters"; clues are data
    {"playr-c/lone_tiles/lone_tiles_draw.cpp", 1}, // the end bar
    {"playr-c/clues/clue_quotation_draw.cpp", 2},  // puzzle data: author, work, quotation
    {"playr-d/fit_in/two_panel_draw.cpp", 1},      // puzzle data: title
    {"playr-e/drop_lines/drop_lines_draw.cpp", 1}, // the end bar
    {"playr-f/letter_hunt/hunt_draw.cpp", 2},      // puzzle data: title and word count
};

// Double-size glyphs (every fixed text is), with or without a shadow.
enum class Form { kLarge, kShadowed };

struct FixedText {
  std::string where;
  std::string text;
  int xCentre;
  int spacing;
  Form form;
  bool fontB = false;
};

std::vector<FixedText> FixedTexts(const shell::ShellConfig& config) {
  std::vector<FixedText> t;
  const auto large = [&t](const std::string& where, const std::string& text, int centre, int spacing) {
    t.push_back({where, text, centre, spacing, Form::kLarge});
  };
  // A PuzzleLabel: the difficulty word, two blanks, the five-character identifier.
  const std::string labels[] = {"  Easy  WWWWW", "Medium  WWWWW", "  Hard  WWWWW"};
  for (const shell::SuiteType& type : shell::kSuiteTypes) {
    const std::string code{static_cast<char>('0' + type.code / 10), static_cast<char>('0' + type.code % 10)};
    const std::string name = shell::TypeName(config, code);
    for (const std::string& label : labels) {
      t.push_back({"header bar", shell::PuzzleHeaderText(config, code, label), 512, 11, Form::kShadowed});
      t.push_back({"solved banner", shell::SolvedBannerText(config, code, label), 512, 10, Form::kShadowed});
    }
    large("type list", name, 512, 10);
    large("puzzle list", "No " + name + " Puzzles Found", 512, 10);
    const bool vowel = std::string_view("AEIOU").find(name[0]) != std::string_view::npos;
    t.push_back({"puzzle list title", std::string(vowel ? "Select an " : "Select a ") + name + " Puzzle", 512, 9,
                 Form::kShadowed});
  }
  t.push_back({"type list title", "Select a Puzzle Type", 512, 9, Form::kShadowed});
  t.push_back({"help", std::string(shell::kHelpTitle), 128, 8, Form::kLarge, true});
  for (const char* line : {"Are you sure ?", "Press Y to confirm that", "you want the computer to",
                           "complete the puzzle.", "Press any other key", "to return to the puzzle",
                           "without completing it."}) {
    large("Complete box", line, 512, 10);
  }
  // Message boxes. A puzzle's name and the reason it is refused are cut to lines of 47.
  for (const char* line :
       {"The puzzle 12345678.PUZ", "cannot be read.", "cannot be played.", "Press any key to continue",
        "The game could not be saved.", "The last saved game is unchanged.",
        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
        // Lone Tiles
        "All letters entered", "during a single turn", "must be in either the", "same row or column.",
        "At the end of a turn,", "all letters must", "touch at least one", "other letter.", "Spaces within words",
        "are not allowed.", "The first word must", "be at least two", "letters in length.", "either begin or end on",
        "the starting square.", "Please press any key", "to continue.",
        // Fit-In
        "The word you have", "entered has been", "previously entered.", "entered does not", "appear in the word",
        "list.", "The letter you have", "pressed is not", "currently available.", "Press any key to", "continue.",
        // Drop Lines, Nine Grid and the pairs
        "The computer cannot", "place the word used", "on this line because", "at least one letter",
        "is not available.", "Press Return now", "to Continue.", "You cannot proceed to", "the line below until",
        "you have entered a", "word on this line.", "Please press Return", "and enter a new word.",
        "Words must be at least", "three letters in length.", "One of the letters", "in your word is not",
        "available as many", "times as you used it.", "You are currently", "located on one of the",
        "given squares, and it", "cannot be changed.", "The number entered", "is already present in",
        "either the current", "row or column.", "Please press any key,", "then enter a different", "number.",
        "the current 3 by 3", "number group.", "The letter you", "available.", "letter.",
        // Letter Hunt
        "Enter the letter you", "want to show. Each", "matching letter will", "remain displayed in",
        "black until the Return", "key is pressed again.", "You have marked", "too many letters",
        "to match any words", "on the list.", "Press any key"}) {
    large("message box", line, 512, 10);
  }
  large("Ten Frames end", "Strikes", 170, 10);
  large("Ten Frames end", "Our Spares", 511, 10);
  large("Ten Frames end", "Your Spares", 852, 10);
  t.push_back({"Step Scrambles", "Dropped Letters", 735, 11, Form::kLarge, true});
  large("Lone Tiles end bar", playrc::EndBarText05(false), 512, 10);
  large("Lone Tiles end bar", playrc::EndBarText05(true), 512, 10);
  for (std::string_view ending : {playre::kCpuSolutionEnding07, playre::kYourSolutionEnding07}) {
    t.push_back({"Drop Lines end bar", playre::EndBarText07(ending), 512, 10, Form::kShadowed});
  }
  return t;
}

// Calls of the centred-text routines in a source: each name as a whole word followed by "(".
int CentredTextCalls(const std::string& source) {
  const auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  int n = 0;
  for (const std::string name : {"DrawCenteredText", "DrawSmallCenteredText", "DrawShadowedTextCentered"}) {
    for (std::size_t at = source.find(name); at != std::string::npos; at = source.find(name, at + 1)) {
      std::size_t after = at + name.size();
      while (after < source.size() && std::isspace(static_cast<unsigned char>(source[after]))) ++after;
      n += (at == 0 || !word(source[at - 1])) && after < source.size() && source[after] == '(';
    }
  }
  return n;
}

TEST(FixedTexts, EveryCallOfTheCentredTextRoutinesIsInTheTable) {
  std::map<std::string, int> found;
  const fs::path root = PLAYR_SOURCE_DIR;
  for (const char* dir : {"lib", "shell", "menu", "playr-a", "playr-b", "playr-c", "playr-d", "playr-e", "playr-f"}) {
    if (!fs::exists(root / dir)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / dir)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      const std::string rel = fs::relative(entry.path(), root).string();
      if (rel.rfind("shell/fonts/draw_text.", 0) == 0) continue;  // the routines themselves
      std::ifstream in(entry.path());
      const std::string source((std::istreambuf_iterator<char>(in)), {});
      if (const int n = CentredTextCalls(source); n > 0) found[rel] = n;
    }
  }
  EXPECT_EQ(found, kCallSites) << "a call of a centred-text routine came or went: add its fixed texts to the table";
}

class FixedTextsTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Boot("");
    int height = 0;
    shell::LoadFontA(height, fontA_);
    shell::LoadFontB(height, fontB_);
  }

  // The pixels a text's glyphs cover drawn from x with cells of `cell` pixels, each font pixel
  // `scale` x `scale`, on a row wide enough for any text: what the screen should show.
  struct Ink {
    std::vector<bool> on;  // kWide x rows
    int rows = 0;
    bool pastTheEdge = false;
  };
  static constexpr int kWide = 4096;
  static Ink InkOf(const std::string& text, int x, int cell, int scale, const shell::FontArray& font, int fontRows) {
    Ink ink;
    ink.rows = fontRows * scale;
    ink.on.assign(static_cast<std::size_t>(kWide) * ink.rows, false);
    for (std::size_t i = 0; i < text.size(); ++i) {
      const int c = static_cast<unsigned char>(text[i]);
      for (int r = 0; r < fontRows; ++r) {
        const int element = font[static_cast<std::size_t>(8 * c + r / 2)];
        const int bits = r % 2 == 0 ? element & 0xFF : (element >> 8) & 0xFF;
        for (int b = 0; b < 8; ++b) {
          if (!(bits & (0x80 >> b))) continue;
          for (int dy = 0; dy < scale; ++dy) {
            for (int dx = 0; dx < scale; ++dx) {
              const int px = x + cell * static_cast<int>(i) + scale * b + dx;
              if (px >= platform::kScreenWidth) ink.pastTheEdge = true;
              if (px >= 0 && px < kWide) ink.on[static_cast<std::size_t>((scale * r + dy) * kWide + px)] = true;
            }
          }
        }
      }
    }
    return ink;
  }

  shell::FontArray fontA_, fontB_;
};

TEST_F(FixedTextsTest, NoneIsCutAtTheScreenEdge) {
  const std::vector<FixedText> texts = FixedTexts(LoadedConfig());
  constexpr int y = 300, kFront = 14, kShadow = 6;
  std::vector<std::string> narrowed;
  for (const FixedText& f : texts) {
    SCOPED_TRACE(f.where + ": \"" + f.text + "\"");
    lib::GfxSetColor(0);
    lib::GfxFillBox(0, 0, 1023, 767, lib::rop::kReplace);
    const shell::FontArray& font = f.fontB ? fontB_ : fontA_;
    const int rows = f.fontB ? shell::kFontBRows : shell::kFontARows;
    lib::GfxSetFont(std::span<const std::int16_t>(font), 0, rows, shell::kFontBytesPerGlyph);
    shell::TextPlacement at;
    switch (f.form) {
      case Form::kLarge: at = shell::DrawCenteredText(f.text, y, f.xCentre, f.spacing, kFront); break;
      case Form::kShadowed: at = shell::DrawShadowedTextCentered(f.text, y, f.spacing, kShadow, kFront); break;
    }
    ASSERT_GT(at.spacing, 0);
    const int scale = 2;
    const int length = static_cast<int>(f.text.size());
    const Ink front = InkOf(f.text, at.x, scale * at.spacing, scale, font, rows);
    EXPECT_FALSE(front.pastTheEdge);
    // The shadow: the same text 2 pixels down, centred on x 510 with the same spacing.
    Ink shadow;
    if (f.form == Form::kShadowed) {
      shadow = InkOf(f.text, std::max(3, 510 - at.spacing * length + 1) + 2, 2 * at.spacing, 2, font, rows);
      EXPECT_FALSE(shadow.pastTheEdge);
    }
    // Every pixel of the band the text is in shows what its glyphs cover: a character left out
    // or a glyph cut short shows as a difference.
    int wrong = 0;
    for (int r = 0; r < front.rows + 2; ++r) {
      for (int x = 0; x < platform::kScreenWidth; ++x) {
        const auto covers = [x](const Ink& ink, int row) {
          return row >= 0 && row < ink.rows && ink.on[static_cast<std::size_t>(row * kWide + x)];
        };
        const int expected = covers(front, r) ? kFront : covers(shadow, r - 2) ? kShadow : 0;
        wrong += Pixel(x, y + r) != expected;
      }
    }
    EXPECT_EQ(wrong, 0);
    // The spacing the room around the centre allows: a text drawn narrower than that was
    // narrowed to stay on the screen.
    int room = f.spacing;
    while (room > 1 && scale * room * length > 2 * f.xCentre) --room;
    if (at.spacing < room) {
      narrowed.push_back(f.where + ": \"" + f.text + "\" at spacing " + std::to_string(at.spacing) + " of " +
                         std::to_string(room));
    }
  }
  for (const std::string& n : narrowed) std::printf("narrowed to stay on the screen: %s\n", n.c_str());
  // The one fixed text that ran off the screen at the spacing its room allows.
  EXPECT_EQ(narrowed, std::vector<std::string>{"Lone Tiles end bar: \"Press Page-Up or Page-Down to view The CPU "
                                               "Solution\" at spacing 9 of 10"});
}

}  // namespace
