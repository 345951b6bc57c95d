// Every state the walk of every screen shoots, with each party's theme, in
// both languages and at shapes from 4:3 to portrait, read through the
// screen's description (measured from the frame's own pixels): every text
// stands out from what it is read against (4.5:1, 3:1 from 24 design units),
// stays inside the box it must fit and the window, and at the game's own
// shape (960 x 640) every control stands whole inside the window. scripts/audit.sh holds
// all the walk scripts to these rules and more shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <span>
#include <sstream>

#include "platform/screen.h"
#include "screens_support.h"

namespace tw {
namespace {

using nlohmann::json;

std::string read(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

bool inside(const json& inner, const json& outer) {
  constexpr double kSlack = 1;  // a pixel's rounding
  const double x = inner[0], y = inner[1], w = inner[2], h = inner[3];
  const double X = outer[0], Y = outer[1], W = outer[2], H = outer[3];
  return x >= X - kSlack && y >= Y - kSlack && x + w <= X + W + kSlack && y + h <= Y + H + kSlack;
}

// A state to describe: where the game starts and the script that describes it.
struct DescribedCase {
  const char* label;
  HeadlessGameOptions options;
  std::string script;
};

// Plays each case in both languages at each shape, drawing only the frames
// it describes, and hands each finished game to `check`.
template <typename Check>
void playInEachLanguageAndShape(std::span<const DescribedCase> cases,
                                std::span<const std::pair<int, int>> shapes, Check check) {
  for (const DescribedCase& c : cases)
    for (int language : {kIndonesian, kEnglish})
      for (auto [width, height] : shapes) {
        SCOPED_TRACE(std::string(c.label) + ", language " + std::to_string(language) + ", " +
                     std::to_string(width) + "x" + std::to_string(height));
        HeadlessGameOptions o = c.options;
        o.language = language;
        o.width = width;
        o.height = height;
        o.onlyShotFrames = true;
        HeadlessGame game(o);
        ASSERT_EQ(game.run(c.script), 0) << game.error();
        check(game);
      }
}

TEST(Legibility, EveryTextOfTheWalkReadsAndFitsInEveryThemeLanguageAndShape) {
  const std::string walk =
      read(std::string(TENWEEKS_UI_TEST_DIR) + "/scripts/walk_all_screens.txt");
  ASSERT_FALSE(walk.empty());
  struct Shape {
    int width, height;
    bool controlsWhole;  // held to the controls rule here
  };
  const Shape shapes[] = {
      {960, 640, true}, {800, 600, false}, {1920, 1080, false}, {1080, 1920, false}};
  int texts = 0;
  for (int party = 1; party <= kParties; ++party) {
    // The same walk with this party chosen, describing each state it shoots.
    std::string script;
    std::istringstream lines(walk);
    for (std::string line; std::getline(lines, line);) {
      const std::size_t shot = line.find(" shot ");
      if (shot != std::string::npos && line[0] != '#')
        line = line.substr(0, shot) + " describe " + line.substr(shot + 6) + ".json";
      const std::size_t chosen = line.find("tap @party-");
      if (chosen != std::string::npos && line.size() == chosen + 12)
        line = line.substr(0, chosen) + "tap @party-" + std::to_string(party);
      script += line + "\n";
    }
    for (int language : {kIndonesian, kEnglish})
      for (const Shape& shape : shapes) {
        const std::string label = "party " + std::to_string(party) + ", language " +
                                  std::to_string(language) + ", " + std::to_string(shape.width) +
                                  "x" + std::to_string(shape.height);
        SCOPED_TRACE(label);
        HeadlessGameOptions o;
        o.width = shape.width;
        o.height = shape.height;
        o.onlyShotFrames = true;
        o.language = language;
        HeadlessGame game(o);
        ASSERT_EQ(game.run(script), 0) << game.error();
        for (const auto& entry : std::filesystem::directory_iterator(game.dataDir())) {
          if (entry.path().extension() != ".json") continue;
          const std::string state = entry.path().filename().string();
          const json d = json::parse(read(entry.path()));
          const double scale = d["scale"];
          for (const json& t : d["texts"]) {
            ++texts;
            const std::string words = t["text"];
            const double needed = t["size"].get<double>() / scale >= 24 ? 3 : 4.5;
            // A run of marks alone (the full stop after a coloured part) is
            // too small to measure its own ground.
            const bool letters = std::any_of(words.begin(), words.end(), [](char ch) {
              return std::isalnum(static_cast<unsigned char>(ch)) || (ch & 0x80);
            });
            if (letters) {
              EXPECT_GE(t["contrast"].get<double>(), needed)
                  << state << ": \"" << words << "\" " << t["colour"] << " on " << t["behind"];
            }
            EXPECT_TRUE(inside(t["box"], t["fit"]) && inside(t["box"], d["shown"]))
                << state << ": \"" << words << "\" " << t["box"] << " outside " << t["fit"];
          }
          if (!shape.controlsWhole) continue;
          for (const json& c : d["controls"])
            EXPECT_TRUE(inside(c["box"], d["shown"]) || inside(d["shown"], c["box"]))
                << state << ": @" << c["name"].get<std::string>() << " " << c["box"];
        }
      }
  }
  EXPECT_GT(texts, 0);
}

TEST(Legibility, TheDeskKeepsItsLabelsWhileTheTutorialHidesItsControls) {
  HeadlessGameOptions o = test::campaignStage(ScreenId::workroom, {.tutorial = 1});
  o.language = kEnglish;
  HeadlessGame game(o);
  ASSERT_EQ(game.run("30 describe desk.json\n31 end\n"), 0) << game.error();
  ASSERT_EQ(game.app().screen()->findVisible("news"), nullptr) << "the tutorial hides the desk";
  const json d = json::parse(read(std::filesystem::path(game.dataDir()) / "desk.json"));
  std::vector<std::string> drawn;
  for (const json& t : d["texts"]) drawn.push_back(t["text"]);
  for (const char* label : {"PARTY INFO", "AGENDA", "NEWS"})
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), label), drawn.end()) << label;
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// States where one part of a screen passes over another's words, each held
// to the rule that nothing is drawn over a text and every text stays in its
// box: the winner's banner (unfurling and whole) in place of its party's
// name, the race chart's share labels beside week 1's survey marks, the
// settings cluster's captions while its controls slide in and away, and the
// week's name inside the emblem's ring, at its longest ("MINGGU 10").
TEST(Legibility, NothingIsDrawnOverTheWordsWhereOnePartPassesAnother) {
  const auto finishedBy = [](ScreenId start, int party) {
    HeadlessGameOptions o;
    o.start = start;
    o.prepare = [party](GameContext& g) {
      autoplayCampaign(g.campaign, g.random, {.party = party, .focus = 4, .manager = 12}, nullptr,
                       &g.ledger);
      scColor(g.theme, g.campaign);
    };
    return o;
  };
  std::vector<DescribedCase> cases;
  for (int party = 1; party <= kParties; ++party) {
    cases.push_back({"count", finishedBy(ScreenId::count, party),
                     "306 describe unfurling.json\n400 describe verdict.json\n401 end\n"});
    cases.push_back(
        {"debrief", finishedBy(ScreenId::debrief, party), "30 describe debrief.json\n31 end\n"});
  }
  cases.push_back({"settings", test::startingAt(ScreenId::home),
                   "10 tap @settings\n14 describe opening.json\n40 tap @settings\n"
                   "42 describe closing-early.json\n50 describe closing-late.json\n51 end\n"});
  cases.push_back({"week 10", test::campaignStage(ScreenId::peralihan, {.week = 10}),
                   "10 describe zooming.json\n60 describe whole.json\n61 end\n"});
  const std::pair<int, int> shapes[] = {{960, 640}, {1080, 1920}};
  playInEachLanguageAndShape(cases, shapes, [](const HeadlessGame& game) {
    int described = 0;
    for (const auto& entry : std::filesystem::directory_iterator(game.dataDir())) {
      if (entry.path().extension() != ".json") continue;
      ++described;
      const json d = json::parse(read(entry.path()));
      for (const json& t : d["texts"]) {
        const std::string words = t["text"];
        EXPECT_LE(t["drawn_over"].get<double>(), 0.05)
            << entry.path().filename() << ": \"" << words << "\" " << t["box"];
        EXPECT_TRUE(inside(t["box"], t["fit"])) << entry.path().filename() << ": \"" << words
                                                << "\" " << t["box"] << " outside " << t["fit"];
      }
    }
    EXPECT_GT(described, 0);
  });
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// Whether a box reaches into the bands of a ring whose outer edge is `ring`
// (a rounded box, or a circle or stadium when `round`), `bands` wide.
bool ringCrosses(const Rect& box, const Rect& ring, bool round, double bands) {
  const bool apart = box.x >= ring.x + ring.w || ring.x >= box.x + box.w ||
                     box.y >= ring.y + ring.h || ring.y >= box.y + box.h;
  if (box.w <= 0 || box.h <= 0 || apart) return false;
  if (!round) {
    return box.x < ring.x + bands || box.y < ring.y + bands ||
           box.x + box.w > ring.x + ring.w - bands || box.y + box.h > ring.y + ring.h - bands;
  }
  const double outer = std::min(ring.w, ring.h) / 2;
  const double x0 = ring.x + outer, x1 = ring.x + ring.w - outer;
  const double y0 = ring.y + outer, y1 = ring.y + ring.h - outer;
  const double dx = std::max({0.0, x0 - (box.x + box.w), box.x - x1});
  const double dy = std::max({0.0, y0 - (box.y + box.h), box.y - y1});
  double farthest = 0;
  for (double px : {box.x, box.x + box.w})
    for (double py : {box.y, box.y + box.h})
      farthest =
          std::max(farthest, std::hypot(px - std::clamp(px, x0, x1), py - std::clamp(py, y0, y1)));
  return std::hypot(dx, dy) < outer && farthest > outer - bands;
}

Rect rectOf(const json& b) {
  return {b[0].get<double>(), b[1].get<double>(), b[2].get<double>(), b[3].get<double>()};
}

// The keyboard's ring round any control the title, the count and the debrief
// offer crosses no text's letters (the text's line box less its leading),
// but the control's own words inside it and what stands over the control.
// scripts/audit.sh holds every state of the walks to the same rule.
TEST(Legibility, TheRingRoundAnyControlCrossesNoWords) {
  const DescribedCase cases[] = {
      {"title", test::startingAt(ScreenId::home), "10 tap @settings\n40 describe a.json\n41 end\n"},
      {"count", test::finishedCampaign(ScreenId::count), "400 describe a.json\n401 end\n"},
      {"debrief", test::finishedCampaign(ScreenId::debrief), "30 describe a.json\n31 end\n"},
  };
  const std::pair<int, int> shapes[] = {{960, 640}, {800, 600}, {1920, 1080}, {1080, 1920}};
  playInEachLanguageAndShape(cases, shapes, [](const HeadlessGame& game) {
    const json d = json::parse(read(std::filesystem::path(game.dataDir()) / "a.json"));
    const double bands = 2 * kFocusRingBand * d["scale"].get<double>();
    const json& controls = d["controls"];
    int ringed = 0;
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const json& control = controls[i];
      if (!control.contains("ring")) continue;
      ++ringed;
      for (const json& t : d["texts"]) {
        const std::string owner = t["name"].is_null() ? "" : t["name"].get<std::string>();
        bool later = false;
        for (std::size_t j = i + 1; j < controls.size(); ++j)
          later = later || controls[j]["name"] == owner;
        if (later) continue;
        if (owner == control["name"] && inside(t["box"], control["box"])) continue;
        Rect letters = rectOf(t["box"]);
        const double leading = 0.15 * t["size"].get<double>() + 1;
        letters = {letters.x + 1, letters.y + leading, letters.w - 2, letters.h - 2 * leading};
        // A placed control's ring is drawn at its placement's scale.
        const double ringBands = bands * control.value("ring_scale", 1.0);
        EXPECT_FALSE(ringCrosses(letters, rectOf(control["ring"]), control["round"], ringBands))
            << "@" << control["name"].get<std::string>() << " and \""
            << t["text"].get<std::string>() << "\" " << t["box"];
      }
    }
    EXPECT_GT(ringed, 0);
  });
}

}  // namespace
}  // namespace tw
