// Temporary directories for tests: ScratchDir, a fresh directory removed with everything in it
// when it goes, and TempDirTest, a fixture that makes one the current directory for the test's
// time. Every test that needs a directory of its own takes it from here.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace testsupport {

class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "playr-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~ScratchDir() {
    std::error_code ec;
    // Read-only files and directories must not stop the clean-up.
    ::chmod(path_.c_str(), 0755);
    for (auto& e : std::filesystem::recursive_directory_iterator(path_, ec)) {
      if (!e.is_symlink()) ::chmod(e.path().c_str(), 0755);
    }
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace testsupport

class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = scratch_.path();
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  void TearDown() override { std::filesystem::current_path(old_); }

  static void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  static std::string Read(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void MakeReadOnly(const std::string& name) { chmod(name.c_str(), 0444); }
  static bool Exists(const std::string& name) {
    struct stat st;
    return lstat(name.c_str(), &st) == 0;
  }
  // Entries of the directory, hidden ones included (a stray temporary file shows here).
  std::size_t EntryCount() const {
    std::size_t n = 0;
    for (auto& e : std::filesystem::directory_iterator(dir_)) {
      (void)e;
      ++n;
    }
    return n;
  }

  testsupport::ScratchDir scratch_;
  std::filesystem::path dir_, old_;
};
