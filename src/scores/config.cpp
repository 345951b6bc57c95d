/*
 * Turns the command line and the environment into a checked service configuration. parseConfig
 * takes the environment's values first, lets options overwrite them, then checks the host, the
 * connection string and the key in that order. Failures come back as text in the result's error,
 * and the first one ends the work, so a caller must look at error and help before using the
 * config. A key from a file and one from the environment are both trimmed and held to the same
 * minimum length.
 */
#include "scores/config.h"

#include <libpq-fe.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "cli/arguments.h"

namespace tw::scores {

namespace {

std::string fromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// What libpq finds wrong with a connection string; empty when it reads.
// libpq's message names the fault, never a value such as the password.
std::string conninfoProblem(const std::string& conninfo) {
  // An empty string is valid: libpq then takes its settings from its own environment variables and
  // defaults.
  if (conninfo.empty()) return {};
  char* message = nullptr;
  PQconninfoOption* options = PQconninfoParse(conninfo.c_str(), &message);
  std::string why;
  // libpq can leave the message null when it runs out of memory, so a fixed text keeps the failure
  // from looking like success.
  if (!options) why = message ? message : "it cannot be read";
  // Both calls accept null, so success and failure share this clean-up.
  PQconninfoFree(options);
  PQfreemem(message);
  while (!why.empty() && (why.back() == '\n' || why.back() == ' ')) why.pop_back();
  return why;
}

std::string withoutTrailingSpace(std::string s) {
  while (!s.empty() &&
         (s.back() == '\n' || s.back() == '\r' || s.back() == ' ' || s.back() == '\t'))
    s.pop_back();
  return s;
}

}  // namespace

const char* scoresUsage() {
  return "usage: tenweeks-scores [--host ADDR] [--port N] [--database CONNINFO] "
         "[--key-file FILE] [--threads N] [--access-log]\n"
         "  --host ADDR          the address to listen on (default 127.0.0.1)\n"
         "  --port N             the port (default 8470; 0 takes a free one)\n"
         "  --database CONNINFO  the PostgreSQL database, as libpq takes it\n"
         "                       (default: TENWEEKS_SCORES_DATABASE, else the PG* environment)\n"
         "  --key-file FILE      the service's key, readable by its owner only\n"
         "                       (default: TENWEEKS_SCORES_KEY_FILE, else TENWEEKS_SCORES_KEY)\n"
         "  --threads N          requests served at once (default 16)\n"
         "  --access-log         a line per request on standard error\n"
         "Every instance behind one database takes the same key. The service prints\n"
         "its address once it listens.\n";
}

ParsedConfig parseConfig(const std::vector<std::string>& args) {
  ParsedConfig r;
  ServiceConfig& c = r.config;
  // These are read before the options, so an option given on the line replaces its variable.
  c.database = fromEnvironment("TENWEEKS_SCORES_DATABASE");
  r.keyFile = fromEnvironment("TENWEEKS_SCORES_KEY_FILE");
  cli::ArgumentReader line(args, r.error);
  while (line.more()) {
    const std::string& a = line.option();
    if (a == "--host") {
      if (!line.value(c.host)) return r;
    } else if (a == "--port") {
      if (!line.whole(0, 65535, c.port, "--port needs a port number")) return r;
    } else if (a == "--database") {
      if (!line.value(c.database)) return r;
    } else if (a == "--key-file") {
      if (!line.value(r.keyFile)) return r;
    } else if (a == "--threads") {
      if (!line.whole(1, 256, c.threads, "--threads needs a number 1..256")) return r;
    } else if (a == "--access-log") {
      c.accessLog = true;
    } else if (a == "--help" || a == "-h") {
      r.help = true;
      // Returns before the checks below, so help can be asked for with no key set.
      return r;
    } else {
      r.error = "unknown option " + a;
      return r;
    }
  }
  if (c.host.empty()) {
    r.error = "--host needs an address to listen on";
    return r;
  }
  if (const std::string why = conninfoProblem(c.database); !why.empty()) {
    r.error = "the database's connection string does not read: " + why;
    return r;
  }
  if (!r.keyFile.empty()) {
    // A key file, named by option or by environment, takes precedence: when it fails to load, the
    // error stands and TENWEEKS_SCORES_KEY is not tried.
    auto key = loadKeyFile(r.keyFile, r.error);
    if (!key) return r;
    c.key = *key;
  } else {
    // Trimmed before it is measured, so 31 characters and a newline are refused as too short.
    c.key = withoutTrailingSpace(fromEnvironment("TENWEEKS_SCORES_KEY"));
    if (c.key.empty()) {
      r.error = "no key: give --key-file, TENWEEKS_SCORES_KEY_FILE or TENWEEKS_SCORES_KEY";
      return r;
    }
    if (c.key.size() < kMinKeyChars) {
      r.error = "TENWEEKS_SCORES_KEY is shorter than 32 characters";
      return r;
    }
  }
  return r;
}

std::optional<std::string> loadKeyFile(const std::string& path, std::string& error) {
  struct stat st {};
  // stat follows symbolic links, so a link to a regular file passes, while a directory or a pipe
  // does not.
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    error = "the key file " + path + " cannot be read";
    return std::nullopt;
  }
  // The mask covers the group's and others' bits, octal 077: mode 0600 leaves 0 and passes, mode
  // 0640 leaves 040 and is refused.
  if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    error = "the key file " + path + " must be readable by its owner only (chmod 600)";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  // Inserting an empty file's buffer puts no characters in and sets the stream's fail bit, so an
  // empty file is refused here, before the length check.
  if (!in || !(text << in.rdbuf())) {
    error = "the key file " + path + " cannot be read";
    return std::nullopt;
  }
  std::string key = withoutTrailingSpace(text.str());
  if (key.size() < kMinKeyChars) {
    error = "the key in " + path + " is shorter than 32 characters";
    return std::nullopt;
  }
  return key;
}

}  // namespace tw::scores
