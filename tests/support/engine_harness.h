// Drives one engine in process on the headless machine without the keyboard: boots the
// machine, opens the graphics surface, loads the fonts, parses a record (and a save), draws
// the board, then runs key passes through the shell's one key loop. For benchmarks, fuzzers
// and engine tests that need no files.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "lib/gfx/gfx.h"
#include "lib/gfx/gfx_state.h"
#include "lib/keyboard.h"
#include "platform/machine.h"
#include "shell/engine.h"
#include "shell/fonts/fonts.h"
#include "shell/frame/key_loop.h"

namespace testsupport {

class EngineHarness {
 public:
  // False from Parsed() when the engine refused the record; nothing is drawn then.
  EngineHarness(const shell::PlayerProgram& program, const shell::EngineRow& row,
                std::string_view typeCode, const std::string& record,
                const std::string& save = "", std::string_view keyScript = "")
      : row_(row) {
    platform::machine().BootInProcess(keyScript);
    lib::GfxResetState();
    lib::GfxSetSvgaMode(1);
    shell::LoadFontB(ctx_.fontHeight, ctx_.fontB);
    shell::LoadFontA(ctx_.fontHeight, ctx_.fontA);
    ctx_.program = &program;
    ctx_.typeCode = std::string(typeCode);
    ctx_.fileName = ctx_.typeCode + "HARNS";
    ctx_.puzzleLabel = "  Easy  HARNS";
    ctx_.cellWidth = row.cellWidth;
    engine_ = row.make(ctx_);
    parsed_ = engine_->Parse(record);
    if (!parsed_) return;
    if (save.size() >= static_cast<std::size_t>(row.recordSize)) engine_->ApplySave(save);
    engine_->Draw(ctx_);
    pass_.slideKey = lib::kKeyRight;
  }

  bool Parsed() const { return parsed_; }
  shell::Engine& engine() { return *engine_; }
  shell::FrameContext& ctx() { return ctx_; }
  shell::Pass& pass() { return pass_; }

  // One pass as the loop runs it, with `key` as the key read (or the pending key first).
  shell::FrameAction Key(int key) {
    return shell::ReadAndRunPass(ctx_, *engine_, row_.options, pass_, [key] { return key; });
  }

  // One pass with the key read from the key script (dialogs read from it too). Throws
  // platform::ProgramEnd when the script has run out.
  shell::FrameAction Step() { return shell::ReadAndRunPass(ctx_, *engine_, row_.options, pass_); }

  // The whole board again.
  void Redraw() { engine_->Draw(ctx_); }

 private:
  const shell::EngineRow& row_;
  shell::FrameContext ctx_;
  std::unique_ptr<shell::Engine> engine_;
  shell::Pass pass_;
  bool parsed_ = false;
};

}  // namespace testsupport
