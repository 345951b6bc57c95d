#pragma once
// The advisor's hint: modes 1 (success chance), 2 (agenda-type explanation)
// and 4 (a count text, typed). Nothing shows for the first 5 frames; the
// first touch anywhere closes it.
#include <string>

#include "platform/frame_timer.h"
#include "screens/advisor/advisor.h"
#include "screens/advisor/advisor_box.h"

namespace tw {

class AdvisorHint : public Object {
 public:
  static constexpr int kDelayFrames = 5;
  AdvisorHint(GameContext& context, AdvisorRequest request);

  void step() override;
  void onTouchAnywhere(TouchPhase phase, Point) override;
  // Escape closes the hint alone; nothing under it hears of the key.
  bool onEscape() override;
  void draw(Canvas& canvas) const override;
  // The hint's paragraph whole, brackets left out.
  std::string spokenText() const override;

  const AdvisorRequest& request() const { return request_; }
  // Still in its start delay, drawing nothing.
  bool waiting() const { return delay_.running(); }
  // Characters of a typed text shown so far.
  int typed() const { return shown_; }
  const TypedText& typedText() const { return typed_; }
  // Mode 1's sentence as it is drawn: the chances of the slot estimated last.
  std::string chanceText() const;

 private:
  void drawChance(Canvas& canvas, const TextStyle& style) const;

  GameContext& ctx_;
  AdvisorRequest request_;
  FrameTimer delay_;
  int shown_ = 0;
  TypedText typed_;
};

}  // namespace tw
