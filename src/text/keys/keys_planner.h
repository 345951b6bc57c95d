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

// ---- What the planner tells about the week before it runs (our own texts) ----
namespace tw::key {
// The header: the week's cost and the funds left after it.
inline constexpr TextKey kWeekCost{10, 0};
inline constexpr TextKey kFundsLeft{10, 1};
// A price that costs nothing, and the mark of a price per cadre member.
inline constexpr TextKey kPriceFree{10, 2};
inline constexpr TextKey kPerCadre{10, 3};
// The advisor for a row the funds left above it do not cover, before the amount.
inline constexpr TextKey kRowUnpaid{10, 4};
// The marks on a row and in the type list.
inline constexpr TextKey kMarkNotThisWeek{10, 5};
inline constexpr TextKey kMarkTwice{10, 6};
inline constexpr TextKey kMarkDirty{10, 7};
inline constexpr TextKey kMarkUnpaid{10, 8};
// Why an action fails for certain this week.
inline constexpr TextKey kOpenSpaceForbidden{10, 9};
inline constexpr TextKey kLeaderDebatesUsedUp{10, 10};
// After the manager's choice: "Dirty rows in this plan: 3. Chance of being
// found out: 12% to 62% each, 80% that at least one is."
inline constexpr TextKey kDirtyRows{10, 11};
inline constexpr TextKey kFoundOutChance{10, 12};
inline constexpr TextKey kRangeTo{10, 13};
inline constexpr TextKey kEachRow{10, 14};
inline constexpr TextKey kAtLeastOne{10, 15};
// The chance sentence's word before the target party.
inline constexpr TextKey kChanceAgainst{10, 16};
// After the manager's choice, before the count of rows the funds do not cover.
inline constexpr TextKey kUnpaidRows{10, 20};
// Short party names 1..3 for the row's target.
constexpr TextKey partyShortName(int party) {
  return {10, 16 + party};
}
}  // namespace tw::key
