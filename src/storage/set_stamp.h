#pragma once
// The stamp that ties the five files of one save together: 64 random bits,
// drawn afresh for every save from a source of its own (never the
// campaign's, whose draws are the campaign's record), written into each of
// the five files. A set whose files carry different stamps was pieced
// together from different saves.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

// A fresh stamp from the system's entropy, unique across campaigns and
// storage areas for all practical purposes.
std::uint64_t freshSetStamp();

// A stamp is stored, like every number of ours, plus its key's offset,
// wrapping round at 2^64, as whole decimal digits.
std::string encodeStamp(std::uint64_t stamp, long long offset);
std::optional<std::uint64_t> decodeStamp(std::string_view text, long long offset);

}  // namespace tw
