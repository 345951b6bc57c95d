// Two games alive at once in one process, as tests keep them: each runs
// its script, and either may close first without shutting SDL or the font
// library down under the other.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/headless_game.h"

namespace tw {
namespace {

bool wroteShot(const HeadlessGame& game, const std::string& name) {
  std::error_code ec;
  return std::filesystem::file_size(game.dataDir() + "/" + name + ".png", ec) > 0 && !ec;
}

TEST(TwoGames, BothRunAndEitherMayCloseFirst) {
  for (const bool firstClosesFirst : {true, false}) {
    SCOPED_TRACE(firstClosesFirst ? "the first game closes first" : "the second closes first");
    auto first = std::make_unique<HeadlessGame>();
    auto second = std::make_unique<HeadlessGame>();
    ASSERT_EQ(first->run("5 shot first\n"), 0) << first->error();
    ASSERT_EQ(second->run("5 shot second\n"), 0) << second->error();
    EXPECT_TRUE(wroteShot(*first, "first"));
    EXPECT_TRUE(wroteShot(*second, "second"));

    std::unique_ptr<HeadlessGame>& closing = firstClosesFirst ? first : second;
    std::unique_ptr<HeadlessGame>& staying = firstClosesFirst ? second : first;
    closing.reset();
    // The one left still draws its pictures and text (the title screen).
    ASSERT_EQ(staying->run("300 shot later\n"), 0) << staying->error();
    EXPECT_EQ(staying->screen(), ScreenId::home);
    EXPECT_TRUE(wroteShot(*staying, "later"));
    staying.reset();
  }
  // With every game gone, a new one starts afresh.
  HeadlessGame again;
  ASSERT_EQ(again.run("5 shot again\n"), 0) << again.error();
  EXPECT_TRUE(wroteShot(again, "again"));
}

}  // namespace
}  // namespace tw
