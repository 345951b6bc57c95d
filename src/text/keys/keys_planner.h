#pragma once
// Text keys of the agenda planner, the advisor and the tutorial.
#include "text/text_key.h"

namespace tw::key {

// ---- Agenda planner ----
// "> pilih <" / "> select <": a category picker with nothing chosen.
inline constexpr TextKey kPickCategory{0, 72};
// "<< pilih" / "<< select ": a type or level picker with nothing chosen.
inline constexpr TextKey kPickMore{0, 73};
inline constexpr TextKey kAgendaTitle{0, 15};
inline constexpr TextKey kResetLabel{0, 76};
inline constexpr TextKey kManagersChoiceLabel{0, 77};
// The description of agenda code k at k + 1.
constexpr TextKey levelDescription(int code) {
  return {2, code + 1};
}

// ---- Advisor ----
// The success-chance sentence: "<opening> [category] <unnoticed> <is> [n%]."
inline constexpr TextKey kChanceOpening{5, 1};
inline constexpr TextKey kChanceIs{5, 2};
inline constexpr TextKey kChanceUnnoticed{5, 3};
// "KAK" = "KOMISI ANTI KORUPSI", "LPP" = "LEMBAGA PEMANTAU PEMILIHAN".
inline constexpr TextKey kAccName{0, 68};
inline constexpr TextKey kAccShort{0, 69};
inline constexpr TextKey kEmiName{0, 70};
inline constexpr TextKey kEmiShort{0, 71};
// What agenda type t does, as the manager explains it.
constexpr TextKey typeExplanation(int type) {
  return {5, 4 + type};
}
// Tutorial page 0..25.
constexpr TextKey tutorialPage(int page) {
  return {4, page};
}
// The count screen's texts: verdicts 1..13 and the opening line 14.
constexpr TextKey countText(int entry) {
  return {6, entry};
}

}  // namespace tw::key
