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
#include "shell/fonts/font_art.h"
#include "shell/fonts/fonts.h"
#include "shell/frame/key_loop.h"

namespace testsupport {

// FontA and FontB, built once for the process: every load takes copies of them.
struct HarnessFonts {
  shell::FontArray a;
  shell::FontArray b;
};
inline const HarnessFonts& BuiltFonts() {
  static const HarnessFonts fonts = [] {
    HarnessFonts built;
    int height = 0;
    shell::LoadFontB(height, built.b);
    shell::LoadFontA(height, built.a);
    return built;
  }();
  return fonts;
}

// One puzzle loaded into the row's engine on the screen the machine has now: FontA registered
// as at start-up, the record parsed (false from Parsed() when refused; nothing is drawn then),
// a whole save applied and the board drawn. Boots nothing.
class LoadedEngine {
 public:
  LoadedEngine(const shell::PlayerProgram& program, const shell::EngineRow& row,
               std::string_view typeCode, const std::string& record, const std::string& save = "")
      : row_(row) {
    const HarnessFonts& fonts = BuiltFonts();
    ctx_.fontB = fonts.b;
    ctx_.fontA = fonts.a;
    shell::RegisterFontArray(ctx_.fontA, shell::kFontARows, shell::kFontAAdvance);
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

namespace harness_detail {

// The machine booted in process with the key script and the graphics surface opened.
struct BootedMachine {
  explicit BootedMachine(std::string_view keyScript) {
    platform::machine().BootInProcess(keyScript);
    lib::GfxResetState();
    lib::GfxSetSvgaMode(1);
  }
};

}  // namespace harness_detail

// A fresh machine with the key script, then the puzzle loaded on its graphics screen.
class EngineHarness : private harness_detail::BootedMachine, public LoadedEngine {
 public:
  EngineHarness(const shell::PlayerProgram& program, const shell::EngineRow& row,
                std::string_view typeCode, const std::string& record,
                const std::string& save = "", std::string_view keyScript = "")
      : BootedMachine(keyScript), LoadedEngine(program, row, typeCode, record, save) {}
};

}  // namespace testsupport
