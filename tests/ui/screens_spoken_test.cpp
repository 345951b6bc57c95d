// What a screen reader is told: the focused control's words as the ring
// moves, and each new advisor paragraph whole as it begins.
#include <gtest/gtest.h>

#include "app/spoken_screen.h"
#include "screens_support.h"
#include "text/keys/keys_planner.h"
#include "text/keys/keys_setup.h"

namespace tw {
namespace {

TEST(Spoken, SaysTheFocusedControlAndTheAdvisorsNewWords) {
  HeadlessGame game(test::startingAt(ScreenId::home));
  SpokenScreen spoken;
  ASSERT_EQ(game.run("2 end\n"), 0);
  EXPECT_EQ(spoken.follow(game.app().screen()), "") << "no ring yet, nothing to say";
  ASSERT_EQ(game.run("0 key tab\n2 end\n"), 0);
  EXPECT_EQ(spoken.follow(game.app().screen()), game.context().text.at(key::kPlay));
  EXPECT_EQ(spoken.follow(game.app().screen()), "") << "said once";
  ASSERT_EQ(game.run("0 key tab\n2 end\n"), 0);
  EXPECT_EQ(spoken.follow(game.app().screen()), game.context().text.at(key::kSettings));

  // The tutorial's first page, whole as soon as it begins to type.
  HeadlessGame workroom(test::campaignStage(ScreenId::workroom, {.tutorial = 1}));
  SpokenScreen told;
  ASSERT_EQ(workroom.run("30 end\n"), 0);
  const std::string page = told.follow(workroom.app().screen());
  EXPECT_EQ(page, workroom.context().text.at(key::tutorialPage(0)));
  EXPECT_EQ(told.follow(workroom.app().screen()), "");
}

}  // namespace
}  // namespace tw
