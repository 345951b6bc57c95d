#pragma once
// The catalogue of agenda types: one row per type with every fact the planner, the rivals,
// the chance estimate and the screens ask of it. A new type needs its row here, its action
// table row (tables.cpp), its action (actions/) and its texts (po/).
//
// An agenda code is 3 x type + (level - 1); codes are stored in saved campaigns and draw
// logs, so a type keeps its number once it exists.
#include <array>
#include <cstddef>

namespace tw {

// The planner's categories, 1..5.
namespace category {
inline constexpr int kAdvertising = 1;
inline constexpr int kCampaign = 2;
inline constexpr int kStrategy = 3;
inline constexpr int kManagement = 4;
inline constexpr int kFunds = 5;
}  // namespace category
inline constexpr int kCategories = 5;

// The agenda types, 0..21, in planner order: each category's types follow one another.
namespace agenda {
inline constexpr int kPrintMedia = 0;
inline constexpr int kElectronicMedia = 1;
inline constexpr int kSocialMedia = 2;
inline constexpr int kOnlineMedia = 3;
inline constexpr int kDoorToDoor = 4;
inline constexpr int kClosedRoom = 5;
inline constexpr int kOpenSpace = 6;
inline constexpr int kSocial = 7;
inline constexpr int kCreative = 8;
inline constexpr int kDebate = 9;
inline constexpr int kFakeSurvey = 10;
inline constexpr int kBlackCampaign = 11;
inline constexpr int kUproarNews = 12;
inline constexpr int kHijackPartyElite = 13;
inline constexpr int kMoneyPolitics = 14;
inline constexpr int kRecruitCadres = 15;
inline constexpr int kRegeneration = 16;
inline constexpr int kRecruitElite = 17;
inline constexpr int kNationalConvention = 18;
inline constexpr int kTakeFromCadres = 19;
inline constexpr int kTakeFromCompanies = 20;
inline constexpr int kCorruption = 21;
}  // namespace agenda

struct AgendaType {
  int category;  // 1..5
  int levels;    // 3, or 2 for a type without a third level
  // Per level 1..3 (index 0..2): whether the slot's action goes at its target party.
  std::array<bool, 3> aimed;
  // Whether the action may fail, so the advisor estimates its chance of success.
  bool estimated;
  // Whether the action may be found out, so the estimate gives the chance of staying unnoticed.
  bool detectable;
};

namespace detail {
inline constexpr std::array<bool, 3> kNone{false, false, false};
inline constexpr std::array<bool, 3> kAll{true, true, true};
}  // namespace detail

// One row per type, by type number.
inline constexpr AgendaType kAgendaTypeRows[] = {
    /* print media        */ {category::kAdvertising, 3, detail::kNone, false, false},
    /* electronic media   */ {category::kAdvertising, 3, detail::kNone, false, false},
    /* social media       */ {category::kAdvertising, 3, detail::kNone, false, false},
    /* online media       */ {category::kAdvertising, 3, detail::kNone, false, false},
    /* door to door       */ {category::kCampaign, 3, detail::kNone, false, false},
    /* closed room        */ {category::kCampaign, 3, detail::kNone, false, false},
    /* open space         */ {category::kCampaign, 3, detail::kNone, false, false},
    /* social             */ {category::kCampaign, 3, detail::kNone, false, false},
    /* creative           */ {category::kCampaign, 3, detail::kNone, false, false},
    // the debate of level 2 takes on both rivals at once
    /* debate             */ {category::kCampaign, 3, {true, false, true}, true, false},
    /* fake survey        */ {category::kStrategy, 3, detail::kNone, true, true},
    /* black campaign     */ {category::kStrategy, 3, detail::kAll, true, true},
    /* uproar news        */ {category::kStrategy, 3, detail::kNone, true, true},
    /* hijack party elite */ {category::kStrategy, 2, detail::kAll, true, false},
    /* money politics     */ {category::kStrategy, 3, detail::kNone, true, true},
    /* recruit cadres     */ {category::kManagement, 3, detail::kNone, false, false},
    /* regeneration       */ {category::kManagement, 3, detail::kNone, false, false},
    /* recruit elite      */ {category::kManagement, 3, detail::kNone, false, false},
    /* national convention*/ {category::kManagement, 3, detail::kNone, false, false},
    /* take from cadres   */ {category::kFunds, 3, detail::kNone, false, false},
    /* take from companies*/ {category::kFunds, 3, detail::kNone, true, false},
    /* corruption         */ {category::kFunds, 3, detail::kNone, true, true},
};
inline constexpr int kAgendaTypes = static_cast<int>(std::size(kAgendaTypeRows));
inline constexpr int kCodes = 3 * kAgendaTypes;  // agenda codes 0..65

constexpr bool isAgendaType(int type) {
  return type >= 0 && type < kAgendaTypes;
}
constexpr bool isCategory(int category) {
  return category >= 1 && category <= kCategories;
}

// Agenda code helpers: code = 3 x type + (level - 1).
constexpr int codeType(int code) {
  return code / 3;
}
constexpr int codeLevel(int code) {
  return 1 + code % 3;
}
constexpr int makeCode(int type, int level) {
  return 3 * type + level - 1;
}

namespace detail {
// The types of the categories before `category`.
constexpr int typesBefore(int category) {
  int type = 0;
  while (type < kAgendaTypes && kAgendaTypeRows[type].category < category) ++type;
  return type;
}
}  // namespace detail
// The first type of category 1..5 (0 for any other), and how many types it holds.
constexpr int firstTypeOfCategory(int category) {
  return isCategory(category) ? detail::typesBefore(category) : 0;
}
constexpr int typesInCategory(int category) {
  return isCategory(category) ? detail::typesBefore(category + 1) - detail::typesBefore(category)
                              : 0;
}
// Levels of an agenda type: 2 for the party-elite hijack, else 3.
constexpr int levelsOfType(int type) {
  return isAgendaType(type) ? kAgendaTypeRows[type].levels : 0;
}
// The category of a type, and its place in the category from 1.
constexpr int categoryOfType(int type) {
  return isAgendaType(type) ? kAgendaTypeRows[type].category : 0;
}
namespace detail {
// Each type's place in its category, worked out once: the manager's-choice button asks at
// every slot it plans.
inline constexpr auto kPositions = [] {
  std::array<int, kAgendaTypes> positions{};
  for (int type = 0; type < kAgendaTypes; ++type)
    positions[type] = type - firstTypeOfCategory(kAgendaTypeRows[type].category) + 1;
  return positions;
}();
}  // namespace detail
constexpr int positionOfType(int type) {
  return isAgendaType(type) ? detail::kPositions[type] : 0;
}

// Whether a code names a type's level that exists (the hijack has no level 3).
constexpr bool isActionCode(int code) {
  return code >= 0 && code < kCodes && codeLevel(code) <= levelsOfType(codeType(code));
}
// The one code below kCodes that names no action.
inline constexpr int kNoCode = makeCode(agenda::kHijackPartyElite, 3);

// Whether a code's action goes at the slot's target: a black campaign, an elite hijack and
// the one-on-one debates.
constexpr bool isAimedCode(int code) {
  return isActionCode(code) && kAgendaTypeRows[codeType(code)].aimed[codeLevel(code) - 1];
}
// Whether the advisor estimates a code's chance of success, and also of staying unnoticed.
constexpr bool isEstimatedCode(int code) {
  return isActionCode(code) && kAgendaTypeRows[codeType(code)].estimated;
}
constexpr bool isDetectableCode(int code) {
  return isActionCode(code) && kAgendaTypeRows[codeType(code)].detectable;
}
// Planner category (1..5) and position within it (1..) of an agenda code; 0 for a code that
// names no action.
constexpr int categoryOfCode(int code) {
  return isActionCode(code) ? categoryOfType(codeType(code)) : 0;
}
constexpr int positionOfCode(int code) {
  return isActionCode(code) ? positionOfType(codeType(code)) : 0;
}

// Whether a code is one of type `type`'s.
constexpr bool isCodeOf(int code, int type) {
  return isActionCode(code) && codeType(code) == type;
}

}  // namespace tw
