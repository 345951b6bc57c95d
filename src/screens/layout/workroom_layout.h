#pragma once
// The workroom's places: the desk's five touch areas with their labels, the
// back, next and data panel controls. The desk picture (desk.svg, 960 x 640)
// draws its five objects on these centres.
#include "platform/layout.h"
#include "screens/layout/common_layout.h"
#include "text/text_key.h"

namespace tw::layout {

struct DeskButtonSpec {
  ControlSpec control;
  Point label;      // centre of the label
  double wrap;      // label wrap width
  double tilt;      // degrees, positive clockwise
  TextKey caption;  // the label's text
};

inline constexpr DeskButtonSpec kDeskPartyInfo{
    {{190, 262}, {230, 170}, "", {}, "party-info"}, {190, 372}, 150, 0, {0, 14}};
inline constexpr DeskButtonSpec kDeskAgenda{
    {{472, 286}, {240, 190}, "", {}, "agenda"}, {472, 404}, 150, 0, {0, 15}};
inline constexpr DeskButtonSpec kDeskNews{
    {{758, 262}, {230, 170}, "", {}, "news"}, {758, 372}, 161, 0, {0, 18}};
inline constexpr DeskButtonSpec kDeskSurvey{
    {{300, 506}, {230, 150}, "", {}, "survey"}, {300, 600}, 190, 22, {0, 16}};
inline constexpr DeskButtonSpec kDeskStatistics{
    {{620, 506}, {220, 150}, "", {}, "statistics"}, {620, 600}, 161, -24, {0, 17}};

// The week's name, drawn by the back control.
inline constexpr Point kWeekTitle{586, 64};
inline constexpr ControlSpec kDataControl{{880, 76}, {64, 64}, "btn_data", {}, "data"};

}  // namespace tw::layout
