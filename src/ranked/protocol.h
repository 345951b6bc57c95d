#pragma once
// The ranked steps as the service and the game exchange them, in JSON.
// Readers are strict: a missing field, a field of another type or a number
// out of the int range is refused with a reason, never guessed at.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "ranked/steps.h"

namespace tw::ranked {

using Json = nlohmann::json;

// The leaderboard the game's final tally goes to.
inline constexpr const char* kBoardId = "tenweeks.final_tally";
// A player's name: 1..24 characters, printable, stored as given.
inline constexpr std::size_t kMaxNameChars = 24;

const char* kindName(StepKind kind);

Json toJson(const SetupChoices& s);
Json toJson(const WeekPlan& plan);
Json toJson(const StepRecord& step);
Json targetsJson(const std::vector<int>& targets);

// Each returns nothing and sets `error` when the JSON does not fit.
std::optional<SetupChoices> setupFromJson(const Json& j, std::string& error);
std::optional<WeekPlan> planFromJson(const Json& j, std::string& error);
std::optional<std::vector<int>> targetsFromJson(const Json& j, std::string& error);
std::optional<StepRecord> stepFromJson(const Json& j, std::string& error);
// An int field of an object.
std::optional<int> intField(const Json& j, const char* name, std::string& error);

// Empty when `name` is a player's name we keep: valid UTF-8, 1..24
// characters, no control characters, at least one letter or digit; else
// the reason.
std::string checkPlayerName(const std::string& name);

// One leaderboard line.
struct BoardEntry {
  long long rank = 0;
  std::string name;
  long long score = 0;
  bool mine = false;  // the campaign asked about
};
struct BoardView {
  std::vector<BoardEntry> top;
  std::vector<BoardEntry> around;  // the asked-about entry and its neighbours
  long long rank = 0;              // the asked-about entry's rank; 0 when it has none
  long long entries = 0;           // how many entries the board holds
};
std::optional<BoardView> boardFromJson(const Json& j, std::string& error);

}  // namespace tw::ranked
