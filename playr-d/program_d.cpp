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

// The help window draws in the font in force, so FontB is chosen before it; Block Totals plays
// with FontA and gets it back afterwards.
void BeforeHelp(shell::FrameContext& ctx) { shell::SelectFontB(ctx); }
void AfterHelp(shell::FrameContext& ctx) {
  if (ctx.typeCode == "01") shell::SelectFontA(ctx);
}

const shell::PlayerProgram kProgramD{
    .letter = 'D',
    .engines = kEngines,
    .beforeHelp = &BeforeHelp,
    .helpBook = &HelpBookD(),
    .afterHelp = &AfterHelp,
    .fontBAdvance = 8,
    .bannerDeletesFiles = true,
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
