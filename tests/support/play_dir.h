// A play directory for running PLAYR-A in process on the headless machine: a temporary current
// directory for the puzzles and a program directory holding a CPU.EXE with this build's
// configuration block. Run() starts the program with a key script and returns how it ended.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "lib/gfx/gfx_state.h"
#include "support/temp_dir.h"
#include "platform/machine.h"
#include "playr-a/program_a.h"
#include "shell/context/config_block.h"
#include "shell/frame/program_frame.h"
#include "shell/stored/puzzle_file.h"
#include "shell/context/suite_keys.h"

namespace playra_test {

inline std::string FileKey() {
  std::array<std::string, 9> fields;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    fields[k] = std::string(shell::keys::kKeyFields[k].substr(0, shell::kKeyFieldLength));
  }
  return shell::keys::MakeFileKey(fields);
}

inline std::string TailFor(std::string_view typeCode) {
  return std::string(typeCode) + std::string(shell::keys::kLaunchToken);
}

class PlayDir {
 public:
  PlayDir() {
    root_ = scratch_.path();
    play_ = root_ / "play";
    bin_ = root_ / "bin";
    std::filesystem::create_directories(play_);
    std::filesystem::create_directories(bin_);
    // A main menu program file: filler, then the block as its last bytes.
    WriteFile(bin_ / "CPU.EXE", std::string(16000, '\x90') + shell::BuildConfigBlock());
    oldCwd_ = std::filesystem::current_path();
    std::filesystem::current_path(play_);
  }
  ~PlayDir() { std::filesystem::current_path(oldCwd_); }
  PlayDir(const PlayDir&) = delete;
  PlayDir& operator=(const PlayDir&) = delete;

  const std::filesystem::path& play() const { return play_; }
  const std::filesystem::path& bin() const { return bin_; }

  // A program file (.EXE) is written runnable, as a built program is.
  static void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    if (path.extension() == ".EXE") ::chmod(path.c_str(), 0755);
  }
  static std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // A puzzle file as the programs find it: scrambled with this build's FileKey.
  void WritePuzzle(const std::string& name, const std::string& record) {
    WriteFile(play_ / (name + ".PUZ"), record);
    ASSERT_TRUE(shell::ScrambleFileInPlace(name + ".PUZ", FileKey()));
  }
  void WriteSave(const std::string& name, const std::string& record) {
    WriteFile(play_ / (name + ".SAV"), record);
  }
  bool Exists(const std::string& file) const { return std::filesystem::exists(play_ / file); }

  // Any solving program, started with the tail.
  platform::ProgramEnd Run(const shell::PlayerProgram& program, std::string_view script,
                           const std::string& tail) {
    return Run(script, tail, program);
  }

  // Runs PLAYR-A unless another program is given.
  platform::ProgramEnd Run(std::string_view script, const std::string& tail = TailFor("03"),
                           const shell::PlayerProgram& program = playra::ProgramA()) {
    platform::machine().BootInProcess(script, tail, bin_.string());
    lib::GfxResetState();
    try {
      shell::PlayerStartup(program);
    } catch (const platform::ProgramEnd& end) {
      return end;
    }
  }

 private:
  testsupport::ScratchDir scratch_;
  std::filesystem::path root_, play_, bin_, oldCwd_;
};

}  // namespace playra_test
