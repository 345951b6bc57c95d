// The description of a screen: its controls with their boxes and the
// focus, and every text drawn with its box, size, colour, the box it must
// fit and what it is read against, measured from the frame's own pixels.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/headless_game.h"
#include "platform/canvas.h"

namespace tw {
namespace {

using nlohmann::json;

constexpr Colour kBlue{20, 60, 160, 255};
constexpr Colour kYellow{250, 210, 40, 255};

// A named card with a caption and a shadow, a control placed at half its
// size, a text over a plain ground, one half of it drawn over afterwards,
// and a text behind a veil.
class Board : public Screen {
 public:
  explicit Board(bool veiled) : veiled_(veiled) {
    auto& card = add<Card>();
    card.hitArea = {100, 100, 200, 80};
    card.name = "card";
    auto& small = add<Block>();
    small.hitArea = {400, 300, 100, 100};
    small.placement = {0.5, {200, 250}};  // shown at (400, 400), 50 x 50
    small.name = "small";
  }
  void drawBackground(Canvas& c) const override {
    c.fillWindow(kPaper);
    if (veiled_) {
      c.text("BEHIND", {600, 500}, centredText(Font::Large, 30, kInk));
      c.fillWindow(withOpacity(kInk, 0.8));
    }
    c.fillRect({500, 300, 300, 100}, kBlue);
    TextStyle wide = centredText(Font::Large, 40, kYellow);
    c.text("HALF HIDDEN", {650, 350}, wide);
  }
  void drawForeground(Canvas& c) const override { c.fillRect({650, 290, 200, 120}, kPaper); }

 private:
  class Card : public Object {
    void draw(Canvas& c) const override {
      c.fillRect({hitArea.x + 4, hitArea.y + 4, hitArea.w, hitArea.h}, withOpacity(kInk, 0.3));
      c.fillRect(hitArea, kInk);
      c.text("CAPTION", hitArea.centre(), centredText(Font::Small, 20, kWhite));
    }
  };
  class Block : public Object {
    void draw(Canvas& c) const override { c.fillRect(hitArea, kBlue); }
  };
  bool veiled_;
};

json describedBoard(bool veiled, int width, int height, const std::string& keys = "") {
  HeadlessGameOptions o;
  o.width = width;
  o.height = height;
  o.factory = [veiled](ScreenId, GameContext&) { return std::make_unique<Board>(veiled); };
  HeadlessGame game(o);
  EXPECT_EQ(game.run(keys + "3 describe board.json\n4 end\n"), 0) << game.error();
  std::ifstream in(game.dataDir() + "/board.json");
  std::stringstream all;
  all << in.rdbuf();
  return json::parse(all.str());
}

const json* textOf(const json& d, const std::string& words) {
  for (const json& t : d["texts"]) {
    if (t["text"] == words) return &t;
  }
  return nullptr;
}

TEST(Description, ListsTheControlsAndTheTextsInWindowPixels) {
  for (auto [w, h, scale] : {std::tuple{960, 640, 1.0}, {1920, 1280, 2.0}}) {
    SCOPED_TRACE(w);
    const json d = describedBoard(false, w, h, "0 key tab\n");
    EXPECT_EQ(d["window"], json::array({w, h}));
    ASSERT_EQ(d["controls"].size(), 2u);
    const json& card = d["controls"][0];
    EXPECT_EQ(card["name"], "card");
    EXPECT_EQ(card["box"], json::array({100 * scale, 100 * scale, 200 * scale, 80 * scale}));
    EXPECT_EQ(card["focused"], true);
    // What it drew, its shadow too.
    EXPECT_EQ(card["drawn"], json::array({100 * scale, 100 * scale, 204 * scale, 84 * scale}));
    // A placed control: its box and drawing where the screen shows them.
    const json& small = d["controls"][1];
    EXPECT_EQ(small["name"], "small");
    EXPECT_EQ(small["box"], json::array({400 * scale, 400 * scale, 50 * scale, 50 * scale}));
    EXPECT_EQ(small["drawn"], small["box"]);

    const json* caption = textOf(d, "CAPTION");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ((*caption)["name"], "card");
    EXPECT_EQ((*caption)["fit"], card["box"]) << "a caption fits its control";
    EXPECT_NEAR((*caption)["size"].get<double>(), 20 * scale, 0.5);
    EXPECT_EQ((*caption)["colour"], "#ffffff");
    EXPECT_EQ((*caption)["behind"], "#1e1e2a");
    const auto& box = (*caption)["box"];
    EXPECT_GT(box[0].get<double>(), 100 * scale);
    EXPECT_LT(box[0].get<double>() + box[2].get<double>(), 300 * scale);
    EXPECT_NEAR((*caption)["contrast"].get<double>(),
                contrastRatio({255, 255, 255}, {kInk.r, kInk.g, kInk.b}), 0.01);
    // The ring drawn round the focused card crosses none of its letters.
    EXPECT_EQ((*caption)["drawn_over"].get<double>(), 0);

    const json* half = textOf(d, "HALF HIDDEN");
    ASSERT_NE(half, nullptr);
    EXPECT_EQ((*half)["name"], nullptr) << "the screen's own drawing";
    EXPECT_EQ((*half)["behind"], "#143ca0");
    EXPECT_EQ((*half)["fit"], json::array({0, 0, w, h}));
    // The paper laid over its right half: about half its letters.
    EXPECT_NEAR((*half)["drawn_over"].get<double>(), 0.5, 0.15);
  }
}

TEST(Description, LeavesOutWhatAVeilOverTheDisplayHides) {
  const json d = describedBoard(true, 960, 640);
  EXPECT_EQ(textOf(d, "BEHIND"), nullptr);
  EXPECT_NE(textOf(d, "HALF HIDDEN"), nullptr);
}

TEST(Description, GoesBesideEachShotWithTheDescribeOption) {
  HeadlessGameOptions o;
  o.start = ScreenId::home;
  HeadlessGame probe(o);
  o.describeDir = probe.dataDir() + "/descriptions";
  HeadlessGame game(o);
  ASSERT_EQ(game.run("2 shot title\n3 end\n"), 0) << game.error();
  std::ifstream in(o.describeDir + "/title.json");
  ASSERT_TRUE(in.good());
  std::stringstream all;
  all << in.rdbuf();
  const json d = json::parse(all.str());
  EXPECT_EQ(d["screen"], "home");
  std::vector<std::string> names;
  for (const json& c : d["controls"]) names.push_back(c["name"]);
  EXPECT_NE(std::find(names.begin(), names.end(), "play"), names.end());
  EXPECT_FALSE(d["texts"].empty());
}

}  // namespace
}  // namespace tw
