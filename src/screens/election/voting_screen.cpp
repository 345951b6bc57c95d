/*
 * Loops a decorative animation until the player presses. The card source is seeded from the
 * campaign when the screen is built, enter() resets the card and both timers, and update() picks a
 * new card whenever cardTimer_ runs out, while prompt_ counts separately towards the tap prompt.
 * The card's height is derived from the frames left on cardTimer_.
 */
#include "screens/election/voting_screen.h"

#include <bit>
#include <cstring>

#include "screens/campaign_screens.h"
#include "screens/layout/voting_layout.h"
#include "screens/select_focus_screen.h"
#include "screens/widgets.h"
#include "text/keys/keys_common.h"

namespace tw {

std::unique_ptr<Screen> makeVotingScreen(GameContext& context) {
  return std::make_unique<VotingScreen>(context);
}

std::uint64_t ballotCardSeed(const Campaign& c) {
  std::uint64_t seed = 0x9e3779b97f4a7c15ull;
  for (int p = 0; p <= kParties; ++p)
    for (int s = 0; s < 4; ++s) {
      // The builtin: the browser build's libc++ has no std::bit_cast.
      seed ^= __builtin_bit_cast(std::uint64_t, voters(c, p)[s][kColumns - 1]);
      // Mixing after each value makes its place in the table matter as well as its bits.
      seed = std::rotl(seed, 17) * 0xbf58476d1ce4e5b9ull;
    }
  return seed;
}

VotingScreen::VotingScreen(GameContext& context)
    : GameScreen(context), cards_(ballotCardSeed(context.campaign)) {}

void VotingScreen::enter() {
  card_ = 0;
  cardTimer_.start(kCardFrames);
  prompt_.start(kPromptFrames);
}

void VotingScreen::update() {
  if (cardTimer_.step()) {
    // The 1 + keeps card_ off 0, which is the entry state alone; the same card may come twice
    // running. Restarting the timer lifts the card back to its start: with 45 frames left it has
    // sunk 60 - 45 = 15 units.
    card_ = 1 + cards_.pick(3);
    cardTimer_.start(kCardFrames);
  }
  prompt_.step();
}

void VotingScreen::onTouchAnywhere(TouchPhase phase, Point) {
  // A press leaves at once, whether or not the prompt is up.
  if (phase == TouchPhase::Press) leaveTo(ScreenId::count);
}

void VotingScreen::drawBackground(Canvas& canvas) const {
  themeBackdrop(canvas, colour(ctx.theme.c_theme[2]));
}

void VotingScreen::drawForeground(Canvas& canvas) const {
  using namespace layout;
  // The card goes behind the box, so it sinks into the slot. Card 0, the
  // one on screen before the first pick, is drawn as the first card.
  const std::string card = "ballot_card" + std::to_string(card_ == 0 ? 1 : card_);
  canvas.picture(card, {kBallotCardStart.x, kBallotCardStart.y + cardDrop()},
                 {.width = kBallotCardSize.x, .height = kBallotCardSize.y});
  canvas.picture("ballot_box", kBallotBoxCentre,
                 {.width = kBallotBoxSize.x, .height = kBallotBoxSize.y});
  if (promptShown()) {
    TextStyle prompt = centredText(Font::Small, 24);
    outlinedText(canvas, ctx.text.at(key::kTapToContinue), {480, kVotingPromptY}, prompt, 2);
  }
}

}  // namespace tw
