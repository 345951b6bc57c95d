#include "screens/workroom/page_buttons.h"

#include "screens/workroom/history_rules.h"

namespace tw {

void makePageButton(Button& button, GameContext& context, int step) {
  button.tapped = [&context, step] {
    context.audio.play(synth::Sound::Click21B);
    Campaign& c = context.campaign;
    c.tcw = pagedWeek(c.tcw, c.cw, step);
  };
  button.wheelPages = step;
  // At the first or the latest week the button has nowhere to go.
  button.dimmed = [&context, step] {
    const Campaign& c = context.campaign;
    return pagedWeek(c.tcw, c.cw, step) == c.tcw;
  };
}

}  // namespace tw
