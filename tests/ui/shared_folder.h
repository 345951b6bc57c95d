#pragma once
// A data folder that several games of one test share, removed afterwards,
// and the options of a headless game on it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "app/headless_game.h"

namespace tw::test {

struct SharedFolder {
  SharedFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tenweeks-shared-XXXXXX").string();
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~SharedFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  SharedFolder(const SharedFolder&) = delete;
  SharedFolder& operator=(const SharedFolder&) = delete;

  // Every file of the folder with its bytes.
  std::map<std::string, std::string> contents() const {
    std::map<std::string, std::string> all;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      all[entry.path().filename().string()] = bytes.str();
    }
    return all;
  }

  std::string path;
};

inline HeadlessGameOptions onFolder(const std::string& dir, std::uint64_t seed) {
  HeadlessGameOptions o;
  o.dataDir = dir;
  o.seed = seed;
  return o;
}

}  // namespace tw::test
