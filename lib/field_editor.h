// EditField: a one-line field edited in place on the text screen. The field shows a text in a
// highlight attribute; the user types, moves and deletes inside it; the key that ends the
// edit goes back to the caller, which may resume the same field afterwards.
#pragma once

#include <string>

namespace lib {

// Values of EditField's mode argument on the way in; anything else starts a new field.
inline constexpr int kEditResume = 1;          // the last field, cursor where it was left
inline constexpr int kEditResumeAtColumn = 2;  // the last field, cursor at the given column

// text      in/out: the field's content (a new field has as many cells as it has characters,
//           cut at the end of the row); on return the field's characters, as many as fit
//           into the text's length, which never changes
// length    out: cells up to the last non-blank one, 0 when all are blank
// mode      in: see above; out: the key code that ended the edit
// numeric   1: only - + . E e and 0 to 9 are typed
// upper     1: a to z become A to Z, shown and typed
// attrAfter, attrDuring: the field's attribute after and while it is edited
// row, column: the first cell (from 1); with kEditResumeAtColumn, column is the cursor's
// An empty text, or a first cell off the screen, starts nothing and changes nothing.
void EditField(std::string& text, int& length, int& mode, int numeric, int upper, int attrAfter,
               int attrDuring, int row, int column);

}  // namespace lib
