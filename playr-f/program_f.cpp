/*
 * Holds the one program description the frame starts PLAYR-F from, as a constant; ProgramF hands
 * out a reference to it, so every caller sees the same object.
 */
#include "playr-f/program_f.h"

#include "playr-f/help/help_texts.h"
#include "playr-f/letter_hunt/hunt_play.h"

namespace playrf {

namespace {

// The engine rows this program lists, the plain Letter Hunt row first.
const shell::EngineRow kEngines[] = {
    kLetterHuntRow,
    kScrambledHuntRow,
};

const shell::PlayerProgram kProgramF{
    .letter = 'F',
    .engines = kEngines,
    .helpBook = &HelpBookF(),
    .fontBAdvance = 0,         // both fonts: cell width / 2
    .bannerSelectsFontA = true,
    .bannerPauseFirst = true,  // 24 ticks, then the bar
    .bannerPauseTicks = 24,
    .bannerBarTop = 725,
    .messageSpacer = '\xFE',
};

}  // namespace

const shell::PlayerProgram& ProgramF() { return kProgramF; }

}  // namespace playrf
