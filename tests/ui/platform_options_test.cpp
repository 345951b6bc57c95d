/*
 * Hands argument lists to parseOptions and checks the two parts of what comes back: the filled-in
 * options and an error text, empty for an accepted line and set for a refused one.
 */
#include <gtest/gtest.h>

#include "app/options.h"

namespace tw {
namespace {

TEST(Options, ReadsEveryOption) {
  const ParsedOptions p =
      parseOptions({"--data", "d", "--seed", "42", "--leaderboard", "board", "--assets", "a",
                    "--headless", "--script", "s.txt", "--shots", "out", "--size", "1024x768",
                    "--draws", "draws.txt", "--json", "campaign.json"});
  ASSERT_TRUE(p.error.empty()) << p.error;
  const AppOptions& o = p.options;
  EXPECT_EQ(o.dataDir, "d");
  // Stops the test here when no seed was read, since dereferencing an empty optional on the next
  // line would be undefined.
  ASSERT_TRUE(o.seed.has_value());
  EXPECT_EQ(*o.seed, 42u);
  EXPECT_EQ(o.leaderboardId, "board");
  EXPECT_EQ(o.assetsDir, "a");
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.scriptPath, "s.txt");
  EXPECT_EQ(o.shotsDir, "out");
  EXPECT_EQ(o.width, 1024);
  EXPECT_EQ(o.height, 768);
  EXPECT_EQ(o.drawsFile, "draws.txt");
  EXPECT_EQ(o.jsonFile, "campaign.json");
  EXPECT_FALSE(parseOptions({}).options.seed.has_value());
  // A script without --headless plays in the window.
  const ParsedOptions windowed = parseOptions({"--script", "s.txt"});
  EXPECT_TRUE(windowed.error.empty()) << windowed.error;
  EXPECT_FALSE(windowed.options.headless);
}

TEST(Options, ABadLineIsAnError) {
  // Each row breaks one rule, such as a seed with trailing letters or a width of 10. A lone
  // --headless is refused, though it passes above beside --script.
  const std::vector<std::vector<std::string>> bad = {
      {"--frobnicate"},   {"--data"},        {"--seed", "-1"},     {"--seed", "12x"},
      {"--size", "1024"}, {"--size", "0x0"}, {"--size", "10x768"}, {"--headless"},
      {"--data", ""},     {"--draws"},       {"--json", ""},
  };
  for (const auto& args : bad) {
    EXPECT_FALSE(parseOptions(args).error.empty()) << args[0];
  }
}

}  // namespace
}  // namespace tw
