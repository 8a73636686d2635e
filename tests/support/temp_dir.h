// A fresh temporary directory per test, made the current directory for the test's time.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "playr-lib-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(old_);
    std::error_code ec;
    // Read-only files and directories must not stop the clean-up.
    for (auto& e : std::filesystem::recursive_directory_iterator(dir_, ec))
      if (!e.is_symlink()) chmod(e.path().c_str(), 0755);
    std::filesystem::remove_all(dir_, ec);
  }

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

  std::filesystem::path dir_, old_;
};
