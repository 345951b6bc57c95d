// A monkey at the game: random taps on the controls shown and anywhere,
// presses released elsewhere or never, releases out of nowhere, the back
// key, the window closed, idle stretches, over every screen from the title
// to the count. After every event the campaign must hold no NaN or
// infinity and every index must stay in its table; the sanitizers watch
// the rest. Sessions start on each screen in turn (with a campaign fit for
// it) and share one storage folder, so saves made in one are continued in
// another.
//
// TENWEEKS_MONKEY_SECONDS sets the time each test plays (scripts/monkey.sh
// --minutes N); TENWEEKS_MONKEY_SEED replaces the seeds. A failure names
// its seed, session and event: the same seed plays the same events again.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>

#include "campaign_invariants.h"
#include "screens_support.h"
#include "sim/core/autoplay.h"
#include "sim/core/flow.h"
#include "sim/rivals/rivals.h"

namespace tw {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kEventsPerSession = 150;
constexpr double kDefaultSeconds = 14;

double secondsToPlay() {
  const char* set = std::getenv("TENWEEKS_MONKEY_SECONDS");
  const double seconds = set ? std::atof(set) : kDefaultSeconds;
  return seconds > 0 ? seconds : kDefaultSeconds;
}

// A campaign fit for entering `start`, in a week drawn from `random`.
void prepareFor(GameContext& g, ScreenId start, std::mt19937_64& random) {
  std::uniform_int_distribution<int> party(1, kParties), week(1, kWeeks), coin(0, 1);
  g.settings.language = coin(random);
  g.settings.tutorial = coin(random);
  g.settings.sound = coin(random);
  scText(g.text, g.settings.language);
  Campaign& c = g.campaign;
  const AutoplayChoices choices{party(random), 1 + static_cast<int>(random() % kFocuses),
                                1 + static_cast<int>(random() % kManagers)};
  switch (start) {
    case ScreenId::splash:
    case ScreenId::home:
    case ScreenId::selectgame:
      return;
    case ScreenId::selectparty:
    case ScreenId::selectfocus:
    case ScreenId::selectmanager:
      test::freshCampaign(g, choices.party);
      return;
    default:
      break;
  }
  // The later screens: a campaign played by manager's choice up to a week.
  const bool finished = start == ScreenId::voting || start == ScreenId::count;
  const int upTo = finished ? kWeeks : week(random);
  setUpCampaign(c, g.random, choices, &g.ledger);
  for (int w = 1; w < upTo; ++w) {
    c.cw = w;
    playWeek(c, g.random, &g.ledger);
  }
  c.cw = upTo;
  if (finished) {
    playWeek(c, g.random, &g.ledger);
  } else if (start == ScreenId::result) {
    // Planned as the workroom leaves the week for its report.
    enterWorkroom(c, g.random);
    pressUntilAccepted(c, g.random);
  }
  scColor(g.theme, c);
}

class Monkey {
 public:
  Monkey(std::uint64_t seed, std::string dataDir) : random_(seed), dataDir_(std::move(dataDir)) {}

  // Plays one session from `start`; false (with the failure reported) when
  // the campaign went wrong.
  bool session(int index, ScreenId start, Clock::time_point until) {
    HeadlessGameOptions o;
    o.seed = random_();
    o.dataDir = dataDir_;
    o.start = start;
    o.prepare = [this, start](GameContext& g) { prepareFor(g, start, random_); };
    HeadlessGame game(o);
    if (!game.app().ok()) {
      ADD_FAILURE() << game.app().error();
      return false;
    }
    App& app = game.app();
    for (int e = 0; e < kEventsPerSession && !app.quitRequested() && Clock::now() < until; ++e) {
      const ScreenId on = app.currentScreen();
      const std::string what = act(app);
      visited_[static_cast<int>(on)] = true;
      visited_[static_cast<int>(app.currentScreen())] = true;
      const std::string fault = test::campaignFault(game.campaign());
      if (!fault.empty()) {
        ADD_FAILURE() << "session " << index << " (from " << screenName(start) << "), event " << e
                      << " on " << screenName(on) << ": " << what << ": " << fault;
        return false;
      }
    }
    return true;
  }

