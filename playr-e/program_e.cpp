#include "playr-e/program_e.h"

#include "playr-e/column_pick/column_pick_play.h"
#include "playr-e/drop_lines/drop_lines_play.h"
#include "playr-e/help/help_texts.h"
#include "playr-e/nine_grid/nine_grid_play.h"
#include "playr-e/pairs/pairs_play.h"

namespace playre {

namespace {

// Type code(s) -> engine. A code without a row takes the exit path.
const shell::EngineRow kEngines[] = {
    kDropLinesRow,
    kNineGridRow,
    kPairsRow,
    kColumnPickRow,
};

const shell::PlayerProgram kProgramE{
    .letter = 'E',
    .engines = kEngines,
    .helpBook = &HelpBookE(),
    .bannerSelectsFontA = true,
    .bannerPauseFirst = true,  // the pause, then the banner
    .bannerPauseTicks = 18,
    .bannerBarTop = 725,
    .messageSpacer = '\xB1',
};

}  // namespace

const shell::PlayerProgram& ProgramE() { return kProgramE; }

}  // namespace playre
