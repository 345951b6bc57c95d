/*
 * Draws the credits in two layers: the card with its border and close mark, sized from the panel's
 * area at each draw, and the texts, placed at fixed distances from its top edge.
 */
#include "screens/credits_panel.h"

#include "screens/game_screen.h"
#include "screens/layout/home_layout.h"
#include "screens/widgets.h"
#include "text/text_keys.h"

namespace tw {

namespace {
constexpr Colour kYellow{255, 215, 0, 255};
constexpr Colour kNight{43, 43, 69, 255};
}  // namespace

// The table is kept by reference and read at each draw, so it must outlive the panel.
CreditsPanel::CreditsPanel(const TextTable& text) : Panel(layout::kCreditsPanel), text_(text) {}

void CreditsPanel::drawGrowing(Canvas& canvas) const {
  const Rect r = area();
  paperCard(canvas, r, 28, kNight);
  // An inset of 10 on each side takes 20 off the width and height.
  canvas.strokeRoundedRect({r.x + 10, r.y + 10, r.w - 20, r.h - 20}, 20, 2,
                           withOpacity(kYellow, 0.5));
  canvas.picture("btn_close", {r.x + r.w - 34, r.y + 34}, {.width = 48, .height = 48});
}

void CreditsPanel::drawOpened(Canvas& canvas) const {
  TextStyle heading = centredText(Font::Large, 34, kYellow);
  TextStyle line = heading;
  line.font = Font::Small;
  line.size = kTextSize;
  line.colour = kWhite;

  // Laid out from the panel's top edge.
  const double x = area().centre().x, top = area().y;
  canvas.text(text_.at(key::kCreditsHeading), {x, top + 50}, heading);
  TextStyle team = heading;
  team.size = 28;
  canvas.text(text_.at(key::kCreditsTeam), {x, top + 90}, team);
  canvas.text(text_.at(key::kCreditsMadeBy), {x, top + 128}, line);
  canvas.text(text_.at(key::kCreditsMusic), {x, top + 190}, heading);
  // Each track takes two rows 26 apart, and the next starts 70 lower: track 1 at top + 235, its
  // note at 261, track 2 at 305.
  double y = top + 235;
  for (int n = 1; n <= key::kMusicCredits; ++n) {
    canvas.text(text_.at(key::creditsTrack(n)) + " - " + text_.at(key::kCreditsComposer), {x, y},
                line);
    canvas.text(text_.at(key::kCreditsComposerNote), {x, y + 26}, line);
    y += 70;
  }
}

}  // namespace tw
