#include "screens/election/winner_banner.h"

#include <algorithm>

#include "screens/layout/count_layout.h"
#include "screens/widgets.h"
#include "text/keys/keys_common.h"
#include "text/keys/keys_debrief.h"

namespace tw {

WinnerBanner::WinnerBanner(GameContext& context, int winner) : ctx_(context), winner_(winner) {
  name = "winner-" + std::to_string(winner);
  visible = false;
  touchable = false;
  focusable = false;
}

void WinnerBanner::show(bool whole) {
  visible = true;
  shown_ = whole ? kUnfurlFrames : 0;
}

void WinnerBanner::step() {
  // It stops counting once whole: a screen at rest draws the same frame.
  if (shown_ < kUnfurlFrames) ++shown_;
}

void WinnerBanner::draw(Canvas& canvas) const {
  using namespace layout;
  if (winner_ < 1 || winner_ > kParties) return;
  const Campaign& c = ctx_.campaign;
  const Colour dark = colour(paletteColour(c, 5 * (winner_ - 1) + 4));
  const Colour light = colour(paletteColour(c, 5 * (winner_ - 1)));
  // Eased: fast at first, settling into place.
  const double t = std::min(1.0, shown_ / double(kUnfurlFrames));
  const double eased = 1 - (1 - t) * (1 - t);
  const double width = kWinnerBannerSize.x * (0.2 + 0.8 * eased);
  const Point at{kCountColumnX[winner_], kCountNameY};
  const Rect ribbon{at.x - width / 2, at.y - kWinnerBannerSize.y / 2, width, kWinnerBannerSize.y};
  canvas.fillRoundedRect({ribbon.x + 4, ribbon.y + 4, ribbon.w, ribbon.h}, 8,
                         withOpacity(kInk, 0.3));
  canvas.fillRoundedRect(ribbon, 8, kInk);
  canvas.fillRoundedRect({ribbon.x + 3, ribbon.y + 3, ribbon.w - 6, ribbon.h - 6}, 6, light);
  canvas.fillRoundedRect({ribbon.x + 6, ribbon.y + 6, ribbon.w - 12, ribbon.h - 12}, 4, dark);
  // The banner takes the party's name over from the count: plain while it
  // unfurls behind it, then as the winner's.
  const std::string& party = ctx_.text.at(key::partyName(winner_));
  TextStyle style = centredText(Font::Large, 24);
  if (t < 1) {
    outlinedText(canvas, party, at, style);
    return;
  }
  const std::string words = party + ctx_.text.at(key::kWinnerBannerWins);
  const double wide = canvas.textWidth(words, style.font, style.size);
  const double room = kWinnerBannerSize.x - 28;
  if (wide > room) style.size *= room / wide;
  outlinedText(canvas, words, at, style, 2.5);
}

}  // namespace tw
