/*
 * Writes random draws as text lines and plays them back. RecordingRandom draws from its source
 * first and then logs the request with the result; ReplayRandom reads one line per request, checks
 * its kind, arguments and range, and returns the logged result. Both sides share exactNumber,
 * whose text reads back to the same double, so a replay can compare ranges with plain equality.
 * Replay moves only forward through the file, and a mismatch ends the draw with an exception.
 */
#include "trace/draw_log.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace tw::trace {

std::string exactNumber(double value) {
  char buffer[40];
  // The shortest of these forms that reads back exactly.
  for (int digits = 15; digits <= 17; ++digits) {
    // For 0.1 the 15-digit form "0.1" already matches. The sum 0.1 + 0.2 prints as "0.3" at 15 and
    // 16 digits and needs 17. A NaN never compares equal, so it keeps the 17-digit form.
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    if (std::strtod(buffer, nullptr) == value) break;
  }
  return buffer;
}

double RecordingRandom::uniform(double a, double b) {
  const double value = source_.uniform(a, b);
  std::fprintf(out_, "U %s %s %s\n", exactNumber(a).c_str(), exactNumber(b).c_str(),
               exactNumber(value).c_str());
  return value;
}

int RecordingRandom::pick(int n) {
  const int index = source_.pick(n);
  std::fprintf(out_, "P %d %d\n", n, index);
  return index;
}

namespace {

std::string askedUniform(double a, double b) {
  return "U " + exactNumber(a) + " " + exactNumber(b);
}
std::string askedPick(int n) {
  return "P " + std::to_string(n);
}

// Reads a whole-line number; false when the text is not exactly one number.
bool readNumber(const char*& p, double& out) {
  while (*p == ' ') ++p;
  if (!*p) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtod(p, &end);
  if (end == p || errno == ERANGE || !std::isfinite(out)) return false;
  p = end;
  // The number must stop at a space or at the end of the text, so "0.5x" is refused.
  return *p == ' ' || *p == '\0';
}
bool readInt(const char*& p, long& out) {
  while (*p == ' ') ++p;
  char* end = nullptr;
  errno = 0;
  out = std::strtol(p, &end, 10);
  if (end == p || errno == ERANGE) return false;
  p = end;
  return *p == ' ' || *p == '\0';
}
bool atEnd(const char* p) {
  while (*p == ' ') ++p;
  return *p == '\0';
}

}  // namespace

std::string ReplayRandom::nextLine() {
  // No line of ours comes near this; reading stops there.
  constexpr std::size_t kLongestLine = 200;
  std::string line;
  int ch;
  while ((ch = std::fgetc(in_)) != EOF && ch != '\n') {
    if (line.size() == kLongestLine) {
      ++line_;
      throw ReplayMismatch(name_ + ":" + std::to_string(line_) + ": a line longer than " +
                           std::to_string(kLongestLine) + " characters");
    }
    line.push_back(static_cast<char>(ch));
  }
  // Empty text is kept for the end of the file; a last line without a newline still counts as a
  // line.
  if (ch == EOF && line.empty()) return {};
  ++line_;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line.empty() ? std::string(" ") : line;  // an empty line is malformed, not the end
}

void ReplayRandom::refuse(const std::string& held, const std::string& asked,
                          const std::string& why) const {
  // At the end of the file line_ is still the last line read, so one is added to name the missing
  // line: after 12 lines the message says 13.
  std::string message = name_ + ":" + std::to_string(line_ + (held.empty() ? 1 : 0)) + ": ";
  message += held.empty() ? std::string("the file ends") : "the file holds '" + held + "'";
  message += ", asked for " + asked;
  if (!why.empty()) message += " (" + why + ")";
  throw ReplayMismatch(message);
}

double ReplayRandom::uniform(double a, double b) {
  const std::string asked = askedUniform(a, b);
  const std::string line = nextLine();
  if (line.empty()) refuse(line, asked);
  const char* p = line.c_str();
  double fa = 0, fb = 0, value = 0;
  if (line.size() < 2 || line[0] != 'U' || line[1] != ' ') refuse(line, asked);
  ++p;
  if (!readNumber(p, fa) || !readNumber(p, fb) || !readNumber(p, value) || !atEnd(p))
    refuse(line, asked, "malformed line");
  if (fa != a || fb != b) refuse(line, asked, "another range");
  // The upper end is excluded: for 0 and 1 a value of 0 passes and 1 does not. Without a < b only
  // a itself is accepted.
  const bool inRange = a < b ? (value >= a && value < b) : value == a;
  if (!inRange) refuse(line, asked, "value outside its range");
  return value;
}

int ReplayRandom::pick(int n) {
  const std::string asked = askedPick(n);
  const std::string line = nextLine();
  if (line.empty()) refuse(line, asked);
  if (line.size() < 2 || line[0] != 'P' || line[1] != ' ') refuse(line, asked);
  const char* p = line.c_str() + 1;
  long fn = 0, index = 0;
  if (!readInt(p, fn) || !readInt(p, index) || !atEnd(p)) refuse(line, asked, "malformed line");
  if (fn != n) refuse(line, asked, "another list length");
  // A list of 6 allows 0 to 5. Staying below n also means the cast to int loses nothing.
  if (index < 0 || index >= n) refuse(line, asked, "index outside the list");
  return static_cast<int>(index);
}

}  // namespace tw::trace
