#pragma once
// Headless games that start on a given screen of the set-up, and small
// readers of their state.
#include <algorithm>
#include <filesystem>
#include <string>

#include "app/headless_game.h"
#include "platform/geometry.h"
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
inline std::string wait(int frames) {
  return std::to_string(frames - 1) + " end\n";
}

inline bool exists(const std::string& dir, const char* file) {
  return std::filesystem::exists(std::filesystem::path(dir) / file);
}

inline bool sameRgb(Rgb a, Rgb b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

// A point for a tap that any part of the screen takes (a message, the week
// opening): the middle of the design.
inline constexpr Point kAnywhere{480, 320};

}  // namespace tw::test
