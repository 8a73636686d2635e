#include "playr-b/program_b.h"

#include "playr-b/help/help_texts.h"
#include "playr-b/letter_morphs/letter_morphs_play.h"
#include "playr-b/step_scrambles/step_scrambles_play.h"
#include "playr-b/ten_frames/ten_frames_play.h"

namespace playrb {

namespace {

// Type code(s) -> engine. A code without a row takes the exit path.
const shell::EngineRow kEngines[] = {
    kStepScramblesRow,
    kTenFramesRow,
    kLetterMorphsRow,
};

const shell::PlayerProgram kProgramB{
    .letter = 'B',
    .engines = kEngines,
    .helpBook = &HelpBookB(),
    .fontBAdvance = 0,  // SelectFontB: half the cell width
    // Each engine registers the banner's font itself: Step Scrambles FontA, the others keep
    // the one they draw with.
    .bannerSelectsFontA = false,
    .bannerPauseFirst = false,  // the banner first, then the pause
    .bannerPauseTicks = 18,
    .bannerBarTop = 725,
};

}  // namespace

const shell::PlayerProgram& ProgramB() { return kProgramB; }

}  // namespace playrb
