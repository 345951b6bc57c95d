/*
 * Shows the leaderboard as a card over the dimmed screen and opens and closes it through the
 * services object, which holds the shown state. openLeaderboards asks the services to show the
 * board but never touches the overlay, which appears once follow() has copied that state into its
 * visibility. A release closes both sides. Drawing fetches the best entries afresh on each call,
 * and dayCountDate turns their day counts into dates.
 */
#include "screens/leaderboard_overlay.h"

#include <cmath>
#include <cstdio>

#include "screens/game_screen.h"
#include "screens/layout/home_layout.h"
#include "screens/widgets.h"
#include "text/text_keys.h"

namespace tw {

namespace {
constexpr Rect kCard = layout::kLeaderboardView.drawn();
}

LeaderboardOverlay::LeaderboardOverlay(GameContext& context) : ctx_(context) {
  name = std::string(layout::kLeaderboardView.name);
  visible = false;
  follow();
}

// Must run again after the window or the services' state changes, since visibility and touch area
// are copies taken here.
void LeaderboardOverlay::follow() {
  visible = ctx_.services.leaderboardsShown();
  // The view traps every touch while shown: its touch area is the whole
  // display, wherever its edges fall on the design.
  hitArea = displayRect(ctx_.canvas.window());
}

// The card rather than hitArea, which spans the whole display.
Rect LeaderboardOverlay::focusBox() const {
  return kCard;
}

// Goes through the screen's tap instead of closing here, and reports the key as handled.
bool LeaderboardOverlay::onEscape() {
  screen().tap(*this);
  return true;
}

// The release point is ignored, so the close mark in draw() is only a picture. Visibility is
// cleared at once, without waiting for the next follow().
void LeaderboardOverlay::onRelease(Point) {
  ctx_.audio.play(synth::Sound::Click9A);
  ctx_.services.closeLeaderboards();
  visible = false;
}

void LeaderboardOverlay::draw(Canvas& canvas) const {
  canvas.fillWindow(withOpacity(kInk, 0.55));
  paperCard(canvas, kCard, 28);
  // The header band: rounded at the card's corners, square below.
  constexpr Colour kBand{36, 87, 123, 255};
  canvas.fillRoundedRect({kCard.x + 3, kCard.y + 3, kCard.w - 6, 64}, 25, kBand);
  // Starts 27 units above the band's foot, enough to cover the 25-unit rounding of its lower
  // corners.
  canvas.fillRect({kCard.x + 3, kCard.y + 40, kCard.w - 6, 27}, kBand);
  canvas.line({kCard.x + 3, kCard.y + 67}, {kCard.x + kCard.w - 3, kCard.y + 67}, 3, kInk);
  canvas.picture("btn_close", {kCard.x + kCard.w - 34, kCard.y + 34}, {.width = 48, .height = 48});

  TextStyle head = centredText(Font::Large, 34);
  shadowedText(canvas, ctx_.text.at(key::kLeaderboard), {kCard.centre().x, kCard.y + 36}, head);

  TextStyle row;
  row.size = kTextSize;
  row.colour = kInk;
  row.valign = VAlign::Middle;
  const auto best = ctx_.services.best(kRows);
  for (int i = 0; i < kRows; ++i) {
    const double y = kCard.y + 100 + 44 * i;
    if (i % 2 == 0)
      canvas.fillRoundedRect({kCard.x + 24, y - 20, kCard.w - 48, 40}, 12,
                             Colour{246, 226, 186, 255});
    TextStyle rank = row;
    rank.font = Font::Large;
    canvas.text(std::to_string(i + 1) + ".", {kCard.x + 40, y}, rank);
    // Ranks beyond the entries received keep their number and show a dash.
    if (i >= static_cast<int>(best.size())) {
      canvas.text("-", {kCard.x + 90, y}, row);
      continue;
    }
    const LeaderboardEntry& e = best[static_cast<std::size_t>(i)];
    // An entry with a party outside 1..kParties still gets its score and date, just no logo or
    // name.
    if (e.party >= 1 && e.party <= kParties) {
      canvas.picture("logo_party" + std::to_string(e.party), {kCard.x + 100, y},
                     {.width = 34, .height = 34});
      canvas.text(ctx_.text.at(key::partyName(e.party)), {kCard.x + 126, y}, row);
    }
    TextStyle score = row;
    score.font = Font::Large;
    score.align = Align::Right;
    canvas.text(scAddcomma(static_cast<double>(e.score)), {kCard.x + 400, y}, score);
    TextStyle date = row;
    date.align = Align::Right;
    canvas.text(dayCountDate(e.date), {kCard.x + kCard.w - 36, y}, date);
  }
}

void openLeaderboards(GameContext& context) {
  context.audio.play(synth::Sound::Click17C);
  // Sign-in comes first because availability is asked only afterwards; if the services are still
  // unavailable, nothing opens.
  if (!context.services.isSignedIn()) context.services.signIn();
  if (context.services.isAvailable()) context.services.showLeaderboards();
}

std::string dayCountDate(double days) {
  // Days from 1899-12-30 to civil date (Howard Hinnant's days-to-civil rule).
  long long z = static_cast<long long>(std::floor(days)) - 25569 + 719468;
  // Division truncates toward zero, so a negative z is shifted first to round down, which keeps
  // doe within 0..146096.
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  // Takes out the leap days so that dividing by 365 gives the year within the 400-year era.
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months count from March, putting the leap day last. Day 25569 gives doy 306, mp 10, and so
  // 1970-01-01; January and February belong to the next civil year.
  const long long mp = (5 * doy + 2) / 153;
  const long long d = doy - (153 * mp + 2) / 5 + 1;
  const long long m = mp < 10 ? mp + 3 : mp - 9;
  const long long y = yoe + era * 400 + (m <= 2 ? 1 : 0);
  char out[64];
  std::snprintf(out, sizeof out, "%04lld-%02lld-%02lld", y, m, d);
  return out;
}

}  // namespace tw
