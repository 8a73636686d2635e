// Where Ten Frames (types 12 and 23) puts things: the word slots, the letters of each group
// (a layout per group size) and the labels.
#pragma once

#include <vector>

namespace playrb {

inline int SlotX12(int slot) { return slot <= 15 ? 150 : 662; }
int SlotY12(int slot);
inline int StrikeY12(int frame) { return 141 * ((frame - 1) % 5 + 1) - 89; }

// Offsets of group letter i (1 to g) from its frame's strike position.
struct GroupPlace {
  int dx;
  int dy;
};
// The g places of a group of size g (9 to 15), in the group's order.
std::vector<GroupPlace> GroupPlaces12(int g);

// The labels' offset d (they start at slot x + 12w + d) and their character advance.
struct LabelPlace {
  int d;
  int advance;
};
LabelPlace LabelPlace12(int g);

}  // namespace playrb
