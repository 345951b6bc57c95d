#pragma once
// Command line of the simulator.
#include <cstdint>
#include <optional>
#include <string>

namespace tw::simtool {

// How the player's party plans each week.
enum class Player { manager, random, lookahead };

struct Options {
  long campaigns = 1;
  std::uint64_t seed = 1;
  int party = 0;  // 0: drawn per campaign
  int focus = 0;
  int manager = 0;
  Player player = Player::manager;
  int plans = 48;  // the look ahead's candidate plans a week
  int forks = 16;  // and the futures each is played out in
  int jobs = 1;
  bool trace = false;
  bool explain = false;
  bool help = false;
  std::string drawsFile;
  std::string replayFile;
  std::string jsonFile;
};

// Parses argv; on a bad argument returns nothing and sets `error` to a
// one-line message.
std::optional<Options> parseOptions(int argc, const char* const* argv, std::string& error);

extern const char* const kUsage;
extern const char* const kHelp;

}  // namespace tw::simtool
