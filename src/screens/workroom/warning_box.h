#pragma once
// The week check's warning box (`warning`): the whole screen darkened, the
// box at the centre with the message of warning 1 (a slot left empty) or 2
// (the same agenda twice). A tap released on the box dismisses it.
#include <functional>
#include <string>

#include "platform/object.h"
#include "screens/game_context.h"

namespace tw {

class WarningBox : public Object {
 public:
  WarningBox(GameContext& context, int warning, std::function<void()> dismissed);
  void onRelease(Point) override;
  // Escape dismisses it as a tap on the box does.
  bool onEscape() override;
  void draw(Canvas& canvas) const override;
  int warning() const { return warning_; }
  // The message the box shows, in the current language.
  const std::string& message() const;

 private:
  GameContext& ctx_;
  int warning_;
  std::function<void()> dismissed_;
};

// Plays `sndWarning` and puts the box on top of the screen; `dismissed`
// runs after a tap on the box removed it.
WarningBox& openWarningBox(Screen& screen, GameContext& context, int warning,
                           std::function<void()> dismissed);

}  // namespace tw
