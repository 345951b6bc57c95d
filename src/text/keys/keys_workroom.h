#pragma once
// Text keys of the workroom, its panels, the news and the week check.
#include "text/text_key.h"

namespace tw::key {

// The desk's five labels.
inline constexpr TextKey kDeskPartyInfo{0, 14};      // "INFO PARTAI" / "PARTY INFO"
inline constexpr TextKey kDeskAgenda{0, 15};         // "AGENDA"
inline constexpr TextKey kDeskSurveyResults{0, 16};  // "HASIL SURVEI" / "SURVEY RESULTS"
inline constexpr TextKey kDeskStatistics{0, 17};     // "STATISTIK" / "STATISTICS"
inline constexpr TextKey kDeskNews{0, 18};           // "BERITA" / "NEWS"

// The party info panel's rows.
inline constexpr TextKey kLeader{0, 10};         // "KETUA UMUM" / "LEADER"
inline constexpr TextKey kElite{0, 11};          // "ELIT" / "ELITE"
inline constexpr TextKey kCadre{0, 12};          // "KADER" / "CADRE"
inline constexpr TextKey kNumberOfCadre{0, 13};  // "JUMLAH KADER" / "NUMBER OF CADRE"
inline constexpr TextKey kFunds{0, 33};          // "DANA" / "FUND"
inline constexpr TextKey kReputation{0, 75};     // "REPUTASI" / "REPUTATION"

// The week check's warnings: a slot left empty, the same agenda twice.
inline constexpr TextKey kWarningSlotEmpty{3, 5};
inline constexpr TextKey kWarningSameAgenda{3, 6};

}  // namespace tw::key
