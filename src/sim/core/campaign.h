#pragma once
// The whole campaign as one plain value. Tables keep the game's own names
// and are indexed exactly as the game indexes them: arrays are sized to the
// largest index plus one and the unused low indices stay 0 (party 0 is the
// abstainers, weeks run 1..10 with column 11 after the last week, slots run
// 1..55).
#include <cstdint>

#include "sim/core/agenda_types.h"

namespace tw {

inline constexpr int kParties = 3;
inline constexpr int kWeeks = 10;
inline constexpr int kColumns = 12;  // week columns 1..11
inline constexpr int kSlots = 55;
inline constexpr int kFocuses = 20;
inline constexpr int kManagers = 16;

inline constexpr int kNotPlanned = -1;
inline constexpr int kManagersChoice = 99;

// Outcome flags of a slot.
inline constexpr int kFlagUnresolved = -1;
inline constexpr int kFlagNoFunds = 0;
inline constexpr int kFlagSuccess = 1;
inline constexpr int kFlagFailed = 2;
inline constexpr int kFlagCaught = 3;

inline constexpr double kLeaderCap = 912;
inline constexpr double kEliteCap = 902;
inline constexpr double kCadreCap = 892;

using ActionTable = double[4][3];  // [level 1..3][cost, voter base, reputation]

struct Campaign {
  // Electorate [segment 0..3][week column 1..11]. Segment 0 is a party's
  // cadre members (always 0 for the abstainers).
  double voter0[4][kColumns]{};
  double voterA[4][kColumns]{};
  double voterB[4][kColumns]{};
  double voterC[4][kColumns]{};

  // Party resources [party 0..3][week column 1..11].
  double fund[4][kColumns]{};
  double rep[4][kColumns]{};
  // Qualities per mille [party 1..3], kept in place rather than per week.
  double leader[4]{};
  double elite[4]{};
  double cadre[4]{};

  // Starting table [row 0..3][seg 0..3, funds, leader, elite, cadre, rep].
  double init[4][9]{};
  double voterlimit = 0;

  // Selections and progress.
  int cw = 0;
  int selparty = 0;
  int selfocus[4]{};
  int selmanager[4]{};
  double mytotalvote = 0;
  int showm = 0;

  // Agenda [party 1..3][slot 1..55].
  int agenda[4][kSlots + 1]{};
  int flagenda[4][kSlots + 1]{};
  int lv[4][kSlots + 1]{};
  int targetparty[4][kSlots + 1]{};

  // Repetition counters [party 1..3][column 0..3].
  int countad[4][4]{};
  int countman[4][4]{};
  int countfund[4][4]{};
  int countdebat[4][4]{};  // [party][opponent party]

  // World modifiers [week 1..10], [media type 0..3][week 1..10].
  double bencana[kWeeks + 1]{};
  double gadget[kWeeks + 1]{};
  double kpu[kWeeks + 1]{};
  double kpk[kWeeks + 1]{};
  double tutup[kWeeks + 1]{};
  double adadiskon[4][kWeeks + 1]{};
  double diskon[4][kWeeks + 1]{};

  // Calendar [week 1..10][first slot, slot count].
  int nourut[kWeeks + 1][2]{};

  // Party palette [0..14][r, g, b]: five shades per party, darkest last.
  std::uint8_t c_[15][3]{};

  // Reference tables.
  double mng[48][2]{};              // [row (party-1)*16 + k][in force, perk value]
  double focus[kFocuses + 1][4]{};  // [focus 1..20][segment 1..3]
  ActionTable ag00{}, ag01{}, ag02{}, ag03{}, ag04{}, ag05{}, ag06{}, ag07{}, ag08{}, ag09{},
      ag10{}, ag11{}, ag12{}, ag13{}, ag14{}, ag15{}, ag16{}, ag17{}, ag18{}, ag19{}, ag20{},
      ag21{};
  double texttype3[kCodes]{};  // planner price list per agenda code

  // Surveys [q 0..3][week 1..10] and statistics [week 1..10][segment 0..3].
  double survey1[4][kWeeks + 1]{};
  double survey2[4][kWeeks + 1]{};
  double survey3[4][kWeeks + 1]{};
  double stat[kWeeks + 1][4]{};
  int tcw = 0;  // week viewed in the report panels
  // Whole electorate of a week column as the data panel last added it up;
  // 0 for a week it never saw.
  double totalAll[kColumns]{};

  // Estimates [1 success, 2 not found out][slot 1..55] and the latest slot.
  double chance[3][kSlots + 1]{};
  int urrut = 0;

  // Planner selections per slot: category 1..5, position in category, code.
  int sel1[kSlots + 1]{};
  int sel2[kSlots + 1]{};
  int sel3[kSlots + 1]{};

  // Final tally.
  double voterAall = 0;
  double voterBall = 0;
  double voterCall = 0;
  int kondisi = 0;
  double abstainerPool = 0;  // abstainers of segments 1..3 before sharing
};

// The voter table of party index 0..3 (0 = abstainers).
inline double (&voters(Campaign& c, int party))[4][kColumns] {
  switch (party) {
    case 1:
      return c.voterA;
    case 2:
      return c.voterB;
    case 3:
      return c.voterC;
    default:
      return c.voter0;
  }
}
inline const double (&voters(const Campaign& c, int party))[4][kColumns] {
  return voters(const_cast<Campaign&>(c), party);
}

// The action table of agenda type 0..21.
const ActionTable& agTable(const Campaign& c, int type);
ActionTable& agTable(Campaign& c, int type);

// Manager multiplier in force for party 1..3 and perk k (0..15).
inline double managerMultiplier(const Campaign& c, int party, int k) {
  return c.mng[(party - 1) * kManagers + k][0];
}

// The two rivals of a party, in ascending party order.
inline void rivalsOf(int party, int& r1, int& r2) {
  r1 = party == 1 ? 2 : 1;
  r2 = party == 3 ? 2 : 3;
}

}  // namespace tw
