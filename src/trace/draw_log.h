#pragma once
// A campaign's random draws written down and read back: one line per draw,
// "U <a> <b> <value>" for a uniform real in [a, b) and "P <n> <index>" for a
// pick of one of n entries.
#include <cstdio>
#include <stdexcept>
#include <string>

#include "sim/core/random.h"

namespace tw::trace {

// Writes every draw of the source it wraps.
class RecordingRandom final : public Random {
 public:
  RecordingRandom(Random& source, std::FILE* out) : source_(source), out_(out) {}
  double uniform(double a, double b) override;
  int pick(int n) override;

 private:
  Random& source_;
  std::FILE* out_;
};

// A replay that does not match its file.
class ReplayMismatch : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Takes every draw from a draw file, refusing (ReplayMismatch) a line of
// another kind, range or list length, a malformed line, a value outside its
// range and a file that ends too soon.
class ReplayRandom final : public Random {
 public:
  ReplayRandom(std::FILE* in, std::string name) : in_(in), name_(std::move(name)) {}
  double uniform(double a, double b) override;
  int pick(int n) override;

 private:
  std::string nextLine();
  [[noreturn]] void refuse(const std::string& held, const std::string& asked,
                           const std::string& why = "") const;

  std::FILE* in_;
  std::string name_;
  long line_ = 0;
};

// The text of a number that reads back to the same double.
std::string exactNumber(double value);

}  // namespace tw::trace
