#pragma once
// Text keys of the messages about the storage area: a saved campaign that
// cannot be read, a save or a settings write that failed, and why.
#include "text/text_key.h"

namespace tw::key {

// What failed; a reason follows.
inline constexpr TextKey kSavedCampaignUnreadable{3, 9};
inline constexpr TextKey kCampaignNotSaved{3, 10};
inline constexpr TextKey kCampaignNotSavedHint{3, 11};  // after the reason: an earlier save is kept
inline constexpr TextKey kSettingsNotSaved{3, 12};

// The reasons, in the order of StorageReason.
inline constexpr TextKey kReasonNoSpace{3, 13};
inline constexpr TextKey kReasonReadOnly{3, 14};
inline constexpr TextKey kReasonPermission{3, 15};
inline constexpr TextKey kReasonNotRegularFile{3, 16};
inline constexpr TextKey kReasonNoFolder{3, 17};
inline constexpr TextKey kReasonTooManyFiles{3, 18};
inline constexpr TextKey kReasonInputOutput{3, 19};
inline constexpr TextKey kReasonOther{3, 20};  // followed by the system's error number
// A campaign holding a number the files cannot hold.
inline constexpr TextKey kReasonUnstorable{3, 21};
// On the title, while another game holds the data folder.
inline constexpr TextKey kFolderInUse{3, 22};

}  // namespace tw::key
