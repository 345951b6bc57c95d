#pragma once
// What the screens before the campaign share: the context, the music rule
// and the paper backdrop.
#include <functional>

#include "platform/layout.h"
#include "platform/screen.h"
#include "screens/game_context.h"
#include "screens/layout/common_layout.h"

namespace tw {

class Button;

class GameScreen : public Screen {
 public:
  explicit GameScreen(GameContext& context) : ctx(context) {}

 protected:
  // Music starts only with sound on; a tune already running goes on.
  void startMusic(synth::Sound tune);
  void click(synth::Sound sound) { ctx.audio.play(sound); }
  // Asks for the next screen once; further taps of the same frame are ignored.
  void leaveTo(ScreenId next);
  bool leaving() const { return leaving_; }
  // Adds the control of `spec` that runs `tapped` on a tap released over it.
  Button& addControl(const ControlSpec& spec, std::function<void()> tapped = {});
  // The back control: its click, then `previous` (once).
  Button& addBackControl(ScreenId previous, const ControlSpec& spec = layout::kBack);
  // The next control; `tapped` decides where it leads.
  Button& addNextControl(std::function<void()> tapped);
  // Warm paper with the kawung motif.
  void paperBackdrop(Canvas& canvas) const;
  // The screen's title at the top, centred, in the larger font: `colour`,
  // or the nearest shade of it that reads on the backdrop of `ground` (the
  // paper, or a theme shade with its lighter motif).
  void title(Canvas& canvas, const std::string& words, Colour colour, Colour ground = kPaper) const;

  GameContext& ctx;

 private:
  bool leaving_ = false;
};

// Title sizes of the two faces, in design units.
inline constexpr double kTitleSize = 40;
inline constexpr double kCaptionSize = 30;
inline constexpr double kTextSize = 20;

}  // namespace tw
