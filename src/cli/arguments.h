#pragma once
// A command line read one option at a time, shared by the game, the
// simulator and the scores service: the option, the value after it, and
// whole numbers within a range. Each program keeps its own words for what
// it refuses; only "<option> needs a value" is common to all three.
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

namespace tw::cli {

// Whether an empty argument counts as an option's value.
enum class EmptyValue { taken, refused };

// `text` as a whole number within low..high, every character a digit of it.
template <class T>
bool readWhole(std::string_view text, T low, T high, T& out) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
    return false;
  out = value;
  return true;
}

class ArgumentReader {
 public:
  // Reads `args` (the program's name left out) and writes what it refuses
  // into `error`.
  ArgumentReader(std::vector<std::string> args, std::string& error,
                 EmptyValue empty = EmptyValue::taken);

  bool more() const { return next_ < args_.size(); }
  // Takes the next option; call only while more().
  const std::string& option();
  // Takes the argument after the option as its value; without one (or an
  // empty one, where those are refused) sets "<option> needs a value".
  bool value(std::string& out);
  // The value as a whole number within low..high; any other value sets
  // `complaint`.
  template <class T>
  bool whole(T low, T high, T& out, const std::string& complaint) {
    std::string text;
    if (!value(text)) return false;
    if (readWhole(text, low, high, out)) return true;
    error_ = complaint;
    return false;
  }

 private:
  std::vector<std::string> args_;
  std::string& error_;
  EmptyValue empty_;
  std::size_t next_ = 0;
};

}  // namespace tw::cli
