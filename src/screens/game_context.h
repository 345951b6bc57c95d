#pragma once
// What every screen is given: the campaign, the settings, the text table,
// the theme, sound, drawing, the game services and the random source, and
// the requests a screen makes of the game (next screen, quit, a message).
//
// The screens library (src/screens/CMakeLists.txt: `tenweeks_screens`)
// defines makeScreen(); the game library links it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "leaderboard/game_services.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/frame_timer.h"
#include "platform/screen.h"
#include "screens/campaign_steps.h"
#include "screens/ranked_game.h"
#include "sim/core/campaign.h"
#include "sim/core/random.h"
#include "sim/ledger/ledger.h"
#include "storage/settings.h"
#include "text/presentation.h"
#include "text/text_table.h"

namespace tw {

// The screens in their fixed order.
enum class ScreenId {
  splash,
  home,
  selectgame,
  selectparty,
  selectfocus,
  selectmanager,
  peralihan,
  workroom,
  result,
  voting,
  count,
  debrief  // why the votes fell as they did, reached from the count
};
inline constexpr int kScreenCount = static_cast<int>(ScreenId::debrief) + 1;

// The screens' names as scripts write them ("home", "workroom", "count").
inline constexpr const char* kScreenNames[kScreenCount] = {
    "splash",    "home",     "selectgame", "selectparty", "selectfocus", "selectmanager",
    "peralihan", "workroom", "result",     "voting",      "count",       "debrief"};
inline const char* screenName(ScreenId id) {
  return kScreenNames[static_cast<int>(id)];
}
inline bool isScreenName(std::string_view name) {
  for (const char* each : kScreenNames)
    if (name == each) return true;
  return false;
}

class CoachRun;

struct GameContext {
  Campaign& campaign;
  // Why the votes fell as they did: the causes of the campaign's weeks,
  // kept with the saved campaign (a set saved before the ledger was kept
  // brings none, and its weeks before the continue stay unknown).
  CampaignLedger& ledger;
  Settings& settings;
  TextTable& text;
  Theme& theme;
  Audio& audio;
  Canvas& canvas;  // drawing, picture sizes and text measurement
  GameServices& services;
  Random& random;
  std::string storageDir;  // settings, saved campaign and leaderboard files
  static constexpr int frameRate = kFrameRate;

  // Asks for another screen; the switch happens between frames, so a screen
  // may ask from inside its own handlers.
  std::function<void(ScreenId)> requestScreen;
  // Ends the game after this frame.
  std::function<void()> quit;
  // A modal one-line message over the game, dismissed by a tap; a message
  // asked for while one is shown follows once it is dismissed.
  std::function<void(const std::string&)> showMessage;
  // The screen being shown.
  std::function<ScreenId()> currentScreen;
  // Writes the settings file (scSavesetting). A write that fails is shown
  // as a message, once until a write succeeds again; the game goes on.
  std::function<bool()> saveSettings;
  // A step that draws inside a screen: runs `step`, which draws from
  // `random`, at once; in a ranked campaign once the scores service has
  // answered with the step's draws, and not at all when it cannot be reached.
  std::function<void(const DrawAsk&, std::function<void()>)> drawStep =
      [](const DrawAsk&, const std::function<void()>& step) { step(); };
  // Ranked play; null unless the game was given a scores service.
  RankedGame* ranked = nullptr;
  // The coach: keeps each week's state and searches after the count; null
  // where the game runs without one.
  CoachRun* coach = nullptr;
  // The screen shown before the current one (the count knows when the
  // player comes back to it from the debrief).
  ScreenId previousScreen = ScreenId::splash;
  // Another game holds the data folder: this one reads it (continue
  // included) but writes neither the saved campaign nor the settings.
  bool folderHeldElsewhere = false;
  // The campaign's steps as the screens run them; the record listens.
  CampaignSteps steps{};
};

// Builds a screen; defined by the screens library.
std::unique_ptr<Screen> makeScreen(ScreenId id, GameContext& context);

}  // namespace tw
