// StrArrayRotateUp and StrArrayPushFront: string array elements moved one place by whole
// exchanges (PLAYR-D's word list).
#include "lib/sort.h"

namespace lib {

namespace {

// Elements 0 .. count are touched, so count + 1 must exist.
bool Fits(std::span<std::string> elements, int count) {
  return count >= 1 && static_cast<std::size_t>(count) < elements.size();
}

}  // namespace

void StrArrayRotateUp(std::span<std::string> elements, int count) {
  if (!Fits(elements, count)) return;
  for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k)
    elements[k].swap(elements[k + 1]);
}

void StrArrayPushFront(std::span<std::string> elements, std::string& other, int count) {
  if (!Fits(elements, count)) return;
  for (std::size_t k = static_cast<std::size_t>(count); k >= 1; --k)
    elements[k].swap(elements[k - 1]);
  elements[0].swap(other);
}

}  // namespace lib
