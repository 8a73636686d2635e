// A play directory and a program directory in a fresh temporary folder, the headless machine
// booted in process with a key script, and the 1024 x 768 screen set up as at start-up.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "lib/gfx/gfx.h"
#include "support/temp_dir.h"
#include "platform/machine.h"
#include "shell/context/config_block.h"
#include "shell/fonts/fonts.h"
#include "shell/context/shell_config.h"

namespace shell_test {

namespace fs = std::filesystem;

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = scratch_.path();
    own_ = base_ / "bin";
    play_ = base_ / "play";
    fs::create_directories(own_);
    fs::create_directories(play_);
    oldDir_ = fs::current_path();
    fs::current_path(play_);
  }

  void TearDown() override {
    fs::current_path(oldDir_);
  }

  // Boots the machine with the key script and sets graphics up as the programs do at start.
  void Boot(std::string_view script, std::string tail = "") {
    platform::machine().BootInProcess(script, std::move(tail), own_.string());
    lib::GfxResetState();
    lib::GfxSetMode(3);
    lib::GfxSetSvgaMode(1);
    lib::GfxSetPalette(0, 1);
    lib::GfxSetPalette(6, 0);
    lib::GfxSetColor(15);
  }

  // A program file (.EXE) is written runnable, as a built program is.
  static void WriteFile(const fs::path& path, std::string_view bytes) {
    {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    if (path.extension() == ".EXE") ::chmod(path.c_str(), 0755);
  }

  static std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // A main menu program file of `before` filler bytes followed by the block.
  void InstallConfig(std::size_t before = 20000) {
    WriteFile(own_ / "CPU.EXE", std::string(before, 'x') + shell::BuildConfigBlock());
  }

  shell::ShellConfig LoadedConfig() {
    shell::ShellConfig config;
    shell::ParseShellConfig(shell::BuildConfigBlock(), config);
    return config;
  }

  // A font whose 81 drawing codes are solid 8 x 14 blocks, so text positions show as pixels.
  static shell::FontArray SolidFont() {
    shell::FontArray font(shell::kFontArrayElements, 0);
    for (int c = 33; c < 127; ++c) {
      for (int k = 0; k < 7; ++k) font[static_cast<std::size_t>(8 * c + k)] = static_cast<std::int16_t>(0xFFFF);
    }
    return font;
  }

  // The whole 1024 x 768 surface, for before / after comparisons.
  static std::vector<std::uint8_t> Screen() {
    const std::uint8_t* p = platform::machine().Pixels();
    return std::vector<std::uint8_t>(p, p + platform::kScreenWidth * platform::kScreenHeight);
  }

  // Fills the screen with a pattern that no dialog draws, so a restore is visible.
  static void PaintPattern() {
    std::uint8_t* p = platform::machine().Pixels();
    for (int y = 0; y < platform::kScreenHeight; ++y)
      for (int x = 0; x < platform::kScreenWidth; ++x)
        p[y * platform::kScreenWidth + x] = static_cast<std::uint8_t>((x / 7 + y / 5) % 16);
  }

  static std::uint8_t Pixel(int x, int y) { return platform::machine().Pixel(x, y); }

  // The text of row `row` (1-based) of the text screen.
  static std::string TextRow(int row) {
    std::string s;
    for (int c = 0; c < platform::kTextCols; ++c) s.push_back(static_cast<char>(platform::machine().Text(row - 1, c).ch));
    return s;
  }

  testsupport::ScratchDir scratch_;
  fs::path base_, own_, play_, oldDir_;
};

// The two selection lists: a solid font, the suite's configuration, and empty puzzle files.
class SelectionListTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    font_ = SolidFont();
    config_ = LoadedConfig();
  }

  void Touch(const std::vector<std::string>& names) {
    for (const std::string& n : names) WriteFile(n, "x");
  }

  shell::FontArray font_;
  shell::ShellConfig config_;
};

}  // namespace shell_test
