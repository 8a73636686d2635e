/*
 * Builds the solved banner text and draws it on a green bottom bar; ShowSolvedBanner adds the
 * program's choices of file deletion, font and pause order.
 */
#include "shell/ending/solved_banner.h"

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "lib/keyboard.h"
#include "lib/strings.h"
#include "shell/context/run_fonts.h"
#include "shell/fonts/draw_text.h"
#include "shell/stored/chosen_puzzle.h"

namespace shell {

std::string SolvedBannerText(const ShellConfig& config, std::string_view typeCode,
                             std::string_view puzzleLabel) {
  return TypeName(config, typeCode) + "  " + lib::StrTrimAlias(puzzleLabel) +
         "  Correctly Solved";
}

void DrawSolvedBanner(const FrameContext& ctx) {
  lib::GfxSetColor(lib::colour::kGreen);
  // The bar runs the full width from the program's bannerBarTop down to row 767, and the text is
  // drawn at row 733 whatever that top is.
  lib::GfxFillBox(0, ctx.program->bannerBarTop, 1023, 767, lib::rop::kReplace);
  const std::string text = SolvedBannerText(ctx.config, ctx.typeCode, ctx.puzzleLabel);
  DrawShadowedTextCentered(text, 733, 10, lib::colour::kBlack, lib::colour::kYellow);
}

void ShowSolvedBanner(FrameContext& ctx) {
  const PlayerProgram& program = *ctx.program;
  // With kWithBanner the files are deleted before anything is drawn, and again each time the
  // banner is shown.
  if (program.deletion == FileDeletion::kWithBanner) DeletePuzzleFiles(ctx);
  if (program.bannerSelectsFontA) SelectFontA(ctx);
  if (program.bannerPauseFirst) lib::WaitTicks(program.bannerPauseTicks);
  DrawSolvedBanner(ctx);
  if (!program.bannerPauseFirst) lib::WaitTicks(program.bannerPauseTicks);
}

}  // namespace shell
