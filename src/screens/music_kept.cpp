#include "screens/music_kept.h"

#include "sim/core/campaign.h"

namespace tw {

std::vector<synth::Sound> musicKeptOn(ScreenId screen, int week) {
  using synth::Sound;
  switch (screen) {
    case ScreenId::splash:
    case ScreenId::home:
    case ScreenId::selectgame:
    case ScreenId::selectparty:
    case ScreenId::selectfocus:
    case ScreenId::selectmanager:
      return {Sound::Intro, Sound::Snd61};
    case ScreenId::peralihan:
      return {Sound::Snd61, Sound::Working};
    case ScreenId::workroom:
      // The week opening's piece is short: it renders again on the report.
      return {Sound::Working};
    case ScreenId::result:
      // The last week's report leads to the vote and the count.
      if (week >= kWeeks) return {Sound::Working, Sound::Loop21};
      return {Sound::Snd61, Sound::Working};
    case ScreenId::voting:
      return {Sound::Working, Sound::Loop21};
    case ScreenId::count:
    case ScreenId::debrief:
      return {Sound::Loop21, Sound::Intro};
  }
  return {};
}

}  // namespace tw
