#pragma once
// What every panel shares: the 10-frame opening in which it grows from
// nothing to full size, the moment it is opened, and the child controls it
// adds once opened and takes away when it closes.
//
//   class NewsPanel : public Panel {
//     NewsPanel() : Panel(kNewsPanel) {}
//     void drawBehind(Canvas&) const override;   // the dimming layer (unscaled)
//     void drawGrowing(Canvas&) const override;  // the picture (grows)
//     void drawOpened(Canvas&) const override;   // the contents, once opened
//     void onOpened() override { addChild<Button>(...); }
//   };
//   auto& news = screen.add<NewsPanel>();  news.open();
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/frame_timer.h"
#include "platform/layout.h"
#include "platform/object.h"
#include "platform/screen.h"

namespace tw {

class Panel : public Object {
 public:
  static constexpr int kOpeningFrames = 10;

  // A panel drawn over `area`, growing about its centre; it takes touches
  // on `area` unless the subclass sets another hit area.
  explicit Panel(Rect area);
  explicit Panel(const ControlSpec& spec);
  ~Panel() override;

  // Shows the panel and starts its opening.
  void open();
  // Removes the panel and every child it added.
  void close();
  // True once the opening frames are over.
  bool opened() const { return opened_; }
  // 0 when the opening starts, 1 once it is over.
  double growth() const;
  // Frames of the opening that are left.
  int openingLeft() const { return opening_.left(); }
  const Rect& area() const { return area_; }
  // The children on the screen now.
  const std::vector<Object*>& children() const { return children_; }
  // Puts the panel and its children (those added later too) where the
  // placement says: a card drawn smaller to fit a short window, its
  // controls drawn and touched where it shows them.
  void place(const Placement& where);

  void step() final;
  void draw(Canvas& canvas) const final;

 protected:
  // Drawn unscaled before the panel, every frame (a dimming layer).
  virtual void drawBehind(Canvas&) const {}
  // Drawn scaled by growth() about the panel's centre, every frame.
  virtual void drawGrowing(Canvas&) const {}
  // Drawn at full size once the panel has opened.
  virtual void drawOpened(Canvas&) const {}
  // Once per frame while visible, after the opening timer.
  virtual void stepPanel() {}
  // The opening is over: add the child controls here.
  virtual void onOpened() {}

  // Adds a control to the panel's screen that goes when the panel closes.
  template <class T, class... Args>
  T& addChild(Args&&... args) {
    T& child = screen().template add<T>(std::forward<Args>(args)...);
    child.placement = placement;
    children_.push_back(&child);
    return child;
  }
  // Takes one child away before the panel closes (an option list that is
  // picked from). Children must leave through here or close(), never by a
  // plain remove, so the panel holds no pointer to a deleted object.
  void removeChild(Object& child);

 private:
  Rect area_;
  FrameTimer opening_;
  bool opened_ = false;
  std::vector<Object*> children_;
};

// A full-window veil whose opacity rises by `perFrame` each opening frame
// from 0 to `settled` (0.08 and 0.88 for the info and agenda panels, 0.08
// and 0.8 for the news, survey and statistics panels).
double veilOpacity(const Panel& panel, double perFrame, double settled);

}  // namespace tw
