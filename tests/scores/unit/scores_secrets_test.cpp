// The service's secrets: the keyed hash, the step seeds, the step source
// and the key file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>

#include "scores/config.h"
#include "scores/keyed_hash.h"
#include "scores/step_random.h"

namespace tw::scores {
namespace {

// Checks how secrets are derived, compared, loaded and configured, through calls to the service's
// own functions. Key, secret, id and step name go into a seed digest, and that digest starts a
// random source whose draws must repeat. Tokens are compared with a kept hash, and keys come from
// a file or from an environment variable. The key file cases work in a temporary folder, while the
// configuration cases share the process environment, so they set the variable before parsing and
// unset it at the end.
TEST(ScoresSecrets, HmacMatchesTheStandardsVector) {
  // RFC 4231, test case 2.
  const Digest d = hmacSha256("Jefe", "what do ya want for nothing?");
  EXPECT_EQ(hexOf(d.data(), d.size()),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(ScoresSecrets, EveryPartOfAStepSeedCounts) {
  // The set keeps one copy of equal digests, so its size at the end counts the distinct seeds
  // among the seven inserted.
  const std::string key(32, 'k');
  std::set<Digest> seeds;
  seeds.insert(stepSeed(key, "secret", "id", "week/1"));
  seeds.insert(stepSeed(key, "secret", "id", "week/2"));
  seeds.insert(stepSeed(key, "secret", "id2", "week/1"));
  seeds.insert(stepSeed(key, "secret2", "id", "week/1"));
  seeds.insert(stepSeed(std::string(32, 'K'), "secret", "id", "week/1"));
  // Moving a character from one part to the next is another seed too.
  seeds.insert(stepSeed(key, "secretid", "", "week/1"));
  // Secret and id join to "secretid" here, as in the first and the previous such seed. Were the
  // parts simply run together, these three would collapse into one and the set would hold 5.
  seeds.insert(stepSeed(key, "secreti", "d", "week/1"));
  EXPECT_EQ(seeds.size(), 7u);
  // The set cannot show that equal inputs give equal seeds, so that is checked apart.
  EXPECT_EQ(stepSeed(key, "secret", "id", "week/1"), stepSeed(key, "secret", "id", "week/1"));
}

// A token is its campaign's only when its hash matches the kept hash whole:
// one that matches in its first characters and differs later is refused,
// wherever the difference lies.
TEST(ScoresSecrets, ATokenMatchesOnlyTheWholeOfItsHash) {
  const std::string token = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
  const std::string kept = sha256Hex(token);
  // Fatal on failure, because the cases below index up to position 63 and cut at fixed lengths.
  ASSERT_EQ(kept.size(), 64u);
  const auto differentAt = [&](std::size_t at) {
    std::string h = kept;
    // A '0' becomes '1' and anything else becomes '0', so the character changes whatever the hash
    // holds there.
    h[at] = h[at] == '0' ? '1' : '0';
    return h;
  };
  struct Case {
    const char* what;
    std::string storedHash;
    bool matches;
  };
  const Case cases[] = {
      {"its own hash", kept, true},
      {"the last character differs", differentAt(63), false},
      {"the second half differs", differentAt(32), false},
      {"the ninth character differs", differentAt(8), false},
      {"the first character differs", differentAt(0), false},
      {"only its first eight characters", kept.substr(0, 8), false},
      {"only its first half", kept.substr(0, 32), false},
      {"one character short", kept.substr(0, 63), false},
      {"one character more", kept + "0", false},
      {"the hash in capitals",
       [&] {
         std::string h = kept;
         // The cast to unsigned char comes first because toupper is undefined for negative values
         // other than EOF.
         for (char& ch : h) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
         return h;
       }(),
       false},
      {"nothing kept", "", false},
      {"another token's hash", sha256Hex(token + "0"), false},
  };
  for (const Case& c : cases) EXPECT_EQ(tokenMatches(token, c.storedHash), c.matches) << c.what;
  EXPECT_FALSE(tokenMatches("", kept));
  EXPECT_FALSE(tokenMatches(token.substr(0, 31), kept));
}

TEST(ScoresSecrets, AStepSourceRepeatsItselfAndKeepsToItsRanges) {
  const Digest seed = stepSeed(std::string(32, 'k'), "s", "c", "setup");
  GameRandom a = stepRandom(seed), b = stepRandom(seed);
  for (int i = 0; i < 1000; ++i) {
    const double u = a.uniform(-5, 5);
    // Both sources must be asked for the same draws in the same order; an extra draw on one side
    // would put them out of step.
    EXPECT_EQ(u, b.uniform(-5, 5));
    EXPECT_GE(u, -5);
    EXPECT_LT(u, 5);
    const int p = a.pick(7);
    EXPECT_EQ(p, b.pick(7));
    EXPECT_GE(p, 0);
    EXPECT_LT(p, 7);
  }
  GameRandom zero = stepRandom(Digest{});  // the all-zero state would only ever give zeros
  std::set<int> seen;
  // A fair source would miss one of the four values in 64 picks about 4 times in 100 million, and
  // the fixed seed makes the outcome the same on every run.
  for (int i = 0; i < 64; ++i) seen.insert(zero.pick(4));
  EXPECT_EQ(seen.size(), 4u);
}

TEST(ScoresSecrets, TheKeyFileIsTheOwnersAlone) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("tw-key-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const auto write = [&](const char* name, const std::string& text, mode_t mode) {
    const auto path = (dir / name).string();
    // The unnamed stream closes at the end of this statement, so the text is written before the
    // mode changes. With 0400 set first, an ordinary user could not open the file for writing.
    std::ofstream(path) << text;
    chmod(path.c_str(), mode);
    return path;
  };
  const std::string key(64, 'a');
  struct Case {
    const char* what;
    std::string path;
    bool loads;
  };
  // The short key is 31 characters plus a newline, 32 bytes in all, so it is refused only if the
  // newline does not count towards the length.
  const Case cases[] = {
      {"owner only", write("good", key + "\n", 0600), true},
      {"owner read only", write("readonly", key, 0400), true},
      {"group can read", write("group", key, 0640), false},
      {"anyone can read", write("world", key, 0644), false},
      {"too short", write("short", std::string(31, 'a') + "\n", 0600), false},
      {"missing", (dir / "none").string(), false},
      {"a folder", dir.string(), false},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto loaded = loadKeyFile(c.path, error);
    EXPECT_EQ(loaded.has_value(), c.loads) << c.what;
    if (loaded) {
      // The expected key has no newline, so the one written to the "good" file must have been
      // dropped.
      EXPECT_EQ(*loaded, key) << c.what;
    }
    // A refusal never quotes the key.
    EXPECT_EQ(error.find(key.substr(0, 16)), std::string::npos) << c.what;
  }
  std::filesystem::remove_all(dir);
}

TEST(ScoresSecrets, TheServiceListensOnLoopbackUnlessToldOtherwise) {
  setenv("TENWEEKS_SCORES_KEY", std::string(40, 'z').c_str(), 1);
  EXPECT_EQ(parseConfig({}).config.host, "127.0.0.1");
  EXPECT_EQ(parseConfig({"--host", "0.0.0.0"}).config.host, "0.0.0.0");
  // The last argument of setenv, 1, overwrites the 40-character key; with 0 the old value would
  // stay and no error would follow.
  setenv("TENWEEKS_SCORES_KEY", "short", 1);
  EXPECT_NE(parseConfig({}).error, "");
  unsetenv("TENWEEKS_SCORES_KEY");
  EXPECT_NE(parseConfig({}).error, "");
}

TEST(ScoresSecrets, AnEmptyHostOrAConnectionStringThatDoesNotReadIsRefusedWithItsReason) {
  // With an acceptable key in place, an error below comes from the arguments, and the accepted
  // cases can expect an empty one.
  setenv("TENWEEKS_SCORES_KEY", std::string(40, 'z').c_str(), 1);
  struct Case {
    std::vector<std::string> args;
    const char* reason;  // a part of the message; empty: taken
  };
  const Case cases[] = {
      {{"--host", ""}, "--host"},
      {{"--database", "garbage==="}, "invalid connection option \"garbage\""},
      {{"--database", "host=db garbage"}, "missing \"=\" after \"garbage\""},
      {{"--database", "host='db"}, "unterminated quoted string"},
      {{"--database", "postgresql://tenweeks@db.example:5432/tenweeks"}, ""},
      {{"--database", "host=127.0.0.1 port=5432 dbname=tenweeks user=tenweeks"}, ""},
  };
  for (const Case& c : cases) {
    const std::string error = parseConfig(c.args).error;
    // Tests the first character, which is the terminator when the expected reason is empty.
    if (*c.reason)
      EXPECT_NE(error.find(c.reason), std::string::npos) << c.args[1] << ": " << error;
    else
      EXPECT_EQ(error, "") << c.args[1];
  }
  // The reason never repeats a password.
  const std::string error = parseConfig({"--database", "password=hunter22 bad"}).error;
  EXPECT_NE(error, "");
  EXPECT_EQ(error.find("hunter22"), std::string::npos) << error;
  unsetenv("TENWEEKS_SCORES_KEY");
}

}  // namespace
}  // namespace tw::scores
