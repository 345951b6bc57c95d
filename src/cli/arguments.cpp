/*
 * Walks the argument list with one cursor, next_, which option() and value() each move past what
 * they take, so value() must follow the option() it belongs to.
 */
#include "cli/arguments.h"

#include <utility>

namespace tw::cli {

ArgumentReader::ArgumentReader(std::vector<std::string> args, std::string& error, EmptyValue empty)
    : args_(std::move(args)), error_(error), empty_(empty) {}

const std::string& ArgumentReader::option() {
  return args_[next_++];
}

bool ArgumentReader::value(std::string& out) {
  const std::string& option = args_[next_ - 1];
  if (!more() || (empty_ == EmptyValue::refused && args_[next_].empty())) {
    error_ = option + " needs a value";
    return false;
  }
  out = args_[next_++];
  return true;
}

}  // namespace tw::cli
