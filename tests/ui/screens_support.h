#pragma once
// Headless games that start on a given screen of the set-up, and small
// readers of their state.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/headless_game.h"
#include "platform/canvas.h"
#include "platform/geometry.h"
#include "sim/core/autoplay.h"
#include "sim/core/flow.h"
#include "sim/core/tables.h"
#include "storage/savegame.h"

namespace tw::test {

// A fresh campaign as the new-game control builds it, for party `party`.
inline void freshCampaign(GameContext& g, int party) {
  initVar(g.campaign);
  newgame(g.campaign, g.random);
  agendaVar(g.campaign);
  focusVar(g.campaign);
  managerVar(g.campaign);
  g.campaign.cw = 1;
  g.campaign.selparty = party;
  scColor(g.theme, g.campaign);
}

inline HeadlessGameOptions startingAt(ScreenId screen, int party = 2) {
  HeadlessGameOptions o;
  o.start = screen;
  if (screen >= ScreenId::selectparty)
    o.prepare = [party](GameContext& g) { freshCampaign(g, party); };
  return o;
}

// A campaign set up as the simulator sets one up, the weeks before `week`
// played by manager's choice.
struct CampaignStage {
  AutoplayChoices choices{.party = 2, .focus = 4, .manager = 12};
  int week = 1;
  // The week planned by manager's choice, as the workroom leaves it for the
  // week report.
  bool planned = false;
  std::optional<int> tutorial = 0;             // none: as the settings have it
  std::optional<int> language = std::nullopt;  // none: as the settings have it
};

inline HeadlessGameOptions campaignStage(ScreenId start, CampaignStage stage = {}) {
  HeadlessGameOptions o;
  o.start = start;
  o.prepare = [stage](GameContext& g) {
    Campaign& c = g.campaign;
    setUpCampaign(c, g.random, stage.choices);
    for (int w = 1; w < stage.week; ++w) {
      c.cw = w;
      playWeek(c, g.random);
    }
    c.cw = stage.week;
    if (stage.planned) {
      enterWorkroom(c, g.random);
      pressUntilAccepted(c, g.random);
    }
    scColor(g.theme, c);
    if (stage.tutorial) g.settings.tutorial = *stage.tutorial;
    if (stage.language) {
      g.settings.language = *stage.language;
      scText(g.text, *stage.language);
    }
  };
  return o;
}

// A campaign played to its end by manager's choice, its ledger kept, for the
// count and the debrief.
inline HeadlessGameOptions finishedCampaign(ScreenId start) {
  HeadlessGameOptions o;
  o.start = start;
  o.prepare = [](GameContext& g) {
    autoplayCampaign(g.campaign, g.random, {.party = 2, .focus = 4, .manager = 12}, nullptr,
                     &g.ledger);
    scColor(g.theme, g.campaign);
  };
  return o;
}

// How often a sound was started so far.
inline long starts(HeadlessGame& game, synth::Sound sound) {
  const auto& all = game.context().audio.started();
  return std::count_if(all.begin(), all.end(),
                       [sound](const Audio::Started& s) { return s.sound == sound; });
}

// A script line tapping a point at a frame.
inline std::string tapLine(long frame, Point p) {
  return std::to_string(frame) + " tap " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
}
// A tap at a point now and `frames` quiet frames after it.
inline std::string tapThenWait(Point p, int frames = 2) {
  return tapLine(0, p) + std::to_string(frames) + " end\n";
}
// A tap on the shown control of that script name now, and `frames` quiet
// frames after it.
inline std::string tapThenWait(const std::string& name, int frames = 2) {
  return "0 tap @" + name + "\n" + std::to_string(frames) + " end\n";
}
// A script tapping controls by name, one every other frame, then ending.
inline std::string tapsByName(const std::vector<std::string>& names) {
  std::string script;
  int frame = 0;
  for (const std::string& n : names) {
    script += std::to_string(frame) + " tap @" + n + "\n";
    frame += 2;
  }
  return script + std::to_string(frame) + " end\n";
}
inline std::string wait(int frames) {
  return std::to_string(frames - 1) + " end\n";
}

inline bool exists(const std::string& dir, const char* file) {
  return std::filesystem::exists(std::filesystem::path(dir) / file);
}

inline bool sameRgb(Rgb a, Rgb b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

// The colour shown at a design point of the last rendered frame.
inline Rgb shownAt(HeadlessGame& game, Point design) {
  game.app().render();
  const Point p = toPixels(game.app().canvas().window(), design);
  SDL_Rect px{static_cast<int>(p.x), static_cast<int>(p.y), 1, 1};
  Uint32 v = 0;
  SDL_RenderReadPixels(game.app().canvas().renderer(), &px, SDL_PIXELFORMAT_RGBA8888, &v, 4);
  return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>((v >> 16) & 255),
          static_cast<std::uint8_t>((v >> 8) & 255)};
}

// A point for a tap that any part of the screen takes (a message, the week
// opening): the middle of the design.
inline constexpr Point kAnywhere{480, 320};

}  // namespace tw::test
