// What a saved Letter Hunt game may call found: a word stands only where the working grid marks
// it along cells the type's word check takes (a straight line, or a chain of touching cells,
// across the edges in type 25); the search for such a chain always ends.
#include <gtest/gtest.h>

#include "hunt_records.h"
#include "playr-f/letter_hunt/hunt_saved_finds.h"

namespace playrf_test {
namespace {

using namespace playrf;

//   C A T X D O
//   O B E Y O G
//   W Q R S G E
//   L I O N M Z
//   F I S H K A
TEST(HuntSavedFinds, AWordStaysFoundOnlyAlongAMarkedPathOfItsShape) {
  const std::vector<std::string> all = {"CAT D ", "O   O ", "W   G ", "LION  ", "FISH  "};
  const std::vector<std::string> cat = {"CAT"};
  const std::vector<std::string> bentDog = {"    DO", "     G"};  // D, right to O, down to G
  const std::vector<std::string> fis = {"", "", "", "", "FIS"};
  const std::vector<std::string> aroundTheEdge = {"", "", "", "", "F  HKA"};  // H K A, then F
  struct Case {
    const char* what;
    HuntDraft draft;
    std::vector<std::string> working;
    std::vector<int> found;
  };
  HuntDraft wrap = SmallHunt("25");
  wrap.words = {"HKAF", "CAT"};
  wrap.starts = {{5, 4}, {1, 1}};
  // Seventeen A's and a B over every cell of a 2 x 9 grid, across the edges: a neighbour
  // above is also the one below. On 2 x 5, nine A's and a B take every cell, and one A more
  // does not fit: the search must tell, not give up.
  HuntDraft twoRows;
  twoRows.type = "25";
  twoRows.grid = {"AAABAAAAA", "AAAAAAAAA"};
  twoRows.words = {std::string(17, 'A') + "B", "AA"};
  twoRows.starts = {{2, 5}, {1, 1}};
  HuntDraft tooLong = twoRows;
  tooLong.grid = {"BAAAA", "AAAAA"};
  tooLong.words = {std::string(9, 'A') + "B", std::string(10, 'A') + "B"};
  tooLong.starts = {{2, 1}, {2, 1}};
  // Sixteen A's down column 1 of a block of A's, then B C B to the right; the B C at the top
  // right is no way to end it, but a search that tries the chains towards it first meets it
  // by the million.
  HuntDraft block;
  block.type = "26";
  block.grid.assign(17, std::string(18, 'A'));
  block.grid[0].replace(16, 2, "BC");
  block.grid[16].replace(0, 3, "BCB");
  block.words = {std::string(16, 'A') + "BCB"};
  block.starts = {{1, 1}};
  HuntDraft scrambled = SmallHunt("27");
  scrambled.shown = {"TCA", "WCO", "GDO", "SHIF", "NOIL"};
  const Case cases[] = {
      {"every word marked", SmallHunt(), all, {6, 6, 6, 6, 6}},
      {"nothing marked", SmallHunt(), {}, {15, 15, 15, 15, 15}},
      {"CAT marked; COW shares its C", SmallHunt(), cat, {6, 15, 15, 15, 15}},
      {"FISH without its H", SmallHunt(), fis, {15, 15, 15, 15, 15}},
      {"DOG bent: no line", SmallHunt(), bentDog, {15, 15, 15, 15, 15}},
      {"DOG bent: a chain of type 26", SmallHunt("26"), bentDog, {15, 15, 6, 15, 15}},
      {"blind: a word not found hides again", SmallHunt("28"), cat, {6, 1, 1, 1, 1}},
      {"scrambled", scrambled, cat, {6, 15, 15, 15, 15}},
      {"across the edge in type 25", wrap, aroundTheEdge, {6, 15}},
      {"every cell of two rows in type 25", twoRows, twoRows.grid, {6, 6}},
      {"more letters than two rows hold in type 25", tooLong, tooLong.grid, {6, 15}},
      {"a long bent word through a block of one letter", block, block.grid, {6}},
  };
  for (const Case& c : cases) {
    const HuntPuzzle p = ParsedHunt(c.draft);
    ASSERT_GT(p.WordCount(), 0) << c.what;
    std::string save(static_cast<std::size_t>(RecordSizeOf(c.draft.type)), ' ');
    for (std::size_t r = 0; r < c.working.size(); ++r) save.replace(2970 + 59 * r, c.working[r].size(), c.working[r]);
    for (int i = 0; i < p.WordCount(); ++i) save.replace(static_cast<std::size_t>(4740 + 2 * i), 2, " 6");
    const HuntProgress g = RestoredProgress(p, save);
    EXPECT_EQ(g.status, c.found) << c.what;
    if (p.scrambled) {
      EXPECT_EQ(g.shown, (std::vector<std::string>{"CAT", "WCO", "GDO", "SHIF", "NOIL"})) << c.what;
    }
  }
}

// A block of one letter, every cell marked, and a word that only passing a cell twice could
// spell (B C B with one B): the chains through the block are too many to try, and the search
// ends undecided (a save keeps such a word as it has it).
TEST(HuntSavedFinds, TheChainSearchEndsOverABlockOfOneLetter) {
  HuntDraft block;
  block.type = "26";
  block.grid.assign(30, std::string(59, 'A'));
  block.grid.back().resize(29);  // row 30 holds 29 letters
  block.grid[14][30] = 'B';
  block.grid[14][31] = 'C';
  block.words = {"A"};
  block.starts = {{1, 1}};
  const HuntPuzzle p = ParsedHunt(block);
  ASSERT_EQ(p.rows, 30);
  std::vector<std::string> working = p.grid;
  EXPECT_EQ(MarkedAlongAPath(p, working, std::string(17, 'A') + "BCA"), MarkedPath::kFound);
  EXPECT_EQ(MarkedAlongAPath(p, working, std::string(17, 'A') + "BCB"), MarkedPath::kUndecided);
  working[14][31] = ' ';  // C no longer marked
  EXPECT_EQ(MarkedAlongAPath(p, working, std::string(17, 'A') + "BCA"), MarkedPath::kNone);
}

}  // namespace
}  // namespace playrf_test