  bool visited(ScreenId id) const { return visited_[static_cast<int>(id)]; }

 private:
  // Frames pass as in the game: each one stepped, drawn and shown.
  void frames(App& app, int n) {
    for (int f = 0; f < n && !app.quitRequested(); ++f) {
      app.tick();
      app.render();
      app.present();
    }
  }

  Point anywhere() {
    // A little beyond the 960 x 640 plane too: a wide window shows more of it.
    std::uniform_real_distribution<double> x(-60, kDesignWidth + 60), y(-60, kDesignHeight + 60);
    return {x(random_), y(random_)};
  }

  // A control shown now, or a point anywhere when none is.
  Point onAControl(App& app, std::string& name) {
    const std::vector<std::string> names = app.screen()->visibleNames();
    if (names.empty()) return anywhere();
    name = names[random_() % names.size()];
    const Object* control = app.screen()->findVisible(name);
    return control && !control->hitArea.empty() ? control->shownArea().centre() : anywhere();
  }

  // One event and the frames after it; says what it did.
  std::string act(App& app) {
    std::ostringstream what;
    std::string name;
    const int roll = static_cast<int>(random_() % 100);
    if (roll < 45) {
      const Point p = onAControl(app, name);
      what << "tap @" << name;
      app.press(p);
      frames(app, 1);
      app.release(p);
      frames(app, 1 + static_cast<int>(random_() % 3));
    } else if (roll < 60) {
      const Point p = anywhere();
      what << "tap " << p.x << " " << p.y;
      app.press(p);
      frames(app, 1);
      app.release(p);
      frames(app, 1);
    } else if (roll < 70) {
      const Point from = random_() % 2 ? onAControl(app, name) : anywhere();
      const Point to = anywhere();
      const int held = static_cast<int>(random_() % 40);
      what << "press " << from.x << " " << from.y << ", release " << to.x << " " << to.y
           << " after " << held << " frames";
      app.press(from);
      frames(app, held);
      app.release(to);
      frames(app, 1);
    } else if (roll < 74) {
      const Point p = onAControl(app, name);
      what << "press @" << name << " never released";
      app.press(p);
      frames(app, 1 + static_cast<int>(random_() % 10));
    } else if (roll < 78) {
      const Point p = anywhere();
      what << "release " << p.x << " " << p.y << " without a press";
      app.release(p);
      frames(app, 1);
    } else if (roll < 84) {
      what << "key back";
      app.back();
      frames(app, 1);
    } else if (roll < 85) {
      what << "window closed";
      app.closeWindow();
      frames(app, 1);
    } else {
      const int idle = 1 + static_cast<int>(random_() % 90);
      what << idle << " idle frames";
      frames(app, idle);
    }
    return what.str();
  }

  std::mt19937_64 random_;
  std::string dataDir_;
  bool visited_[kScreenCount]{};
};

class MonkeyAtTheGame : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(MonkeyAtTheGame, LeavesTheCampaignSoundOnEveryScreen) {
  std::uint64_t seed = GetParam();
  if (const char* set = std::getenv("TENWEEKS_MONKEY_SEED"))
    seed += std::strtoull(set, nullptr, 10);
  std::string pattern =
      (std::filesystem::temp_directory_path() / "tenweeks-monkey-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::string dir = pattern;

  Monkey monkey(seed, dir);
  const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(secondsToPlay()));
  int sessions = 0;
  // Each screen in turn, the first few sessions short enough to reach them all.
  while (Clock::now() < until) {
    const auto start = static_cast<ScreenId>(sessions % kScreenCount);
    if (!monkey.session(sessions, start, until)) {
      ADD_FAILURE() << "seed " << seed << "; storage folder kept in " << dir;
      return;
    }
    ++sessions;
  }
  std::filesystem::remove_all(dir);
  RecordProperty("sessions", sessions);
  for (int s = 0; s < kScreenCount && sessions >= kScreenCount; ++s)
    EXPECT_TRUE(monkey.visited(static_cast<ScreenId>(s))) << screenName(static_cast<ScreenId>(s));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyAtTheGame, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
}  // namespace tw
