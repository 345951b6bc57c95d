/*
 * Gives each test its own directory under the system's temporary path, with helpers that take bare
 * file names and resolve them through pathOf against dir.
 */
#pragma once
// A fresh, empty storage directory for one test, removed afterwards.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tw::test {

class StorageDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "tenweeks-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs the string's own buffer.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::filesystem::path pathOf(const std::string& name) const {
    return std::filesystem::path(dir) / name;
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(pathOf(name)); }
  // A missing file reads as an empty string, the same as an empty one.
  std::string slurp(const std::string& name) const {
    std::ifstream in(pathOf(name), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  void put(const std::string& name, const std::string& text) const {
    std::ofstream(pathOf(name), std::ios::binary) << text;
  }

  std::string dir;
};

}  // namespace tw::test
