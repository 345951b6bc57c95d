// Where the game keeps its files: SDL's per-user preference path, with an
// empty or relative XDG_DATA_HOME counted as unset (SDL would otherwise put
// the files at "/tenweeks/" or relative to wherever the game was started).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/paths.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// The environment belongs to the whole process, so the fixture changes it for one test and puts it
// back, or later tests would see its HOME.
class StorageDir : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running side by side out of each other's folder.
    home_ = fs::temp_directory_path() / ("tenweeks-home-" + std::to_string(::getpid()));
    fs::create_directories(home_);
    // Both values are saved before setenv replaces HOME; saved afterwards, TearDown would restore
    // the temporary path.
    saveEnv("HOME", savedHome_);
    saveEnv("XDG_DATA_HOME", savedXdg_);
    setenv("HOME", home_.c_str(), 1);
  }
  void TearDown() override {
    restoreEnv("HOME", savedHome_);
    restoreEnv("XDG_DATA_HOME", savedXdg_);
    fs::remove_all(home_);
  }
  static void saveEnv(const char* name, std::optional<std::string>& into) {
    // Copies the text, because a later setenv may invalidate getenv's pointer. An unset variable
    // leaves the optional empty, which differs from one set to "".
    if (const char* v = std::getenv(name)) into = v;
  }
  static void restoreEnv(const char* name, const std::optional<std::string>& from) {
    if (from)
      setenv(name, from->c_str(), 1);
    else
      unsetenv(name);
  }
  fs::path home_;
  std::optional<std::string> savedHome_, savedXdg_;
};

TEST_F(StorageDir, AnEmptyOrRelativeXdgDataHomeCountsAsUnset) {
  const std::string expected = (home_ / ".local/share/tenweeks/tenweeks/").string();
  for (const char* value : {"", "relative/dir"}) {
    setenv("XDG_DATA_HOME", value, 1);
    EXPECT_EQ(defaultStorageDir(), expected) << "XDG_DATA_HOME=\"" << value << "\"";
    EXPECT_TRUE(fs::is_directory(expected));
  }
}

TEST_F(StorageDir, AnAbsoluteXdgDataHomeIsUsed) {
  const fs::path xdg = home_ / "xdg";
  setenv("XDG_DATA_HOME", xdg.c_str(), 1);
  EXPECT_EQ(defaultStorageDir(), (xdg / "tenweeks/tenweeks/").string());
}

// The override comes back with a slash added, though nothing need exist there. findFontsDir gets a
// folder without fonts and must fall back to one that has them.
TEST(AssetsDir, AnOverrideWinsAndTheBuildTreeHoldsTheFonts) {
  EXPECT_EQ(findAssetsDir("/some/where"), "/some/where/");
  const std::string fonts = findFontsDir("/nowhere");
  EXPECT_TRUE(fs::exists(fonts + "Lato-Regular.ttf")) << fonts;
  EXPECT_TRUE(fs::exists(fonts + "LeagueSpartan-Bold.otf")) << fonts;
}

}  // namespace
}  // namespace tw
