#pragma once
// An object of a screen: a control or a panel. Everything it does is a
// no-op unless overridden. A hidden object is neither drawn nor touchable,
// and since only visible objects are stepped, its timers stand still.
#include <string>

#include "platform/geometry.h"

namespace tw {

class Canvas;
class Screen;

enum class TouchPhase { Press, Release };

class Object {
 public:
  virtual ~Object() = default;

  // Once per frame while visible (after the screen's update()).
  virtual void step() {}
  // Draws the object; changes no state.
  virtual void draw(Canvas&) const {}
  // A touch went down on the object (the topmost touchable object under it).
  virtual void onPress(Point) {}
  // A touch was released over the object, wherever it went down.
  virtual void onRelease(Point) {}
  // Every press and release anywhere on the screen, before the object under
  // the touch gets its onPress/onRelease; objects hidden or removed here do
  // not receive that touch.
  virtual void onTouchAnywhere(TouchPhase, Point) {}
  // Escape on the desktop, asked of the shown objects from the topmost down:
  // an open thing (a panel, a box, a hint, a view) closes as its own close
  // does and returns true; an open list returns true and does nothing.
  virtual bool onEscape() { return false; }
  // The mouse wheel turned by `pages` (positive towards later pages); true
  // when the object paged.
  virtual bool onWheel(int /*pages*/) { return false; }

  // The words a screen reader says for the object: its caption or label,
  // a paragraph for the advisor; empty: its script name stands for it.
  virtual std::string spokenText() const { return {}; }

  // What the keyboard's ring goes round when the object is focused: by
  // default its touch area; a layer over the whole display rings the card
  // a player sees.
  virtual Rect focusBox() const { return hitArea; }
  // Whether the ring is round (a circle round a round control, a stadium
  // round a pill) rather than a rounded box.
  virtual bool roundFocus() const { return false; }

  // The area that takes touches, in the object's own design units; an
  // empty area takes none.
  Rect hitArea;
  // Where the object's own units land on the screen (a panel's controls
  // drawn smaller with it); the screen draws, hits and rings it there.
  Placement placement;
  // The touch area and the ring's box as the screen shows them.
  Rect shownArea() const { return placement.apply(hitArea); }
  Rect shownFocusBox() const { return placement.apply(focusBox()); }
  // The name scripts and tests tap it by ("next", "news-panel"); empty = none.
  std::string name;
  bool visible = true;
  // A visible object that is not touchable is drawn and stepped but takes no
  // touches (a control frozen behind a panel).
  bool touchable = true;
  // Whether the keyboard's focus stops here; a panel whose body does nothing
  // when tapped (its controls do) is passed over.
  bool focusable = true;
  // While objects of a higher layer are shown, the focus stays among them
  // (the options of an open list).
  int focusLayer = 0;

  // True from a press on this object until that touch is released anywhere.
  bool pressed() const { return pressed_; }
  // Set by removal; a removed object is skipped at once and deleted between
  // frames.
  bool removed() const { return removed_; }

  Screen& screen() const { return *screen_; }

 private:
  friend class Screen;
  Screen* screen_ = nullptr;
  bool pressed_ = false;
  bool removed_ = false;
  bool standard_ = false;
};

}  // namespace tw
