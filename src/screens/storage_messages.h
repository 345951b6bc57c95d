#pragma once
// The messages that tell the player a file of the storage area could not be
// read or written, and why: "<what failed> <reason> (<path>)".
#include <string>

#include "storage/savegame.h"
#include "text/text_key.h"
#include "text/text_table.h"

namespace tw {

// "<what> <reason> (<the file's path>)", `what` naming what failed.
std::string storageMessage(const TextTable& text, TextKey what, const StorageFault& fault,
                           const std::string& dir);
// The workroom's back control could not save: why, and that the previous
// save is kept.
std::string saveFailedMessage(const TextTable& text, const SaveOutcome& outcome,
                              const std::string& dir);

}  // namespace tw
