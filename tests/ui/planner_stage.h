#pragma once
// A campaign week on a bare stage: the workroom's entry actions and a plain
// backdrop, so the planner and the advisor can be tried on their own.
#include <memory>

#include "screens/game_screen.h"
#include "screens/workroom/workroom_panels.h"
#include "screens_support.h"
#include "sim/core/flow.h"

namespace tw::test {

class PlannerStage : public GameScreen {
 public:
  explicit PlannerStage(GameContext& context) : GameScreen(context) {}
  void enter() override { enterWorkroom(ctx.campaign, ctx.random); }
  void drawBackground(Canvas& canvas) const override {
    canvas.backdrop(colour(ctx.theme.c_theme[1]), "bg_pattern", kWhite);
  }
  Panel& openAgenda() {
    AgendaHooks hooks;
    hooks.closed = [this](bool complete) {
      ++closes;
      lastComplete = complete;
    };
    hooks.showStandardControls = [this] { showStandardControls(); };
    return openAgendaPanel(*this, ctx, hooks);
  }
  int closes = 0;
  bool lastComplete = false;
};

// Week `week` of a campaign for `party` with `manager`, on the stage.
inline HeadlessGameOptions plannerStage(int week, int party = 1, int manager = 1,
                                        std::uint64_t seed = 1) {
  HeadlessGameOptions o;
  o.seed = seed;
  o.start = ScreenId::workroom;
  o.prepare = [=](GameContext& g) {
    freshCampaign(g, party);
    g.campaign.selfocus[party] = 1;
    scAddfocus(g.campaign, g.random);
    g.campaign.selmanager[party] = manager;
    commitManager(g.campaign, party);
    g.campaign.cw = week;
    g.settings.tutorial = 0;
  };
  o.factory = [](ScreenId id, GameContext& g) -> std::unique_ptr<Screen> {
    if (id == ScreenId::workroom) return std::make_unique<PlannerStage>(g);
    return makeScreen(id, g);
  };
  return o;
}

inline PlannerStage& stageOf(HeadlessGame& game) {
  return *dynamic_cast<PlannerStage*>(game.app().screen());
}

}  // namespace tw::test
