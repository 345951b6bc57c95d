/*
 * Builds the texts shown when storage fails, by joining table entries for what failed and why with
 * the path concerned. saveFailedMessage() tells a refused campaign from a storage fault and leaves
 * the latter to storageMessage(), which gets its reason through reasonKey().
 */
#include "screens/storage_messages.h"

#include "text/text_keys.h"

namespace tw {

namespace {

// The switch has no default, so a compiler that checks enum switches can point out a new reason; a
// value without a case falls to the general text.
TextKey reasonKey(StorageReason reason) {
  switch (reason) {
    case StorageReason::NoSpace:
      return key::kReasonNoSpace;
    case StorageReason::ReadOnly:
      return key::kReasonReadOnly;
    case StorageReason::Permission:
      return key::kReasonPermission;
    case StorageReason::NotRegularFile:
      return key::kReasonNotRegularFile;
    case StorageReason::NoFolder:
      return key::kReasonNoFolder;
    case StorageReason::TooManyFiles:
      return key::kReasonTooManyFiles;
    case StorageReason::InputOutput:
      return key::kReasonInputOutput;
    case StorageReason::Other:
      break;
  }
  return key::kReasonOther;
}

}  // namespace

std::string storageMessage(const TextTable& text, TextKey what, const StorageFault& fault,
                           const std::string& dir) {
  // A number is added only for the unspecific reason, and only when it is not 0, since the other
  // reasons have a text of their own.
  std::string message = text.at(what) + " " + text.at(reasonKey(fault.reason));
  if (fault.reason == StorageReason::Other && fault.error != 0)
    message += " " + std::to_string(fault.error);
  // Without a file name the folder itself is named; if that is empty too, the brackets are left
  // out.
  const std::string path = fault.file.empty() ? dir : storagePath(dir, fault.file);
  if (!path.empty()) message += " (" + path + ")";
  return message;
}

std::string saveFailedMessage(const TextTable& text, const SaveOutcome& outcome,
                              const std::string& dir) {
  // A refused campaign carries no path or error number: its reason is a fixed text, and
  // outcome.fault is not read.
  const std::string why =
      outcome.kind == SaveOutcome::Kind::Refused
          ? text.at(key::kCampaignNotSaved) + " " + text.at(key::kReasonUnstorable)
          : storageMessage(text, key::kCampaignNotSaved, outcome.fault, dir);
  return why + ". " + text.at(key::kCampaignNotSavedHint);
}

}  // namespace tw
