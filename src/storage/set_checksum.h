#pragma once
// The checksum that seals a saved set: a keyed hash (SipHash-2-4) over the
// bytes of all six files, each preceded by its length, under a key built
// into the game. It finds damage and casual edits; it keeps no secret, as
// anyone with the game has the key.
//
// The main file carries it after the set's stamp, on the stamp's line and
// as the file's last bytes: "savstempel=<stamp> <16 hex digits>\n". The
// hash covers the main file without those last " <16 hex digits>", so
// every other byte of the set is under it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "storage/save_keys.h"

namespace tw {

using SetFileTexts = std::array<std::string_view, kSavedFileCount>;

std::uint64_t setChecksum(const SetFileTexts& files);

// Adds the checksum to the main file of a set whose files are all written.
void sealSavedSet(std::array<std::string, kSavedFileCount>& texts);

enum class SealState {
  Unsealed,  // written before sets were sealed: no checksum at all
  Intact,    // the checksum matches every byte
  Broken,    // a checksum that does not match, or cannot be read
};
// What the main file's seal says of the set: `files` in writing order, the
// main file first and a missing file empty.
SealState sealStateOf(const SetFileTexts& files);

// Whether the stamp's value in the main file carries a checksum after it
// ("<stamp> <checksum>"), and the stamp's own digits.
bool stampValueIsSealed(std::string_view value);
std::string_view stampDigitsOf(std::string_view value);

}  // namespace tw
