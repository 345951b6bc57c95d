// Every action at every level it has, run once by party 1 at the start of a
// campaign (leader 601, elite 531, cadre 461; 1,100,001 cadre members and
// 1,300,001 / 800,001 / 700,001 voters in segments 1..3) in a neutral world,
// with its draws scripted. Each row gives what a player would see change:
// the slot's outcome, the party's funds, the voters moved between the
// abstainers and the parties, the reputations and the qualities. The
// expected figures are worked out by hand from the actions' rules, not
// taken from a run.
#include <gtest/gtest.h>

#include <vector>

#include "actions_fixture.h"

namespace tw {
namespace {

using test::Ranges;

// One row of the table, and the whole specification of one run. The rows use designated
// initializers, which C++20 requires in declaration order, so a field that is moved here has to
// move in every row that names it; the type must also stay an aggregate, without a constructor. A
// field a row leaves out keeps its default, and for the change fields below that default is a real
// expectation: zero means the value must not move.
struct ActionCase {
  // Pushed as the trace message around the row's checks. All rows share one test body, so this
  // text is what tells the reader of a failure which row it belongs to.
  const char* what;
  // Packs the action's type and level into one number, which the test splits again with codeType
  // and codeLevel. Print media takes 0, 1 and 2 for its three levels. Hijack has two levels, 39
  // and 40, and money politics starts at 42, so 41 has no row. The rows are grouped by kind of
  // rule, not sorted by code: 42 to 44 stand before 39 and 40.
  int code;
  // Matters to the open space rows, which appear once in week 7 and once in week 3. Level 1 costs
  // 375e6 in week 7 and 575e6 in week 3, so the fine is 200e6, and levels 2 and 3 differ by the
  // same amount. The voters change sign as well, and the flag turns from success to failed.
  int week = 7;
  // Feeds the count factor, which differs by family: 2 earlier runs give 0.9 in advertising but 1
  // in fund raising. The national convention shows the factor and its cap. After 1 run, draws of
  // 13, 17 and 25 are multiplied by 1.2 into 15.6, 20.4 and 30; after 4 runs the factor would be
  // 1.8 but stops at 1.5, so 24, 33 and 40 become 36, 49.5 and 60.
  int runsBefore = 0;   // every repetition counter of party 1 before the run
  // Scales the limit of the escape roll. In fake survey 1 the success roll passes at 42.065 and
  // fails at 42.085, around a chance of 42.075. Times 0.75 that gives 31.55625, and the escape
  // rolls 31.54625 and 31.56625 lie 0.01 to either side of it: the lower one gets away, the higher
  // one is caught. A row that changes this value needs new escape rolls too.
  double leniency = 1;  // the week's monitor and commission
  // Values handed to the action in the order it asks for them, so their positions carry meaning.
  // In fake survey they are the chance's own draw, the success roll and the escape roll. In
  // corruption the roll for being caught comes before the success roll, which is why its caught
  // rows hold two draws and its other rows three. The take from cadres rows are empty because that
  // action draws nothing.
  std::vector<double> draws;
  // Needs one entry for each value in draws. The bounds are part of the rules under test: for the
  // field campaigns they narrow from -15..15 at level 1 to -5..5 at level 3, and for take from
  // companies they widen downwards, from -5..5 to -15..5. A scripted value would not reveal a
  // wrong bound by itself, so the bounds are compared separately.
  Ranges ranges;  // of the draws the action asks for, in order
  // The outcome expected in the slot after the run. A row that left this out would demand that the
  // action leave its slot unresolved.
  int flag = kFlagUnresolved;
  // Negative for a cost, positive for money raised. Some costs follow the size of the party: door
  // to door 2 costs 1,100,001,000, which is 1000 for each of the 1,100,001 cadre members, and
  // level 3 costs 2000 for each. Changing the starting membership therefore changes these figures
  // as well as the voters.
  double funds = 0;  // change of party 1's funds
  // Changes by party 0..3 (0 the abstainers) and segment 0..3.
  double voters[4][4] = {};
  // The first index is the party and the second the segment, with segment 0 holding the cadre
  // members. Recruit cadre 1 reads {{0, -52100}, {52100}}: 52,100 abstainers leave segment 1 and
  // become cadre members of party 1. Losses stop at what a party has. Uproar news 3, when caught,
  // takes exactly 1,300,001, 800,001 and 700,001 from party 1, which empties its three voter
  // segments.
  double rep[4] = {};
  // Index 0 stays zero in the rows, since the test compares no qualities for the abstainers. Which
  // quality moves can depend on the level: debates 1 and 2 shift elite, while debate 3 shifts
  // leader.
  double leader[4] = {};
  // Set apart from leader because some actions move the two in opposite directions or by different
  // amounts: hijack 1 gives 50 to leader and 30 to elite when it succeeds, and the same figures
  // with the sign reversed when it fails.
  double elite[4] = {};
  // A quality, not a head count; the number of cadre members is in segment 0 of voters. The two
  // can move in opposite directions: money politics 1 adds 400,000 members when it succeeds and
  // takes 25 off this quality, whereas recruit cadre 1 raises both, by 52,100 and by 5.
  double cadre[4] = {};
};

// clang-format off
const ActionCase kCases[] = {
    // Advertising: runs before of 0, 2 and 5 give count factors 0.7, 0.9 and 1.25.
    {.what = "print media 1", .code = 0, .draws = {4}, .ranges = {{-10, 10}}, .flag = kFlagSuccess,
     .funds = -75e6, .voters = {{0, -9992.5, -9992.5}, {0, 9992.5, 9992.5}}, .rep = {-3, 3}},
    {.what = "print media 2", .code = 1, .runsBefore = 2, .draws = {4}, .ranges = {{-10, 10}},
     .flag = kFlagSuccess, .funds = -225e6, .voters = {{0, -41112, -41112}, {0, 41112, 41112}},
     .rep = {-2, 2}},
    {.what = "print media 3", .code = 2, .runsBefore = 5, .draws = {4}, .ranges = {{-10, 10}},
     .flag = kFlagSuccess, .funds = -375e6,
     .voters = {{0, -121337.5, -121337.5}, {0, 121337.5, 121337.5}}, .rep = {-1, 1}},
    {.what = "electronic media 1", .code = 3, .draws = {-3}, .ranges = {{-5, 5}},
     .flag = kFlagSuccess, .funds = -150e6,
     .voters = {{0, -40478.34, -40478.34, -20239.17}, {0, 40478.34, 40478.34, 20239.17}},
     .rep = {-4, 4}},
    {.what = "electronic media 2", .code = 4, .runsBefore = 2, .draws = {-3}, .ranges = {{-5, 5}},
     .flag = kFlagSuccess, .funds = -600e6,
     .voters = {{0, -208174.32, -208174.32, -104087.16}, {0, 208174.32, 208174.32, 104087.16}},
     .rep = {-3, 3}},
    {.what = "electronic media 3", .code = 5, .runsBefore = 5, .draws = {-3}, .ranges = {{-5, 5}},
     .flag = kFlagSuccess, .funds = -1500e6, .voters = {{0, -469837.875, -469837.875, -234918.9375},
     {0, 469837.875, 469837.875, 234918.9375}}, .rep = {-2, 2}},
    {.what = "social media 1", .code = 6, .draws = {7}, .ranges = {{-5, 10}}, .flag = kFlagSuccess,
     .funds = -75e6, .voters = {{0, -25242, -8414, -8414}, {0, 25242, 8414, 8414}}, .rep = {-5, 5}},
    {.what = "social media 2", .code = 7, .runsBefore = 2, .draws = {7}, .ranges = {{-5, 10}},
     .flag = kFlagSuccess, .funds = -225e6,
     .voters = {{0, -113589, -37863, -37863}, {0, 113589, 37863, 37863}}, .rep = {-4, 4}},
    {.what = "social media 3", .code = 8, .runsBefore = 5, .draws = {7}, .ranges = {{-5, 10}},
     .flag = kFlagSuccess, .funds = -450e6,
     .voters = {{0, -338062.5, -112687.5, -112687.5}, {0, 338062.5, 112687.5, 112687.5}},
     .rep = {-3, 3}},
    {.what = "online media 1", .code = 9, .draws = {-6}, .ranges = {{-8, 8}}, .flag = kFlagSuccess,
     .funds = -75e6, .voters = {{0, -16485, -24727.5, -8242.5}, {0, 16485, 24727.5, 8242.5}},
     .rep = {-6, 6}},
    {.what = "online media 2", .code = 10, .runsBefore = 2, .draws = {-6}, .ranges = {{-8, 8}},
     .flag = kFlagSuccess, .funds = -225e6,
     .voters = {{0, -67824, -101736, -33912}, {0, 67824, 101736, 33912}}, .rep = {-5, 5}},
    {.what = "online media 3", .code = 11, .runsBefore = 5, .draws = {-6}, .ranges = {{-8, 8}},
     .flag = kFlagSuccess, .funds = -750e6,
     .voters = {{0, -235500, -353250, -117750}, {0, 235500, 353250, 117750}}, .rep = {-4, 4}},
    // Field campaigns in week 7, when open space is allowed; r(l) is the draw / 100.
    {.what = "door to door 1", .code = 12, .draws = {6}, .ranges = {{-15, 15}},
     .flag = kFlagSuccess, .voters = {{0, -573.100521, -573.100521, -1146.201042},
     {0, 573.100521, 573.100521, 1146.201042}}, .rep = {-7, 7}},
    {.what = "door to door 2", .code = 13, .draws = {-4}, .ranges = {{-10, 10}},
     .flag = kFlagSuccess, .funds = -1100001000,
     .voters = {{0, -13893.01263, -13893.01263, -27786.02526},
     {0, 13893.01263, 13893.01263, 27786.02526}}, .rep = {-7, 7}},
    {.what = "door to door 3", .code = 14, .draws = {3}, .ranges = {{-5, 5}}, .flag = kFlagSuccess,
     .funds = -2200002000, .voters = {{0, -108020.0982, -108020.0982, -216040.1964},
     {0, 108020.0982, 108020.0982, 216040.1964}}, .rep = {-7, 7}},
    {.what = "closed room 1", .code = 15, .draws = {6}, .ranges = {{-15, 15}}, .flag = kFlagSuccess,
     .funds = -75e6, .voters = {{0, 0, -14791.32, -29582.64}, {0, 0, 14791.32, 29582.64}},
     .rep = {-3, 3}},
    {.what = "closed room 2", .code = 16, .draws = {-4}, .ranges = {{-10, 10}},
     .flag = kFlagSuccess, .funds = -300e6,
     .voters = {{0, 0, -35956.57, -71913.14}, {0, 0, 35956.57, 71913.14}}, .rep = {-1, 1}},
    {.what = "closed room 3", .code = 17, .draws = {3}, .ranges = {{-5, 5}}, .flag = kFlagSuccess,
     .funds = -525e6, .voters = {{0, 0, -67913.13, -135826.26}, {0, 0, 67913.13, 135826.26}},
     .rep = {3, -3}},
    {.what = "open space 1", .code = 18, .draws = {6}, .ranges = {{-15, 15}}, .flag = kFlagSuccess,
     .funds = -375e6, .voters = {{0, -196068.05865, -130712.0391, -65356.01955},
     {0, 196068.05865, 130712.0391, 65356.01955}}, .rep = {5, -5}},
    {.what = "open space 2", .code = 19, .draws = {-4}, .ranges = {{-10, 10}}, .flag = kFlagSuccess,
     .funds = -1125e6, .voters = {{0, -378204.02595, -252136.0173, -126068.00865},
     {0, 378204.02595, 252136.0173, 126068.00865}}, .rep = {-3, 3}},
    {.what = "open space 3", .code = 20, .draws = {3}, .ranges = {{-5, 5}}, .flag = kFlagSuccess,
     .funds = -2250e6, .voters = {{0, -654407.9019, -436271.9346, -218135.9673},
     {0, 654407.9019, 436271.9346, 218135.9673}}, .rep = {-6, 6}},
    {.what = "social 1", .code = 21, .draws = {6}, .ranges = {{-15, 15}}, .flag = kFlagSuccess,
     .funds = -150e6,
     .voters = {{0, -21420.01, -42840.02, -21420.01}, {0, 21420.01, 42840.02, 21420.01}},
     .rep = {-3, 3}},
    {.what = "social 2", .code = 22, .draws = {-4}, .ranges = {{-10, 10}}, .flag = kFlagSuccess,
     .funds = -450e6,
     .voters = {{0, -51470.02, -102940.04, -51470.02}, {0, 51470.02, 102940.04, 51470.02}},
     .rep = {-5, 5}},
    {.what = "social 3", .code = 23, .draws = {3}, .ranges = {{-5, 5}}, .flag = kFlagSuccess,
     .funds = -975e6,
     .voters = {{0, -153200.05, -306400.1, -153200.05}, {0, 153200.05, 306400.1, 153200.05}},
     .rep = {-7, 7}},
    {.what = "creative 1", .code = 24, .draws = {6}, .ranges = {{-15, 15}}, .flag = kFlagSuccess,
     .funds = -150e6, .voters = {{0, -82740, -124110, -41370}, {0, 82740, 124110, 41370}},
     .rep = {-2, 2}},
    {.what = "creative 2", .code = 25, .draws = {-4}, .ranges = {{-10, 10}}, .flag = kFlagSuccess,
     .funds = -300e6, .voters = {{0, -147300, -220950, -73650}, {0, 147300, 220950, 73650}},
     .rep = {-3, 3}},
    {.what = "creative 3", .code = 26, .draws = {3}, .ranges = {{-5, 5}}, .flag = kFlagSuccess,
     .funds = -750e6, .voters = {{0, -448800, -673200, -224400}, {0, 448800, 673200, 224400}},
     .rep = {-4, 4}},
    // Open space in week 3, still banned: the fine, the reversed membership term, the penalty.
    {.what = "open space 1, still banned", .code = 18, .week = 3, .draws = {6},
     .ranges = {{-15, 15}}, .flag = kFlagFailed, .funds = -575e6,
     .voters = {{0, 298932.39135, 199288.2609, 99644.13045},
     {0, -298932.39135, -199288.2609, -99644.13045}}, .rep = {5, -5}},
    {.what = "open space 2, still banned", .code = 19, .week = 3, .draws = {-4},
     .ranges = {{-10, 10}}, .flag = kFlagFailed, .funds = -1325e6,
     .voters = {{0, 611796.87405, 407864.5827, 203932.29135},
     {0, -611796.87405, -407864.5827, -203932.29135}}, .rep = {21, -21}},
    {.what = "open space 3, still banned", .code = 20, .week = 3, .draws = {3}, .ranges = {{-5, 5}},
     .flag = kFlagFailed, .funds = -2450e6, .voters = {{0, 830593.4481, 553728.9654, 276864.4827},
     {0, -830593.4481, -553728.9654, -276864.4827}}, .rep = {27, -27}},
    // Debate against party 2 (level 2: both rivals), won by the smallest margin; a tie after
    // the draws is a loss.
    {.what = "debate 1, won", .code = 27, .draws = {110.01, 0},
     .ranges = {{-250, 250}, {-250, 250}}, .flag = kFlagSuccess,
     .voters = {{}, {0, 54100, 108200, 162300}, {0, -54100, -108200, -162300}}, .rep = {0, 4, -4},
     .elite = {0, 10, -10}},
    {.what = "debate 1, lost", .code = 27, .draws = {110, 0}, .ranges = {{-250, 250}, {-250, 250}},
     .flag = kFlagFailed, .voters = {{}, {0, -54100, -108200, -162300}, {0, 54100, 108200, 162300}},
     .rep = {0, -4, 4}, .elite = {0, -10, 10}},
    {.what = "debate 2, won", .code = 28, .draws = {190, 0, -30.01},
     .ranges = {{-200, 200}, {-200, 200}, {-200, 200}}, .flag = kFlagSuccess, .voters = {{},
     {0, 124200, 248400, 372600}, {0, -62100, -124200, -186300}, {0, -62100, -124200, -186300}},
     .rep = {0, 7, -7, -7}, .elite = {0, 20, -20, -20}},
    {.what = "debate 2, lost", .code = 28, .draws = {190, 0, -30},
     .ranges = {{-200, 200}, {-200, 200}, {-200, 200}}, .flag = kFlagFailed, .voters = {{},
     {0, -124200, -248400, -372600}, {0, 62100, 124200, 186300}, {0, 62100, 124200, 186300}},
     .rep = {0, -7, 7, 7}, .elite = {0, -20, 20, 20}},
    {.what = "debate 3, won", .code = 29, .draws = {120.01, 0},
     .ranges = {{-200, 200}, {-200, 200}}, .flag = kFlagSuccess,
     .voters = {{}, {0, 198720, 397440, 596160}, {0, -198720, -397440, -596160}},
     .rep = {0, 10, -10}, .leader = {0, 20, -20}},
    {.what = "debate 3, lost", .code = 29, .draws = {120, 0}, .ranges = {{-200, 200}, {-200, 200}},
     .flag = kFlagFailed,
     .voters = {{}, {0, -198720, -397440, -596160}, {0, 198720, 397440, 596160}},
     .rep = {0, -10, 10}, .leader = {0, -20, 20}},
    // Dirty strategies against party 2 with the monitor's leniency at 0.75: the chance's own
    // draw if it has one, the success roll, then the escape roll, each a hair from its limit.
    {.what = "fake survey 1, succeeds", .code = 30, .leniency = 0.75,
     .draws = {3, 42.065, 31.54625}, .ranges = {{-15, 15}, {0, 100}, {0, 100}},
     .flag = kFlagSuccess, .funds = -150e6,
     .voters = {{0, -42075, -84150, -84150}, {0, 42075, 84150, 84150}}, .rep = {0, 8}},
    {.what = "fake survey 1, caught", .code = 30, .leniency = 0.75, .draws = {3, 42.065, 31.56625},
     .ranges = {{-15, 15}, {0, 100}, {0, 100}}, .flag = kFlagCaught, .funds = -150e6,
     .voters = {{0, 100000, 200000, 200000}, {0, -100000, -200000, -200000}}, .rep = {32, -16}},
    {.what = "fake survey 1, fails", .code = 30, .leniency = 0.75, .draws = {3, 42.085, 31.54625},
     .ranges = {{-15, 15}, {0, 100}, {0, 100}}, .flag = kFlagFailed, .funds = -150e6},
    {.what = "fake survey 2, succeeds", .code = 31, .leniency = 0.75, .draws = {-2, 51.09, 38.315},
     .ranges = {{-10, 10}, {0, 100}, {0, 100}}, .flag = kFlagSuccess, .funds = -300e6,
     .voters = {{0, -51100, -102200, -102200}, {0, 51100, 102200, 102200}}, .rep = {0, 8}},
    {.what = "fake survey 2, caught", .code = 31, .leniency = 0.75, .draws = {-2, 51.09, 38.335},
     .ranges = {{-10, 10}, {0, 100}, {0, 100}}, .flag = kFlagCaught, .funds = -300e6,
     .voters = {{0, 100000, 200000, 200000}, {0, -100000, -200000, -200000}}, .rep = {32, -16}},
    {.what = "fake survey 2, fails", .code = 31, .leniency = 0.75, .draws = {-2, 51.11, 38.315},
     .ranges = {{-10, 10}, {0, 100}, {0, 100}}, .flag = kFlagFailed, .funds = -300e6},
    {.what = "fake survey 3, succeeds", .code = 32, .leniency = 0.75, .draws = {4, 85.64, 64.2275},
     .ranges = {{-5, 5}, {0, 100}, {0, 100}}, .flag = kFlagSuccess, .funds = -600e6,
     .voters = {{0, -171300, -342600, -342600}, {0, 171300, 342600, 342600}}, .rep = {0, 12}},
    {.what = "fake survey 3, caught", .code = 32, .leniency = 0.75, .draws = {4, 85.64, 64.2475},
     .ranges = {{-5, 5}, {0, 100}, {0, 100}}, .flag = kFlagCaught, .funds = -600e6,
     .voters = {{0, 200000, 400000, 400000}, {0, -200000, -400000, -400000}}, .rep = {48, -24}},
    {.what = "fake survey 3, fails", .code = 32, .leniency = 0.75, .draws = {4, 85.66, 64.2275},
     .ranges = {{-5, 5}, {0, 100}, {0, 100}}, .flag = kFlagFailed, .funds = -600e6},
    {.what = "black campaign 1, succeeds", .code = 33, .leniency = 0.75,
     .draws = {3, 36.815, 27.60875}, .ranges = {{-15, 15}, {0, 100}, {0, 100}},
     .flag = kFlagSuccess, .funds = -187.5e6,
     .voters = {{0, 200000, 300000, 200000}, {}, {0, -200000, -300000, -200000}},
     .rep = {0, 0, -15}},
    {.what = "black campaign 1, caught", .code = 33, .leniency = 0.75,
     .draws = {3, 36.815, 27.62875}, .ranges = {{-15, 15}, {0, 100}, {0, 100}}, .flag = kFlagCaught,
     .funds = -187.5e6, .voters = {{0, 120000, 180000, 120000}, {0, -240000, -360000, -240000},
     {0, 120000, 180000, 120000}}, .rep = {60, -30, 15}},
    {.what = "black campaign 1, fails", .code = 33, .leniency = 0.75,
     .draws = {3, 36.835, 27.60875}, .ranges = {{-15, 15}, {0, 100}, {0, 100}}, .flag = kFlagFailed,
     .funds = -187.5e6},
    {.what = "black campaign 2, succeeds", .code = 34, .leniency = 0.75,
     .draws = {-2, 22.4691, 16.849325}, .ranges = {{-10, 10}, {0, 100}, {0, 100}},
     .flag = kFlagSuccess, .funds = -375e6,
     .voters = {{0, 400000, 600000, 400000}, {}, {0, -400000, -600000, -400000}},
     .rep = {0, 0, -15}},
    {.what = "black campaign 2, caught", .code = 34, .leniency = 0.75,
     .draws = {-2, 22.4691, 16.869325}, .ranges = {{-10, 10}, {0, 100}, {0, 100}},
     .flag = kFlagCaught, .funds = -375e6, .voters = {{0, 240000, 360000, 240000},
     {0, -480000, -720000, -480000}, {0, 240000, 360000, 240000}}, .rep = {60, -30, 15}},
    {.what = "black campaign 2, fails", .code = 34, .leniency = 0.75,
     .draws = {-2, 22.4891, 16.849325}, .ranges = {{-10, 10}, {0, 100}, {0, 100}},
     .flag = kFlagFailed, .funds = -375e6},
    {.what = "black campaign 3, succeeds", .code = 35, .leniency = 0.75,
     .draws = {4, 28.057909, 21.040931}, .ranges = {{-5, 5}, {0, 100}, {0, 100}},
     .flag = kFlagSuccess, .funds = -750e6,
     .voters = {{0, 600000, 900000, 600000}, {}, {0, -600000, -900000, -600000}},
     .rep = {0, 0, -15}},
    {.what = "black campaign 3, caught", .code = 35, .leniency = 0.75,
     .draws = {4, 28.057909, 21.060931}, .ranges = {{-5, 5}, {0, 100}, {0, 100}},
     .flag = kFlagCaught, .funds = -750e6, .voters = {{0, 500000, 800001, 700001},
     {0, -1e6, -800001, -700001}, {0, 500000, 750000, 500000}}, .rep = {60, -30, 15}},
    {.what = "black campaign 3, fails", .code = 35, .leniency = 0.75,
     .draws = {4, 28.077909, 21.040931}, .ranges = {{-5, 5}, {0, 100}, {0, 100}},
     .flag = kFlagFailed, .funds = -750e6},
    {.what = "uproar news 1, succeeds", .code = 36, .leniency = 0.75,
     .draws = {18.349325, 13.759494}, .ranges = {{0, 100}, {0, 100}}, .flag = kFlagSuccess,
     .funds = -75e6,
     .voters = {{0, -55077.975, -36718.65, 18359.325}, {0, 55077.975, 36718.65, -18359.325}},
     .rep = {0, 6}},
    {.what = "uproar news 1, caught", .code = 36, .leniency = 0.75, .draws = {18.349325, 13.779494},
     .ranges = {{0, 100}, {0, 100}}, .flag = kFlagCaught, .funds = -75e6,
     .voters = {{0, 300000, 200000, 200000}, {0, -300000, -200000, -200000}}, .rep = {24, -12}},
    {.what = "uproar news 1, fails", .code = 36, .leniency = 0.75, .draws = {18.369325, 13.759494},
     .ranges = {{0, 100}, {0, 100}}, .flag = kFlagFailed, .funds = -75e6},
    {.what = "uproar news 2, succeeds", .code = 37, .leniency = 0.75, .draws = {24.4691, 18.349325},
     .ranges = {{0, 100}, {0, 100}}, .flag = kFlagSuccess, .funds = -150e6,
     .voters = {{0, -146874.6, -97916.4, 48958.2}, {0, 146874.6, 97916.4, -48958.2}},
     .rep = {0, 9}},
    {.what = "uproar news 2, caught", .code = 37, .leniency = 0.75, .draws = {24.4691, 18.369325},
     .ranges = {{0, 100}, {0, 100}}, .flag = kFlagCaught, .funds = -150e6,
     .voters = {{0, 600000, 400000, 400000}, {0, -600000, -400000, -400000}}, .rep = {36, -18}},
    {.what = "uproar news 2, fails", .code = 37, .leniency = 0.75, .draws = {24.4891, 18.349325},
     .ranges = {{0, 100}, {0, 100}}, .flag = kFlagFailed, .funds = -150e6},
    {.what = "uproar news 3, succeeds", .code = 38, .leniency = 0.75,
     .draws = {30.588875, 22.939156}, .ranges = {{0, 100}, {0, 100}}, .flag = kFlagSuccess,
     .funds = -375e6, .voters = {{0, -458983.125, -305988.75, 152994.375},
     {0, 458983.125, 305988.75, -152994.375}}, .rep = {0, 12}},
    {.what = "uproar news 3, caught", .code = 38, .leniency = 0.75, .draws = {30.588875, 22.959156},
     .ranges = {{0, 100}, {0, 100}}, .flag = kFlagCaught, .funds = -375e6,
     .voters = {{0, 1300001, 800001, 700001}, {0, -1300001, -800001, -700001}}, .rep = {48, -24}},
    {.what = "uproar news 3, fails", .code = 38, .leniency = 0.75, .draws = {30.608875, 22.939156},
     .ranges = {{0, 100}, {0, 100}}, .flag = kFlagFailed, .funds = -375e6},
    {.what = "money politics 1, succeeds", .code = 42, .leniency = 0.75,
     .draws = {18.349325, 13.759494}, .ranges = {{0, 100}, {0, 100}}, .flag = kFlagSuccess,
     .funds = -10000e6, .voters = {{0, -400000}, {400000}}, .cadre = {0, -25}},
    {.what = "money politics 1, caught", .code = 42, .leniency = 0.75,
     .draws = {18.349325, 13.779494}, .ranges = {{0, 100}, {0, 100}}, .flag = kFlagCaught,
     .funds = -10000e6,
     .voters = {{0, 400000, 200000, 400000}, {-200000, -200000, -200000, -400000}},
     .rep = {80, -40}, .cadre = {0, -50}},
    {.what = "money politics 1, fails", .code = 42, .leniency = 0.75,
     .draws = {18.369325, 13.759494}, .ranges = {{0, 100}, {0, 100}}, .flag = kFlagFailed,
     .funds = -10000e6},
    {.what = "money politics 2, succeeds", .code = 43, .leniency = 0.75,
     .draws = {28.140965, 21.103224}, .ranges = {{0, 100}, {0, 100}}, .flag = kFlagSuccess,
     .funds = -20000e6, .voters = {{0, -400000}, {400000}}, .cadre = {0, -25}},
    {.what = "money politics 2, caught", .code = 43, .leniency = 0.75,
     .draws = {28.140965, 21.123224}, .ranges = {{0, 100}, {0, 100}}, .flag = kFlagCaught,
     .funds = -20000e6,
     .voters = {{0, 400000, 200000, 400000}, {-200000, -200000, -200000, -400000}},
     .rep = {100, -50}, .cadre = {0, -50}},
    {.what = "money politics 2, fails", .code = 43, .leniency = 0.75,
     .draws = {28.160965, 21.103224}, .ranges = {{0, 100}, {0, 100}}, .flag = kFlagFailed,
     .funds = -20000e6},
    {.what = "money politics 3, succeeds", .code = 44, .leniency = 0.75,
     .draws = {30.588875, 22.939156}, .ranges = {{0, 100}, {0, 100}}, .flag = kFlagSuccess,
     .funds = -50000e6, .voters = {{0, -1e6}, {1e6}}, .cadre = {0, -25}},
    {.what = "money politics 3, caught", .code = 44, .leniency = 0.75,
     .draws = {30.588875, 22.959156}, .ranges = {{0, 100}, {0, 100}}, .flag = kFlagCaught,
     .funds = -50000e6, .voters = {{0, 1e6, 500000, 700001}, {-500000, -500000, -500000, -700001}},
     .rep = {100, -50}, .cadre = {0, -50}},
    {.what = "money politics 3, fails", .code = 44, .leniency = 0.75,
     .draws = {30.608875, 22.939156}, .ranges = {{0, 100}, {0, 100}}, .flag = kFlagFailed,
     .funds = -50000e6},
    // Hijack party elite against party 2: one roll, no escape roll.
    {.what = "hijack 1, succeeds", .code = 39, .draws = {31.9031}, .ranges = {{0, 100}},
     .flag = kFlagSuccess, .funds = -300e6,
     .voters = {{}, {15956.55, 0, 15956.55, 15956.55}, {-15956.55, 0, -15956.55, -15956.55}},
     .rep = {10, 10, -10}, .leader = {0, 50, -50}, .elite = {0, 30, -30}},
    {.what = "hijack 1, fails", .code = 39, .draws = {31.9231}, .ranges = {{0, 100}},
     .flag = kFlagFailed, .funds = -300e6,
     .voters = {{}, {-15956.55, 0, -15956.55, -15956.55}, {15956.55, 0, 15956.55, 15956.55}},
     .rep = {0, -10, 10}, .leader = {0, -50, 50}, .elite = {0, -30, 30}},
    {.what = "hijack 2, succeeds", .code = 40, .draws = {39.881375}, .ranges = {{0, 100}},
     .flag = kFlagSuccess, .funds = -562.5e6, .voters = {{},
     {19945.6875, 0, 19945.6875, 19945.6875}, {-19945.6875, 0, -19945.6875, -19945.6875}},
     .rep = {10, 10, -10}, .leader = {0, 50, -50}, .elite = {0, 30, -30}},
    {.what = "hijack 2, fails", .code = 40, .draws = {39.901375}, .ranges = {{0, 100}},
     .flag = kFlagFailed, .funds = -562.5e6, .voters = {{},
     {-19945.6875, 0, -19945.6875, -19945.6875}, {19945.6875, 0, 19945.6875, 19945.6875}},
     .rep = {0, -10, 10}, .leader = {0, -50, 50}, .elite = {0, -30, 30}},
    // Party building: runs before of 0, 1 and 4 give count factors 1, 1.2 and 1.8 (the
    // convention stops at 1.5).
    {.what = "recruit cadre 1", .code = 45, .draws = {6}, .ranges = {{-15, 15}},
     .flag = kFlagSuccess, .funds = -150e6, .voters = {{0, -52100}, {52100}}, .rep = {0, 3},
     .cadre = {0, 5}},
    {.what = "recruit cadre 2", .code = 46, .runsBefore = 1, .draws = {-4}, .ranges = {{-10, 10}},
     .flag = kFlagSuccess, .funds = -450e6, .voters = {{0, -101040}, {101040}}, .rep = {0, 4},
     .cadre = {0, 12}},
    {.what = "recruit cadre 3", .code = 47, .runsBefore = 4, .draws = {3}, .ranges = {{-5, 5}},
     .flag = kFlagSuccess, .funds = -750e6, .voters = {{0, -353520}, {353520}}, .rep = {0, 5},
     .cadre = {0, 27}},
    {.what = "cadre training 1", .code = 48, .draws = {6, -6}, .ranges = {{-15, 15}, {-15, 15}},
     .flag = kFlagSuccess, .funds = -187.5e6, .rep = {0, 4}, .elite = {0, 7.355},
     .cadre = {0, 15.21}},
    {.what = "cadre training 2", .code = 49, .runsBefore = 1, .draws = {-4, 4},
     .ranges = {{-10, 10}, {-10, 10}}, .flag = kFlagSuccess, .funds = -375e6, .rep = {0, 5},
     .elite = {0, 18.852}, .cadre = {0, 34.104}},
    {.what = "cadre training 3", .code = 50, .runsBefore = 4, .draws = {3, -3},
     .ranges = {{-5, 5}, {-5, 5}}, .flag = kFlagSuccess, .funds = -675e6, .rep = {0, 6},
     .elite = {0, 40.527}, .cadre = {0, 80.514}},
    {.what = "recruit elite 1", .code = 51, .draws = {6}, .ranges = {{-15, 15}},
     .flag = kFlagSuccess, .funds = -150e6, .rep = {0, 3}, .elite = {0, 8.305}},
    {.what = "recruit elite 2", .code = 52, .runsBefore = 1, .draws = {-4}, .ranges = {{-10, 10}},
     .flag = kFlagSuccess, .funds = -300e6, .rep = {0, 6}, .elite = {0, 18.732}},
    {.what = "recruit elite 3", .code = 53, .runsBefore = 4, .draws = {3}, .ranges = {{-5, 5}},
     .flag = kFlagSuccess, .funds = -600e6, .rep = {0, 4}, .elite = {0, 58.716}},
    {.what = "national convention 1", .code = 54, .draws = {7, 12, 18},
     .ranges = {{5, 10}, {10, 15}, {15, 20}}, .flag = kFlagSuccess, .funds = -600e6, .rep = {0, 6},
     .leader = {0, 7}, .elite = {0, 12}, .cadre = {0, 18}},
    {.what = "national convention 2", .code = 55, .runsBefore = 1, .draws = {13, 17, 25},
     .ranges = {{10, 15}, {15, 20}, {20, 30}}, .flag = kFlagSuccess, .funds = -1500e6,
     .rep = {0, 4}, .leader = {0, 15.6}, .elite = {0, 20.4}, .cadre = {0, 30}},
    {.what = "national convention 3", .code = 56, .runsBefore = 4, .draws = {24, 33, 40},
     .ranges = {{20, 30}, {30, 40}, {35, 45}}, .flag = kFlagSuccess, .funds = -2250e6,
     .rep = {0, 2}, .leader = {0, 36}, .elite = {0, 49.5}, .cadre = {0, 60}},
    // Fund raising: runs before of 0, 2 and 3 give count factors 0.8, 1 and 1.2; the
    // commission's leniency at 0.86 for corruption.
    {.what = "take from cadres 1", .code = 57, .draws = {}, .ranges = {}, .flag = kFlagSuccess,
     .funds = 406356502.748001, .voters = {{0, 8127.130055}, {-8127.130055}}, .rep = {0, -5}},
    {.what = "take from cadres 2", .code = 58, .runsBefore = 2, .draws = {}, .ranges = {},
     .flag = kFlagSuccess, .funds = 1015891256.869995,
     .voters = {{0, 10158.912569}, {-10158.912569}}, .rep = {0, -5}, .cadre = {0, 5}},
    {.what = "take from cadres 3", .code = 59, .runsBefore = 3, .draws = {}, .ranges = {},
     .flag = kFlagSuccess, .funds = 2438139016.488007,
     .voters = {{0, 12190.695082}, {-12190.695082}}, .rep = {0, -5}, .cadre = {0, 12}},
    {.what = "take from companies 1, succeeds", .code = 60, .draws = {33.9031, 33.9231, 2},
     .ranges = {{0, 100}, {0, 100}, {-5, 5}}, .flag = kFlagSuccess, .funds = 3500e6,
     .voters = {{0, 16000, 16000, 16000}, {0, -16000, -16000, -16000}}, .rep = {0, -6},
     .elite = {0, 8}},
    {.what = "take from companies 1, found out", .code = 60, .draws = {33.9031, 33.9031, 2},
     .ranges = {{0, 100}, {0, 100}, {-5, 5}}, .flag = kFlagCaught, .funds = 3500e6,
     .voters = {{0, 16000, 16000, 16000}, {0, -16000, -16000, -16000}}, .rep = {24, -12},
     .leader = {0, -8}, .elite = {0, -8}},
    {.what = "take from companies 1, fails", .code = 60, .draws = {33.9231, 33.9031, 2},
     .ranges = {{0, 100}, {0, 100}, {-5, 5}}, .flag = kFlagFailed},
    {.what = "take from companies 2, succeeds", .code = 61, .runsBefore = 2,
     .draws = {27.9031, 27.9231, -4}, .ranges = {{0, 100}, {0, 100}, {-10, 5}},
     .flag = kFlagSuccess, .funds = 7000e6,
     .voters = {{0, 40000, 40000, 40000}, {0, -40000, -40000, -40000}}, .rep = {0, -8},
     .elite = {0, 20}},
    {.what = "take from companies 2, found out", .code = 61, .runsBefore = 2,
     .draws = {27.9031, 27.9031, -4}, .ranges = {{0, 100}, {0, 100}, {-10, 5}}, .flag = kFlagCaught,
     .funds = 7000e6, .voters = {{0, 40000, 40000, 40000}, {0, -40000, -40000, -40000}},
     .rep = {32, -16}, .leader = {0, -20}, .elite = {0, -20}},
    {.what = "take from companies 2, fails", .code = 61, .runsBefore = 2,
     .draws = {27.9231, 27.9031, -4}, .ranges = {{0, 100}, {0, 100}, {-10, 5}},
     .flag = kFlagFailed},
    {.what = "take from companies 3, succeeds", .code = 62, .runsBefore = 3,
     .draws = {22.9031, 22.9231, -9}, .ranges = {{0, 100}, {0, 100}, {-15, 5}},
     .flag = kFlagSuccess, .funds = 13000e6,
     .voters = {{0, 120000, 120000, 120000}, {0, -120000, -120000, -120000}}, .rep = {0, -13},
     .elite = {0, 48}},
    {.what = "take from companies 3, found out", .code = 62, .runsBefore = 3,
     .draws = {22.9031, 22.9031, -9}, .ranges = {{0, 100}, {0, 100}, {-15, 5}}, .flag = kFlagCaught,
     .funds = 13000e6, .voters = {{0, 120000, 120000, 120000}, {0, -120000, -120000, -120000}},
     .rep = {52, -26}, .leader = {0, -48}, .elite = {0, -48}},
    {.what = "take from companies 3, fails", .code = 62, .runsBefore = 3,
     .draws = {22.9231, 22.9031, -9}, .ranges = {{0, 100}, {0, 100}, {-15, 5}},
     .flag = kFlagFailed},
    {.what = "corruption 1, succeeds", .code = 63, .leniency = 0.86,
     .draws = {3, 37.296582, 39.881375}, .ranges = {{-5, 5}, {0, 100}, {0, 100}},
     .flag = kFlagSuccess, .funds = 10000e6, .leader = {0, 30.05}, .elite = {0, 26.55}},
    {.what = "corruption 1, caught", .code = 63, .leniency = 0.86, .draws = {3, 37.316582},
     .ranges = {{-5, 5}, {0, 100}}, .flag = kFlagCaught,
     .voters = {{0, 700000, 300000, 300000}, {-400000, -300000, -300000, -300000}},
     .rep = {150, -75}, .leader = {0, -150.25}, .elite = {0, -132.75}, .cadre = {0, -92.2}},
    {.what = "corruption 1, fails", .code = 63, .leniency = 0.86,
     .draws = {3, 37.296582, 39.901375}, .ranges = {{-5, 5}, {0, 100}, {0, 100}},
     .flag = kFlagFailed, .leader = {0, -30.05}, .elite = {0, -26.55}},
    {.what = "corruption 2, succeeds", .code = 64, .runsBefore = 2, .leniency = 0.86,
     .draws = {-2, 21.318476, 27.116135}, .ranges = {{-5, 5}, {0, 100}, {0, 100}},
     .flag = kFlagSuccess, .funds = 25000e6, .leader = {0, 30.05}, .elite = {0, 26.55}},
    {.what = "corruption 2, caught", .code = 64, .runsBefore = 2, .leniency = 0.86,
     .draws = {-2, 21.338476}, .ranges = {{-5, 5}, {0, 100}}, .flag = kFlagCaught,
     .voters = {{0, 1e6, 600000, 600000}, {-400000, -600000, -600000, -600000}}, .rep = {180, -90},
     .leader = {0, -150.25}, .elite = {0, -132.75}, .cadre = {0, -92.2}},
    {.what = "corruption 2, fails", .code = 64, .runsBefore = 2, .leniency = 0.86,
     .draws = {-2, 21.318476, 27.136135}, .ranges = {{-5, 5}, {0, 100}, {0, 100}},
     .flag = kFlagFailed, .leader = {0, -30.05}, .elite = {0, -26.55}},
    {.what = "corruption 3, succeeds", .code = 65, .runsBefore = 3, .leniency = 0.86,
     .draws = {4, 19.999738, 18.605975}, .ranges = {{-5, 5}, {0, 100}, {0, 100}},
     .flag = kFlagSuccess, .funds = 50000e6, .leader = {0, 30.05}, .elite = {0, 26.55}},
    {.what = "corruption 3, caught", .code = 65, .runsBefore = 3, .leniency = 0.86,
     .draws = {4, 20.019738}, .ranges = {{-5, 5}, {0, 100}}, .flag = kFlagCaught,
     .voters = {{0, 1.9e6, 800001, 700001}, {-1e6, -900000, -800001, -700001}}, .rep = {340, -170},
     .leader = {0, -150.25}, .elite = {0, -132.75}, .cadre = {0, -92.2}},
    {.what = "corruption 3, fails", .code = 65, .runsBefore = 3, .leniency = 0.86,
     .draws = {4, 19.999738, 18.625975}, .ranges = {{-5, 5}, {0, 100}, {0, 100}},
     .flag = kFlagFailed, .leader = {0, -30.05}, .elite = {0, -26.55}},
};
// clang-format on

constexpr int kActing = 1;
// The rival named in the slot for actions that need one. Debate 2 takes on both rivals, so its
// rows expect changes for party 3 as well; in the other debates, the black campaigns and hijack,
// party 3 has to stay as it was.
constexpr int kTarget = 2;
// An absolute tolerance that has to suit figures of very different size. The acting party's funds
// start at 1e11, where neighbouring doubles lie about 1.5e-5 apart, so a difference of two such
// balances can be off by some of that and still fit within 1e-4. A much smaller tolerance, or much
// larger starting funds, would make the funds check fail on rounding alone.
constexpr double kTolerance = 1e-4;

// Runs each row through the same steps: build a world, set what the row varies, queue its draws,
// copy the state, run the action, then compare the differences with the row. The checks are
// EXPECT, not ASSERT, so one wrong figure does not hide the others of its row or stop the rows
// after it.
TEST(EveryActionAtEveryLevel, MovesVotersFundsReputationAndQualities) {
  // Rows share no state, because the campaign and the random source are created inside the loop.
  // They can be added, removed or reordered without affecting each other.
  for (const ActionCase& k : kCases) {
    // Lives until the end of this pass of the loop, so it also labels the checks on the slot and
    // on the draws, which sit outside the loop over the parties.
    SCOPED_TRACE(k.what);
    // Starts afresh from the given week. Reusing one campaign would let the voters, funds and
    // qualities moved by one row shift the results of the next.
    Campaign c = test::neutralCampaign(k.week);
    const int w = k.week;
    // The slot ties the run together: the target is stored under it, the action receives it, and
    // the outcome is read back from it. It must belong to the week whose funds and leniency are
    // set below.
    const int n = firstSlotOfWeek(c, w);
    // The dearest row, money politics 3, costs 5e10, so half of this is left after it. The balance
    // is set before the copy is taken, so it does not count as a change made by the action.
    c.fund[kActing][w] = 1e11;  // enough for every level
    // Sets the counters of the three families at indexes 0 to 3 alike, so a row need not know
    // which one its action reads. They hold the runs before this one and must be in place before
    // the action is called, since the count factor is worked out from them.
    for (int j = 0; j < 4; ++j)
      c.countad[kActing][j] = c.countman[kActing][j] = c.countfund[kActing][j] = k.runsBefore;
    // Set for all rows, including those whose action is aimed at nobody. Those rows expect no
    // change for party 2, so an action that wrongly touched the target would be noticed.
    c.targetparty[kActing][n] = kTarget;
    // Both get the row's value, so the row holds for whichever of them its action consults.
    // Corruption also adds its first draw to the scaled chance: at level 1 the chance 39.891375
    // times 0.86 is 34.306582, and the draw 3 brings it to 37.306582. The row with 37.296582
    // escapes and the row with 37.316582 is caught.
    c.kpu[w] = c.kpk[w] = k.leniency;
    // New for each row, because the leftover count and the recorded ranges checked at the end must
    // belong to this run alone.
    test::ScriptedRandom rng;
    // Queued in the order of the row, and before the action starts. Swapping two values can change
    // the result even when their ranges are equal: take from companies 1 succeeds with 33.9031
    // then 33.9231, and fails when the higher roll comes first.
    for (double v : k.draws) rng.then(v);
    // Copied after the whole setup and just before the call, so the differences below contain the
    // action's own effects and none of the values set above. Any further setup belongs above this
    // line.
    const Campaign before = c;

    // Looks up the action by its type and calls it at once with the level taken from the same
    // code. It changes the campaign in place and leaves its outcome in the slot, so there is no
    // result to keep here.
    actionOfType(codeType(k.code))(c, rng, kActing, codeLevel(k.code), n);

    // Separates outcomes that the figures alone might not. Take from companies 1 brings in 3500e6
    // and costs the same voters whether it succeeds or is found out; the flag, the reputations and
    // the qualities tell the two apart. A roll just below the second limit means found out here,
    // while in the dirty strategies it is a roll above the limit that means caught.
    EXPECT_EQ(c.flagenda[kActing][n], k.flag);
    // Takes the state of the week played before and after the run, as after minus before, so a
    // cost comes out negative. The qualities are not indexed by week and are compared directly
    // further down.
    const test::Column d = test::change(test::columnOf(before, w), test::columnOf(c, w));
    // Starts at 0 to take in the abstainers and runs through the rivals, so the test also proves
    // that parties a row does not mention are left alone. The arrays in ActionCase have four
    // entries per party index and must grow if kParties goes beyond 3.
    for (int q = 0; q <= kParties; ++q) {
      SCOPED_TRACE("party " + std::to_string(q));
      // A row holds a single funds figure, for the acting party. The others must keep theirs
      // exactly as they were, even in hijack and the debates, where the rivals' voters and
      // reputation do move.
      EXPECT_NEAR(d.fund[q], q == kActing ? k.funds : 0, kTolerance);
      // Index 0 is compared too and often moves against party 1, though not always by the same
      // amount: print media 1 gives -3 and 3, but fake survey 1, when caught, gives 32 and -16.
      // Hijack 1 raises both by 10 when it succeeds and takes 10 from party 2.
      EXPECT_NEAR(d.rep[q], k.rep[q], kTolerance);
      // Each segment is compared separately because a total would hide moves between them. Take
      // from cadres 1 moves 8127.130055 people out of party 1's segment 0 and into the abstainers'
      // segment 1.
      for (int s = 0; s < 4; ++s)
        EXPECT_NEAR(d.v[q][s], k.voters[q][s], kTolerance) << "segment " << s;
      // The abstainers have no expected qualities. This has to stay below the checks on funds,
      // reputation and voters, which do apply to index 0.
      if (q == 0) continue;
      // Changes can depend on the starting value: corruption moves leader by 30.05, which is 5% of
      // 601, and by 150.25, which is 25%, when it is caught. A different starting quality would
      // call for new figures in the table.
      EXPECT_NEAR(c.leader[q] - before.leader[q], k.leader[q], kTolerance) << "leader";
      // Starts from 531, so the same shares give 26.55 and 132.75 in the corruption rows.
      EXPECT_NEAR(c.elite[q] - before.elite[q], k.elite[q], kTolerance) << "elite";
      // Corruption leaves this quality alone unless it is caught, and then takes 92.2, which is
      // 20% of 461.
      EXPECT_NEAR(c.cadre[q] - before.cadre[q], k.cadre[q], kTolerance) << "cadre";
    }
    // Compares the whole list, so a missing or extra request, a different order or a wrong bound
    // shows up even if the scripted values happened to lead to the right figures.
    EXPECT_EQ(test::drawRanges(rng), k.ranges);
    // Catches an action that stops drawing too early. The rows for failed dirty strategies still
    // hold an escape roll, and the failed take from companies rows still hold their third draw, so
    // those values are asked for even when the outcome no longer depends on them. An early return
    // added to such an action would leave a draw behind and shift later draws in a real game.
    EXPECT_EQ(rng.remaining(), 0u) << "a scripted draw was not asked for";
  }
}

}  // namespace
}  // namespace tw
