/*
 * Supplies the fixed screen positions used for drawing Ten Frames: the y of each slot from its
 * frame's strike row, the letter offsets of a frame's group for each group size g from 9 to 15,
 * and where the Strike and Spare labels go.
 */
#include "playr-b/ten_frames/ten_frames_layout.h"

#include <initializer_list>

namespace playrb {

namespace {

// One row of a group: its y offset and the x offset of each letter, relative to the frame's strike
// slot.
struct GroupRow {
  int dy;
  std::initializer_list<int> dx;
};

// Rows of letters centred on dx -85, 26 pixels apart (the middle row of 11 is 39 apart).
const std::initializer_list<GroupRow> kRows9 = {
    {-14, {-85}}, {12, {-98, -72}}, {38, {-111, -85, -59}}, {64, {-98, -72}}, {90, {-85}}};
// The four-row tables step 34 pixels instead. Each table holds exactly g offsets; for example,
// kRows10 has 4 + 3 + 2 + 1.
const std::initializer_list<GroupRow> kRows10 = {
    {-13, {-124, -98, -72, -46}}, {21, {-111, -85, -59}}, {55, {-98, -72}}, {89, {-85}}};
const std::initializer_list<GroupRow> kRows11 = {
    {-13, {-137, -111, -85, -59, -33}}, {21, {-124, -85, -46}}, {55, {-98, -72}}, {89, {-85}}};
const std::initializer_list<GroupRow> kRows12 = {
    {-13, {-137, -111, -85, -59, -33}}, {21, {-124, -98, -72, -46}}, {55, {-98, -72}},
    {89, {-85}}};
const std::initializer_list<GroupRow> kRows13 = {
    {-13, {-137, -111, -85, -59, -33}}, {21, {-124, -98, -72, -46}}, {55, {-111, -85, -59}},
    {89, {-85}}};
const std::initializer_list<GroupRow> kRows14 = {
    {-14, {-124, -98, -72, -46}}, {12, {-124, -98, -72, -46}}, {38, {-111, -85, -59}},
    {64, {-98, -72}}, {90, {-85}}};
const std::initializer_list<GroupRow> kRows15 = {
    {-14, {-137, -111, -85, -59, -33}}, {12, {-124, -98, -72, -46}}, {38, {-111, -85, -59}},
    {64, {-98, -72}}, {90, {-85}}};

const std::initializer_list<GroupRow>* RowsOf(int g) {
  switch (g) {
    case 9: return &kRows9;
    case 10: return &kRows10;
    case 11: return &kRows11;
    case 12: return &kRows12;
    case 13: return &kRows13;
    case 14: return &kRows14;
    case 15: return &kRows15;
    // Any other size has no table, so GroupPlaces12 returns an empty list.
    default: return nullptr;
  }
}

}  // namespace

int SlotY12(int slot) {
  const int frame = (slot - 1) / 3 + 1;
  const int kind = slot - 3 * (frame - 1);
  const int strike = StrikeY12(frame);
  // For example, slot 5 is frame 2, kind 2 (the first spare), and is drawn 45 pixels below
  // StrikeY12(2).
  return kind == 1 ? strike : kind == 2 ? strike + 45 : strike + 75;
}

std::vector<GroupPlace> GroupPlaces12(int g) {
  std::vector<GroupPlace> places;
  if (const auto* rows = RowsOf(g)) {
    for (const GroupRow& row : *rows) {
      for (int dx : row.dx) places.push_back({dx, row.dy});
    }
  }
  return places;
}

LabelPlace LabelPlace12(int g) {
  constexpr int kOffsets[] = {-32, -17, 0, 17, 32, 52, 69};
  // The label shift grows with g. g = 15 also narrows the advance to 8, and sizes outside 9 to 15
  // get a shift of 0.
  if (g < 9 || g > 15) return {0, 9};
  return {kOffsets[g - 9], g == 15 ? 8 : 9};
}

}  // namespace playrb
