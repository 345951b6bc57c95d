#pragma once
// The command line of the game.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tw {

struct AppOptions {
  std::string dataDir;                // --data DIR; empty = the per-user preference path
  std::optional<std::uint64_t> seed;  // --seed S; none = the clock
  std::string leaderboardId;          // --leaderboard ID; empty = the default
  std::string assetsDir;              // --assets DIR; empty = found beside the game
  bool headless = false;              // --headless
  std::string scriptPath;             // --script FILE
  std::string shotsDir = ".";         // --shots DIR
  std::string describeDir;            // --describe DIR: a description beside each shot
  bool onlyShotFrames = false;        // --only-shot-frames: a headless run draws its shots alone
  int width = 960, height = 640;      // --size WxH
  bool benchFrames = false;           // --bench-frames
  std::string drawsFile;              // --draws FILE: every draw of the campaign's source
  std::string jsonFile;               // --json FILE: the campaign as JSON lines
  std::string scoresUrl;              // --scores URL: the scores service of ranked play
  std::string playerName;             // --name NAME: the player's name on the leaderboard
  std::optional<int> language;        // --language id|en: the language code to start in
  bool pseudoLanguage = false;        // --language pseudo: the tests' longer pseudo-language
  // How long a ranked campaign keeps asking a service it lost before it
  // offers the unranked game (not on the command line; tests shorten it).
  int reconnectSeconds = 30;
};

struct ParsedOptions {
  AppOptions options;
  std::string error;  // empty when the line was understood
  bool help = false;
};

ParsedOptions parseOptions(const std::vector<std::string>& args);
const char* usageLine();
// The usage line and what each option does (--help).
const char* helpText();

}  // namespace tw
