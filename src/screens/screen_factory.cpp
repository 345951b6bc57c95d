/*
 * Turns a ScreenId into a newly built screen that works on the given context, and hands its
 * ownership to the caller. Some screens are constructed here directly, the others through make
 * functions of their own.
 */
#include "screens/campaign_screens.h"
#include "screens/home_screen.h"
#include "screens/select_focus_screen.h"
#include "screens/select_game_screen.h"
#include "screens/select_manager_screen.h"
#include "screens/select_party_screen.h"
#include "screens/splash_screen.h"
#include "screens/week_opening_screen.h"

namespace tw {

// Each call builds afresh and keeps nothing, so state that must outlast a screen belongs in the
// context.
std::unique_ptr<Screen> makeScreen(ScreenId id, GameContext& context) {
  switch (id) {
    case ScreenId::splash:
      return std::make_unique<SplashScreen>(context);
    case ScreenId::home:
      return std::make_unique<HomeScreen>(context);
    case ScreenId::selectgame:
      return std::make_unique<SelectGameScreen>(context);
    case ScreenId::selectparty:
      return std::make_unique<SelectPartyScreen>(context);
    case ScreenId::selectfocus:
      return std::make_unique<SelectFocusScreen>(context);
    case ScreenId::selectmanager:
      return std::make_unique<SelectManagerScreen>(context);
    case ScreenId::peralihan:
      return std::make_unique<WeekOpeningScreen>(context);
    case ScreenId::workroom:
      return makeWorkroomScreen(context);
    case ScreenId::result:
      return makeResultScreen(context);
    case ScreenId::voting:
      return makeVotingScreen(context);
    case ScreenId::count:
      return makeCountScreen(context);
    case ScreenId::debrief:
      return makeDebriefScreen(context);
  }
  // Reached only by a value outside the cases; without a default, a compiler can warn about an
  // enumerator left out.
  return nullptr;
}

}  // namespace tw
