/*
 * Builds the text that a headless game runs to play a campaign, one command a line after a number
 * that does not fall within a script. The scripts join by screen: the set-up ends on peralihan,
 * where weekScript starts, and countScript starts on voting. Run them in that order, with one
 * weekScript for each week.
 */
#include "campaign_scripts.h"

#include <sstream>

#include "text/presentation.h"

namespace tw::test {

// Built on the first call and kept, so the reference stays valid for later callers.
const std::string& anywhere() {
  static const std::string kAnywhere =
      std::to_string(kDesignWidth / 2) + " " + std::to_string(kDesignHeight / 2);
  return kAnywhere;
}

// The numbers go into the control names unchecked: party 2 taps @party-2. They must name controls
// the screens have.
std::string setUpScript(int party, int focus, int manager, CampaignKind kind) {
  std::ostringstream s;
  s << "250 expect screen home\n"
    << "250 tap @tutorial\n"
    << "260 tap @play\n"
    << "300 expect screen selectgame\n";
  if (kind == CampaignKind::ranked)
    s << "300 expect visible @new-game\n"  // the unranked game stays offered beside it
      << "300 tap @ranked\n";
  else
    s << "300 tap @new-game\n";
  s << "320 expect screen selectparty\n"
    << "320 tap @party-" << party << "\n"
    << "370 tap @next\n"
    << "390 expect screen selectfocus\n"
    << "400 tap @focus-" << focus << "\n"
    << "410 tap @next\n"
    << "430 expect screen selectmanager\n"
    << "440 tap @manager-" << manager << "\n"
    << "450 tap @next\n"
    << "470 expect screen peralihan\n"
    << "471 end\n";
  return s.str();
}

// The numbering starts again at 0 and nothing names the week, so the same text serves for each
// one.
std::string weekScript() {
  std::ostringstream s;
  s << "0 expect screen peralihan\n"
    << "0 tap " << anywhere() << "\n"
    << "5 expect screen workroom\n"
    << "5 tap @agenda\n"
    << "20 tap @managers-choice\n"
    << "25 tap @close\n"
    << "40 tap @next\n"
    << "45 expect screen result\n"
    << "60 tap " << anywhere() << "\n"
    << "65 tap " << anywhere() << "\n"
    << "70 end\n";
  return s.str();
}

std::string countScript() {
  return "0 expect screen voting\n0 tap " + anywhere() + "\n5 expect screen count\n6 end\n";
}

}  // namespace tw::test
