#include "playr-c/program_c.h"

#include "playr-c/clues/clue_play.h"
#include "playr-c/help/help_texts.h"
#include "playr-c/lone_tiles/lone_tiles_play.h"

namespace playrc {

namespace {

// Type code(s) -> engine. A code without a row takes the exit path.
const shell::EngineRow kEngines[] = {
    kClueSentenceRow,
    kLoneTilesRow,
    kClueQuotationRow,
};

// Each engine's state lives in its engine object, which the frame drops before it shows the
// puzzle list again, so nothing is left to release.
const shell::PlayerProgram kProgramC{
    .letter = 'C',
    .engines = kEngines,
    .helpBook = &HelpBookC(),
    .bannerSelectsFontA = true,
    .bannerPauseFirst = false,  // the banner first, then the pause
    .bannerPauseTicks = 18,
    .bannerBarTop = 726,
    .messageSpacer = '\xB0',
};

}  // namespace

const shell::PlayerProgram& ProgramC() { return kProgramC; }

}  // namespace playrc
