/*
 * Builds a headless App from the test's options and replays script text on it. Construction stops
 * at the first failure and keeps the reason in error_; run() then returns 1. The storage folder
 * outlives the App and is deleted only if it was made here.
 */
#include "app/headless_game.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tw {

HeadlessGame::HeadlessGame(HeadlessGameOptions options) : options_(std::move(options)) {
  dataDir_ = options_.dataDir;
  if (dataDir_.empty()) {
    std::error_code ec;
    std::string pattern =
        (std::filesystem::temp_directory_path(ec) / "tenweeks-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real name; on failure ownsDir_
    // stays false and nothing is removed later.
    if (mkdtemp(pattern.data())) {
      dataDir_ = pattern;
      ownsDir_ = true;
    }
  }
  AppOptions o;
  o.headless = true;
  o.seed = options_.seed;
  o.dataDir = dataDir_;
  o.width = options_.width;
  o.height = options_.height;
  o.describeDir = options_.describeDir;
  o.onlyShotFrames = options_.onlyShotFrames;
  o.language = options_.language;
  o.scoresUrl = options_.scoresUrl;
  o.playerName = options_.playerName;
  o.reconnectSeconds = options_.reconnectSeconds;
  std::unique_ptr<trace::CampaignTrace> campaignTrace;
  if (!options_.drawsFile.empty() || !options_.jsonFile.empty()) {
    campaignTrace = trace::CampaignTrace::open(options_.drawsFile, options_.jsonFile, error_);
    if (!campaignTrace) return;
  }
  app_ = std::make_unique<App>(o, std::move(campaignTrace));
  if (!app_->ok()) {
    error_ = app_->error();
    return;
  }
  // Both come before start(), which enters the first screen.
  if (options_.factory) app_->setScreenFactory(options_.factory);
  if (options_.prepare) options_.prepare(app_->context());
  app_->start(options_.start);
}

HeadlessGame::~HeadlessGame() {
  // Left to member destruction, the App would go only after its folder was deleted.
  app_.reset();
  if (ownsDir_) {
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }
}

int HeadlessGame::run(std::string_view script) {
  // A failed trace leaves app_ null, but a failed App is kept, hence both tests.
  if (!app_ || !app_->ok()) return 1;
  const ParsedScript parsed = parseScript(script);
  if (!parsed.ok()) {
    error_ = "line " + std::to_string(parsed.errorLine) + ": " + parsed.error;
    return 2;
  }
  const std::string shots = options_.shotsDir.empty() ? dataDir_ : options_.shotsDir;
  const int status = app_->runScript(parsed.events, shots);
  error_ = app_->scriptError();
  return status;
}

}  // namespace tw
