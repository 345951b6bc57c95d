#pragma once
// The desk's panels, one row each, in desk order: the panel's name, the open panel's layout
// spec, the desk control's spec (both in namespace layout) and its opener. This list is the
// workroom's registry: the panel and control enums (workroom_host.h), the openers' declarations
// and kWorkroomPanels (workroom_panels.h) are all made from it, so a new panel needs its own
// files (its class and opener, its layout) and its row here.
#define TW_WORKROOM_PANELS(ROW)                                       \
  ROW(PartyInfo, kPartyInfoPanel, kDeskPartyInfo, openPartyInfoPanel) \
  ROW(Agenda, kAgendaPanel, kDeskAgenda, openAgendaPanel)             \
  ROW(News, kNewsPanel, kDeskNews, openNewsPanel)                     \
  ROW(Survey, kSurveyPanel, kDeskSurvey, openSurveyPanel)             \
  ROW(Statistics, kStatisticsPanel, kDeskStatistics, openStatisticsPanel)
