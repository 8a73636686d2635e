#include "playr-a/program_a.h"

#include "playr-a/ciphers/cipher_play.h"
#include "playr-a/digits/clue_digits_play.h"
#include "playr-a/falling_phrase/falling_phrase_play.h"
#include "playr-a/digits/letter_arithmetic_play.h"
#include "playr-a/help/help_texts.h"

namespace playra {

namespace {

// Type code(s) -> engine. A code without a row takes the exit path.
const shell::EngineRow kEngines[] = {
    kFallingPhraseRow, kCodedItemsRow, kCipherQuoteRow, kClueDigitsRow, kLetterArithmeticRow,
};

const shell::PlayerProgram kProgramA{
    .letter = 'A',
    .engines = kEngines,
    .helpBook = &HelpBookA(),
    .fontBAdvance = 8,
    .bannerPauseFirst = false,  // the banner first, then the pause
    .bannerPauseTicks = 18,
    .bannerBarTop = 725,
};

}  // namespace

const shell::PlayerProgram& ProgramA() { return kProgramA; }

}  // namespace playra
