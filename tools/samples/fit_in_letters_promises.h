// What a Fit-In Letters puzzle promises its player: every run of two or more boxes, across or
// down, is a word (a phrase run together, as ICE AGE), and wherever two runs cross, the letter has
// been taken out into the list, so that a letter placed right makes a word both ways.
#pragma once

#include <string>
#include <vector>

#include "tools/samples/grid_runs.h"

namespace samples {

// Readable grid rows ('#' where there is no box) as a record holds them (0xF9 there).
std::vector<std::string> FitInLettersGrid(const std::vector<std::string>& readable);

// The runs of a grid of equal rows (0xF9 where there is no box): across row by row, then down
// column by column.
std::vector<GridRun> FitInLettersRuns(const std::vector<std::string>& grid);

// The cells that stand in both an across and a down run, in cell order.
std::vector<int> FitInLettersCrossings(const std::vector<std::string>& grid);

// The record of a grid with the given cells open: their letters, in cell order, are the list.
std::string FitInLettersRecord(const std::vector<std::string>& grid, const std::vector<int>& open,
                               const std::string& title);

// The promises a type-19 record breaks, given the words its grid is meant to spell; empty when
// every one holds.
std::vector<std::string> BrokenFitInLettersPromises(const std::string& record,
                                                    const std::vector<std::string>& words);

}  // namespace samples
