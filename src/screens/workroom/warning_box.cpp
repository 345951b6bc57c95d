/*
 * Darkens the window and shows one of two warnings until the player dismisses it. openWarningBox
 * plays the sound and adds the box to the screen. Escape goes through the screen's tap, so both
 * ways of dismissing end in onRelease, which removes the box and then runs the caller's callback.
 */
#include "screens/workroom/warning_box.h"

#include "platform/screen.h"
#include "screens/layout/workroom_layout.h"
#include "screens/widgets.h"
#include "sim/core/flow.h"
#include "text/keys/keys_workroom.h"

namespace tw {

namespace {
constexpr Colour kWarningRed{0xE6, 0x41, 0x2D, 255};  // the box of box_warning.svg
}  // namespace

WarningBox::WarningBox(GameContext& context, int warning, std::function<void()> dismissed)
    : ctx_(context), warning_(warning), dismissed_(std::move(dismissed)) {
  hitArea = layout::kWarningBox.touchArea();
  // The workroom finds the box by this name to tell which warning is showing.
  name = std::string(layout::kWarningBox.name);
}

bool WarningBox::onEscape() {
  screen().tap(*this);
  return true;
}

void WarningBox::onRelease(Point) {
  // A second release on a box already removed must not run the callback again.
  if (removed()) return;
  screen().remove(*this);
  if (dismissed_) dismissed_();
}

const std::string& WarningBox::message() const {
  // Any code other than kPlanDuplicate gets the empty slot message.
  return ctx_.text.at(warning_ == kPlanDuplicate ? key::kWarningSameAgenda
                                                 : key::kWarningSlotEmpty);
}

void WarningBox::draw(Canvas& canvas) const {
  canvas.fillWindow(withOpacity(kBlack, 0.8));
  const ControlSpec& box = layout::kWarningBox;
  canvas.picture(box.art, box.centre, {.width = box.size.x, .height = box.size.y});
  // White on the box's red, in an ink rim: the red is too light for white alone.
  TextStyle message = readableOn(centredText(Font::Small, 20), kWarningRed);
  message.wrapWidth = layout::kWarningWrap;
  message.linePitch = layout::kWarningLinePitch;
  canvas.text(this->message(), box.centre, message);
}

WarningBox& openWarningBox(Screen& screen, GameContext& context, int warning,
                           std::function<void()> dismissed) {
  context.audio.play(synth::Sound::Warning);
  return screen.add<WarningBox>(context, warning, std::move(dismissed));
}

}  // namespace tw
