#pragma once
// Stored numbers. No number goes into a file in plain: each key has its own
// additive offset, added on writing and subtracted on reading. The sum is
// written as exact decimal text (the value's shortest round-trip digits plus
// the whole-number offset, added digit by digit), so every value reads back
// bit for bit, however many digits it carries.
#include <optional>
#include <string>
#include <string_view>

namespace tw {

// The text stored for `value` under a key with `offset`.
std::string encodeStored(double value, long long offset);

// The value stored as `text` under a key with `offset`, or nothing when the
// text is not a number. "nan" and "inf" are numbers here: the caller decides
// whether a non-finite value is acceptable.
std::optional<double> decodeStored(std::string_view text, long long offset);

}  // namespace tw
