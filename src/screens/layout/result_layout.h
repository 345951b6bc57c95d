#pragma once
// The week report: one card with the title and up to eight slot lines. The
// whole screen takes the tap, so there is no control to place.
#include "platform/geometry.h"

namespace tw::layout {

inline constexpr Point kReportCentre{480, 326};
inline constexpr Point kReportSize{720, 520};
inline constexpr double kReportTitleY = 122;
inline constexpr double kReportTitleSize = 26;  // drawn at double size
// Slot line i (1-based) sits on a dark strip centred at y = first + pitch x (i - 1).
inline constexpr double kReportFirstLineY = 200;
inline constexpr double kReportLinePitch = 44;
inline constexpr double kReportStripLeft = 160, kReportStripWidth = 640, kReportStripHeight = 38;
inline constexpr double kReportMarkX = 186;  // the outcome mark's centre
inline constexpr double kReportTextX = 214;  // where the line's text starts
inline constexpr double kReportTextSize = 22;
inline constexpr double kReportPromptY = 552;

}  // namespace tw::layout
