#pragma once
// A screen: its entry actions, its objects in creation order (later ones
// drawn on top and hit first), input dispatch and the frame step.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/object.h"

namespace tw {

// The keyboard's ring: a gap round the control's box, then a white band and
// an ink band outside it (design units).
inline constexpr double kFocusRingGap = 1;
inline constexpr double kFocusRingBand = 3.5;
// The outer edge of the ring round `box`, kept inside `window`; a placed
// control's ring is drawn at its placement's `scale`, as the control is.
Rect focusRingBounds(const Rect& box, const Rect& window, double scale = 1);

class Screen {
 public:
  virtual ~Screen() = default;

  // Entry actions; run once, after the display is fitted and before the
  // screen's first frame is drawn.
  virtual void enter() {}
  // Once per frame, before the visible objects are stepped.
  virtual void update() {}
  // Drawn before and after the objects. Change no state.
  virtual void drawBackground(Canvas&) const {}
  virtual void drawForeground(Canvas&) const {}
  // The device's back key (back on Android).
  virtual void onBack() {}
  // Escape that no shown object took; by default a tap on the shown back
  // control (script name "back"), where there is one.
  virtual void onEscapeUnclaimed();
  // Whether Escape is the device's back key here, whatever is open.
  virtual bool escapeIsBack() const { return false; }
  // Every press and release anywhere, before the objects hear of it.
  virtual void onTouchAnywhere(TouchPhase, Point) {}
  // The game is about to end because the window was closed or the desktop
  // asked it to quit (never called for the back key's quit from the title).
  virtual void beforeQuit() {}

  // Creates an object at the top of the screen.
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto object = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *object;
    adopt(std::move(object));
    return ref;
  }
  // Removes an object: it is skipped from now on and deleted between frames.
  void remove(Object& object);

  // Hides every object of the screen except `keep` (which may be null).
  void hideAllBut(const Object* keep);
  // Marks an object as one of the screen's standard controls.
  void markStandard(Object& object) { object.standard_ = true; }
  // Shows the standard controls again (`scActive`).
  void showStandardControls();

  // The topmost visible, touchable object whose touch area holds p; or null.
  Object* objectAt(Point p) const;
  // A finger's side in design units at the display's present scale, and the
  // display's part of the design plane: controls drawn smaller take touches
  // in the room round them (touch_areas.h). Zero: hit areas as drawn.
  void setFingerSize(double side, const Rect& display) {
    fingerSide_ = side;
    display_ = display;
  }
  double fingerSide() const { return fingerSide_; }
  const Rect& display() const { return display_; }
  // The live objects in creation order.
  std::vector<Object*> objects() const;
  // The topmost live, visible object with this script name; or null.
  Object* findVisible(std::string_view name) const;
  // The topmost live object with this script name, shown or not; or null.
  Object* find(std::string_view name) const;
  // The script names of the visible objects, in creation order.
  std::vector<std::string> visibleNames() const;
  // Frames stepped since entry.
  long frames() const { return frames_; }

  // Keyboard play. The focus moves over the controls a tap could reach now
  // (shown, touchable, named, the topmost at their centre), in reading
  // order: row by row from the top, left to right within a row.
  enum class FocusMove { Next, Previous, Up, Down, Left, Right };
  std::vector<Object*> focusOrder() const;
  // Tab and Shift+Tab go round the order; the arrows go to the nearest
  // control that way, among those level with the focused one (across) or
  // above and below it (up and down), so they walk a grid or a list and
  // stop at its edge. With nothing focused, any move focuses the first.
  void moveFocus(FocusMove move);
  // The focused control while it is in the order; otherwise the control
  // focused before it that is in the order again (the one that opened the
  // panel, view or list that has gone); null when there is none.
  Object* focused() const;
  // Puts the focus on `object` (a screen's own next step: the next picker
  // of a row, the first option of a list). The control it leaves is
  // remembered, as a key's move remembers it.
  void setFocus(Object* object);
  // `to` takes `from`'s place in the focus and in what the focus remembers
  // (an object added again on top of the others).
  void passFocus(const Object& from, Object& to);
  // The ring is drawn from the first key that moves the focus until the game
  // hides it (at a touch).
  bool focusShown() const { return focusShown_ && focused(); }
  // Keys have moved the focus since the last touch: a screen that moves the
  // focus itself (the next picker of a row) shows the ring where it puts it.
  bool playedByKeys() const { return focusShown_; }
  void hideFocus() { focusShown_ = false; }
  // Escape: the back key where escapeIsBack(); else the topmost shown object
  // that takes it (onEscape), else onEscapeUnclaimed().
  void escape();
  // The mouse wheel: the topmost shown, touchable object that pages.
  void wheel(int pages);
  // A tap at the centre of an object's touch area, as a touch gives it.
  void tap(Object& object);

  // Driven by the game loop.
  void press(Point p);
  void release(Point p);
  void back() { onBack(); }
  void frame();
  void draw(Canvas& canvas) const;

 private:
  void drawFocusRing(Canvas& canvas, const Object& focused) const;
  // The topmost object whose drawn hit area holds p (the focus order asks
  // for what is drawn there, which the grown areas never cover).
  Object* drawnObjectAt(Point p) const;
  // Moves the focus to `object`, remembering the control it leaves.
  void focusOn(Object* object);
  void adopt(std::unique_ptr<Object> object);
  void dispatch(TouchPhase phase, Point p);
  std::vector<std::unique_ptr<Object>> objects_;
  long frames_ = 0;
  Object* focus_ = nullptr;  // cleared when it is removed
  // The controls focused before, the latest last; each at most once.
  std::vector<Object*> focusMemory_;
  bool focusShown_ = false;
  double fingerSide_ = 0;
  Rect display_;
};

}  // namespace tw
