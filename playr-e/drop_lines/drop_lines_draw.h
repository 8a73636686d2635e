// Drop Lines on the screen: the deep frame with the grid, the word column and the score
// column, the board with its colours and scores, the cursor box and the end view's bar.
#pragma once

#include <string>
#include <string_view>

#include "playr-e/drop_lines/drop_lines_record.h"

namespace playre {

inline constexpr int kGridX07 = 106;
inline constexpr int kGridY07 = 118;
inline constexpr int kRowPitch07 = 44;
inline constexpr int kSquarePitch07 = 42;
inline constexpr int kWordX07 = 589;

inline int LineY07(int line) { return kGridY07 + kRowPitch07 * (line - 1); }
inline int CursorX07(int column) { return kWordX07 + 24 * (column - 1); }

// The frame around the board, drawn once after the header (in the registered font).
void DrawFrame07();

// Every square, word and score with `currentLine` current (the lines above count as passed).
void DrawBoard07(const DropLines& game, int currentLine);

// The same for lines first to last only (their squares, words and scores) and the total: what
// a key changed, when the other lines already show what DrawBoard07 would draw for them. A line
// whose word, row or passing changed is one of them.
void DrawLines07(const DropLines& game, int currentLine, int first, int last);

// The cursor box in the word column (XOR: twice leaves the screen as it was).
void ToggleCursor07(int position);

// One square of the word column: erased, and the letter drawn when there is one.
void DrawWordLetter07(int position, char letter);

// The end view's bottom bar: "Press Page-Up or Page-Down for" + ending, the ending naming the
// view that the next Page-Up or Page-Down shows.
inline constexpr std::string_view kCpuSolutionEnding07 = " the CPU Solution";
inline constexpr std::string_view kYourSolutionEnding07 = " Your Solution";
std::string EndBarText07(std::string_view ending);
void DrawEndBar07(std::string_view ending);

}  // namespace playre
