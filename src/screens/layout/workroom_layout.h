#pragma once
// The workroom's places: the desk's five touch areas with their labels, the
// back, next and data panel controls. The desk picture (desk.svg, 960 x 640)
// draws its five objects on these centres.
#include "platform/layout.h"
#include "screens/layout/common_layout.h"
#include "text/keys/keys_workroom.h"

namespace tw::layout {

struct DeskButtonSpec {
  ControlSpec control;
  Point label;      // centre of the label
  double wrap;      // label wrap width
  double tilt;      // degrees, positive clockwise
  TextKey caption;  // the label's text
};

inline constexpr DeskButtonSpec kDeskPartyInfo{
    {{190, 262}, {230, 170}, "", {}, "party-info"}, {190, 372}, 150, 0, key::kDeskPartyInfo};
inline constexpr DeskButtonSpec kDeskAgenda{
    {{472, 286}, {240, 190}, "", {}, "agenda"}, {472, 404}, 150, 0, key::kDeskAgenda};
inline constexpr DeskButtonSpec kDeskNews{
    {{758, 262}, {230, 170}, "", {}, "news"}, {758, 372}, 161, 0, key::kDeskNews};
// The laptop and the tablet (drawn at (300, 488) and (620, 488)) are small
// enough for a 16:9 display to show them whole; their labels lie on the
// devices' lower edges, tilted less than the devices, and their touch areas
// hold the labels too.
inline constexpr DeskButtonSpec kDeskSurvey{
    {{300, 497}, {210, 168}, "", {}, "survey"}, {300, 556}, 190, 8, key::kDeskSurveyResults};
inline constexpr DeskButtonSpec kDeskStatistics{
    {{620, 497}, {200, 168}, "", {}, "statistics"}, {620, 556}, 161, -8, key::kDeskStatistics};

// The week's name, drawn by the back control.
inline constexpr Point kWeekTitle{586, 80};
inline constexpr ControlSpec kDataControl{{860, 94}, {64, 64}, "btn_data", {}, "data"};

// The desk labels' size (the larger font) and the week title's (the smaller).
inline constexpr double kDeskLabelSize = 20;
inline constexpr double kWeekTitleSize = 1.8 * 20;
inline constexpr double kWeekTitleTilt = 5;

// The party info panel at the centre, the party's logo 320 units either
// side of it; its figures are placed from its centre.
inline constexpr ControlSpec kPartyInfoPanel{
    {480, 320}, {440, 400}, "panel_party", {}, "party-info-panel"};
inline constexpr double kPartyInfoLogoOffset = 320;
inline constexpr double kPartyInfoLogoSize = 200;
inline constexpr Point kPartyInfoName{-175, -161};
inline constexpr double kPartyInfoLabelX = -175;
inline constexpr double kPartyInfoValueX = 170;  // right end of the bars and values
inline constexpr double kPartyInfoQualityRows[3] = {-100, -65, -30};
inline constexpr double kPartyInfoMembersRow = 5;
inline constexpr double kPartyInfoFundsRow = 40;
inline constexpr double kPartyInfoReputationRow = 75;

// The week check's warning box at the centre; its message wraps at 290.
inline constexpr ControlSpec kWarningBox{{480, 320}, {380, 220}, "warning_box", {}, "warning"};
inline constexpr double kWarningWrap = 290;
inline constexpr double kWarningLinePitch = 20;

}  // namespace tw::layout
