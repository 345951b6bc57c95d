#pragma once
// The service's command line and its key, a deployment setting: a file
// only its owner can read, or an environment variable; never built in.
#include <optional>
#include <string>
#include <vector>

#include "scores/service.h"

namespace tw::scores {

// The shortest key the service takes.
inline constexpr std::size_t kMinKeyChars = 32;

struct ParsedConfig {
  ServiceConfig config;
  std::string keyFile;
  std::string error;  // empty when the line was understood
  bool help = false;
};

// Reads the command line; the environment gives what it leaves out
// (TENWEEKS_SCORES_DATABASE, TENWEEKS_SCORES_KEY_FILE, TENWEEKS_SCORES_KEY).
ParsedConfig parseConfig(const std::vector<std::string>& args);
// Loads the key from `path`: a regular file that no one but its owner can
// read or write, holding at least 32 characters (trailing white space is
// not part of the key). Nothing, and `error` set, otherwise; the error
// never quotes the key.
std::optional<std::string> loadKeyFile(const std::string& path, std::string& error);

const char* scoresUsage();

}  // namespace tw::scores
