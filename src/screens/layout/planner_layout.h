#pragma once
// The agenda planner's places and the advisor's speech box. The planner is an
// 852 x 600 card at the centre of the screen, as wide as a 4:3 display shows
// the design (so an upright phone shows it whole); its rows start 172 units above
// the centre and stand 50 apart, each holding the slot number, the category,
// type and level pickers and the level's description, left to right.
#include "platform/grid.h"
#include "platform/layout.h"

namespace tw::layout {

// ---- Agenda panel ----

inline constexpr ControlSpec kAgendaPanel{
    {480, 320}, {852, 600}, "panel_agenda", {}, "agenda-panel"};
// Where the window shows less than the card and this margin round it (a
// 16:9 window shows 540 units of height, a 4:3 one 853 of width), the card
// and its controls are drawn smaller, centred; and where the advisor's box
// would cover the week's lowest row, smaller and higher still, so the row
// ends this gap above the box (agenda_placement.h).
inline constexpr double kAgendaMargin = 8;
inline constexpr double kAgendaAboveAdvisor = 4;

// The title stands in the card's header band; the control row below it, on
// the paper above the slots, holds the two rivals, manager's choice, reset
// and, at the right end, the close mark, hung from the band's lower edge so
// that the keyboard's ring round it stays clear of the first row's marks
// (and still level with the row, so it comes after reset in the key order).
inline constexpr Point kAgendaTitle{90, 68};
inline constexpr double kAgendaTitleScale = 1.8;
inline constexpr Rect kAgendaTitleArea{78, 44, 420, 46};  // inside the band
inline constexpr ControlSpec kRivalLogo1{{98, 122}, {44, 44}, "", {}, "rival-1"};
inline constexpr ControlSpec kRivalLogo2{{152, 122}, {44, 44}, "", {}, "rival-2"};
// The rings round the logo of the week's target: its dark shade outside, its
// light one inside.
inline constexpr double kRivalRing = 25;
inline constexpr double kRivalRingWidth = 3;
inline constexpr ControlSpec kManagersChoice{
    {252, 122}, {120, 48}, "btn_managers_choice", {}, "managers-choice"};
inline constexpr ControlSpec kResetAgenda{{376, 122}, {100, 48}, "btn_reset", {}, "reset"};
inline constexpr ControlSpec kCloseAgenda{
    {870, 104}, {44, 44}, "btn_close", {844, 80, 52, 48}, "close"};

// The week's cost and the funds it leaves, one above the other, on the paper
// between reset and the close mark, clear of the keyboard's ring round the
// first row's pickers (8 units above them).
inline constexpr ControlSpec kWeekCost{{640, 108}, {392, 22}, "", {}, "week-cost"};
inline constexpr ControlSpec kFundsLeft{{640, 129}, {392, 22}, "", {}, "funds-left"};
inline constexpr double kHeaderTextSize = 15;

// Row r (0-based) of the week: its top edge.
inline constexpr double kFirstRowTop = 320 - 172;
inline constexpr double kRowPitch = 50;
// Lists open downward from rows whose top lies above this line, upward otherwise.
inline constexpr double kListTurnLine = 320;

// One Grid per column, a cell per row; `count` is set to the week's slots.
constexpr Grid rowColumn(double left, double width, double height = 30, double top = kFirstRowTop) {
  return Grid{{left, top}, {width, height}, {0, kRowPitch}, 1, 8};
}
inline constexpr Grid kSlotBoxes = rowColumn(72, 30);
inline constexpr Grid kCategoryPickers = rowColumn(120, 142);
inline constexpr Grid kTypePickers = rowColumn(282, 174);
inline constexpr Grid kLevelPickers = rowColumn(476, 106);
inline constexpr Grid kDescriptionBoxes = rowColumn(602, 264, 42, kFirstRowTop - 6);
inline constexpr double kDescriptionWrap = 232;
inline constexpr double kDescriptionPitch = 20;
inline constexpr double kSlotInset = 2;
// The row's target: a tag at the left end of the description box while the
// row holds an aimed action; the description then starts right of it.
inline constexpr double kTargetTagInset = 4;
inline constexpr double kTargetTagWidth = 60;
// From the tag's right edge to the description: clear of the keyboard's
// ring round the tag (1 unit off it, two 3.5-unit bands), also on a card
// drawn smaller in a short window.
inline constexpr double kTargetTagClear = 11;
inline constexpr double kTargetTagHeight = 24;
inline constexpr double kTargetTagTextSize = 12;
// The marks of a row stand on the top edge of its description box, at its
// right end; a mark in a type or level list on the top edge of its option.
inline constexpr double kMarkHeight = 14;
inline constexpr double kMarkTextSize = 10.5;
inline constexpr double kMarkPadding = 4;
inline constexpr double kMarkGap = 3;  // the 26 x 26 square inside the 30 x 30 frame

// Option lists stand just right of their picker, one option per 35 units.
inline constexpr double kListGap = 10;
inline constexpr double kOptionPitch = 35;
inline constexpr double kOptionBorder = 5;
inline constexpr double kOptionHeight = 30;
inline constexpr double kCategoryOptionWidth = 142;
inline constexpr double kTypeOptionWidth = 174;
inline constexpr double kLevelOptionWidth = 106;

// Text sizes of the planner (the normal size is 20 units).
inline constexpr double kPickerTextSize = 15;
inline constexpr double kSlotNumberSize = 16;
inline constexpr double kPlannerLabelScale = 0.7;

// ---- Advisor ----

// The speech box over the whole width (of the display, where that is wider
// than the design), its inner frame 4 units inside.
inline constexpr Rect kAdvisorBox{0, 480, 960, 110};
inline constexpr double kAdvisorFrameInset = 4;
// The manager stands on the bottom edge of the design at this x; where the
// display shows less (16:9 ends at y = 590), on the window's bottom edge,
// smaller, the head where it always is.
inline constexpr Point kAdvisorPortraitFoot{832, 640};
inline constexpr Point kAdvisorPortraitSize{120, 150};
inline constexpr Point kAdvisorText{100, 500};
inline constexpr double kAdvisorWrap = 668;
inline constexpr double kAdvisorPitch = 20;
inline constexpr double kAdvisorTextSize = 17;
inline constexpr double kAdvisorLegendScale = 0.8;
inline constexpr double kAdvisorLegend1 = 545;
inline constexpr double kAdvisorLegend2 = 565;
// A warning under the chance sentence.
inline constexpr double kAdvisorWarning = 523;
// An explanation under a warning line, a little smaller to stay in the box.
inline constexpr double kAdvisorNotedScale = 0.85;
// The tutorial's skip control, just above the box at the left.
inline constexpr ControlSpec kSkipTutorial{{148, 456}, {96, 40}, "btn_skip", {}, "skip"};
// The tutorial keeps its box, its manager and the skip control off what its
// page points at. Over the desk the box stands at the window's top, where
// no desk control or label lies, the manager inside it; over a panel at the
// window's foot, the panel fitted into the window above it (the planner
// keeps the box's own place). The skip control stands just outside the box,
// at its left end, or at its right where the left would cover what the page
// points at.
inline constexpr double kTutorialPanelGap = 4;
inline constexpr double kSkipRightX = kDesignWidth - kSkipTutorial.centre.x;

}  // namespace tw::layout
