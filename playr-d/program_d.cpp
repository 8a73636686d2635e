#include "playr-d/program_d.h"

#include "playr-d/block_totals/block_totals_play.h"
#include "playr-d/fit_in/fit_in_play.h"
#include "playr-d/fit_in_letters/letters_play.h"
#include "playr-d/help/help_texts_d.h"

namespace playrd {

namespace {

// Type code(s) -> engine. A code without a row takes the exit path.
const shell::EngineRow kEngines[] = {
    kFitInLettersRow,
    kFitInRow,
    kBlockTotalsRow,
};

const shell::PlayerProgram kProgramD{
    .letter = 'D',
    .engines = kEngines,
    .helpBook = &HelpBookD(),  // drawn all in FontB; the engine's font comes back afterwards
    .fontBAdvance = 8,
    .deletion = shell::FileDeletion::kWithBanner,  // every banner deletes the files again
    .bannerSelectsFontA = true,
    .bannerPauseFirst = true,  // the pause, then the bar
    .bannerPauseTicks = 18,
    .bannerBarTop = 725,
    .solvedStateRepeatsBanner = true,  // the ending again, pause included, after every key
    .messageSpacer = '\xFE',
};

}  // namespace

const shell::PlayerProgram& ProgramD() { return kProgramD; }

}  // namespace playrd
