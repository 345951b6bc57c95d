#pragma once
// The game run headless inside a test: a script string in, the game's state
// out. Each game gets a fresh temporary storage folder unless told one.
//
//   HeadlessGame game;                      // splash first, seed 1
//   ASSERT_EQ(game.run("250 tap 480 400\n"), 0);
//   EXPECT_EQ(game.screen(), ScreenId::home);
//   EXPECT_EQ(game.context().settings.sound, 1);
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/app.h"

namespace tw {

struct HeadlessGameOptions {
  std::uint64_t seed = 1;
  std::string dataDir;          // empty: a fresh temporary folder, removed afterwards
  std::string shotsDir;         // empty: the storage folder
  std::string describeDir;      // a description beside each shot (--describe); empty: none
  bool onlyShotFrames = false;  // draw only the frames of shots and descriptions
  std::optional<int> language;  // the language to start in (--language); none: the settings'

  int width = 960, height = 640;
  ScreenId start = ScreenId::splash;
  // The campaign's record, as --draws and --json write it; empty: none.
  std::string drawsFile;
  std::string jsonFile;
  // Ranked play against the scores service at this address (--scores, --name).
  std::string scoresUrl;
  std::string playerName;
  int reconnectSeconds = 30;
  // Runs before the first screen is entered (set up a campaign, settings).
  std::function<void(GameContext&)> prepare;
  // Replaces the game's screens (tests of the platform itself).
  ScreenFactory factory;
};

class HeadlessGame {
 public:
  explicit HeadlessGame(HeadlessGameOptions options = {});
  ~HeadlessGame();

  // Replays a script, its frames counted from this call; the game carries on
  // from where an earlier run left it. Returns the exit status: 0, 1 when a
  // shot could not be written, 2 for a malformed script (error() says which
  // line). A record file that cannot be opened leaves the game unstarted:
  // every run returns 1, error() names the file and there is no app().
  int run(std::string_view script);
  const std::string& error() const { return error_; }

  App& app() { return *app_; }
  GameContext& context() { return app_->context(); }
  ScreenId screen() const { return app_->currentScreen(); }
  Campaign& campaign() { return app_->context().campaign; }
  Settings& settings() { return app_->context().settings; }
  const std::string& dataDir() const { return dataDir_; }

 private:
  HeadlessGameOptions options_;
  std::string dataDir_;
  bool ownsDir_ = false;
  std::unique_ptr<App> app_;
  std::string error_;
};

}  // namespace tw
