#pragma once
// The tutorial: the workroom's advisor panel types out 26 pages while it
// opens the workroom's panels and shows its controls one by one. Taps on the
// panel, the panel buttons, closing the agenda with every slot chosen and
// taps on the info, news, survey and statistics panels move it on; the skip
// control ends it at once.
#include "platform/frame_timer.h"
#include "screens/advisor/advisor_box.h"
#include "screens/workroom/workroom_host.h"

namespace tw {

class Tutorial final : public TutorialEvents {
 public:
  static constexpr int kStartDelayFrames = 20;
  static constexpr int kLastPage = 25;
  // The page on which the player fills the week and closes the agenda.
  static constexpr int kPlanningPage = 5;

  Tutorial(WorkroomHost& host, GameContext& context);
  // Creates the advisor panel: everything else hidden, the first page after
  // the start delay.
  void start();

  void panelButtonTapped(WorkroomPanel panel) override;
  void panelTapped(WorkroomPanel panel) override;
  void agendaClosed(bool complete) override;
  void questionPressed() override;

  // `ntext`: the page shown, 0..25.
  int page() const { return page_; }
  // Characters of the page typed so far.
  int typed() const { return typed_; }
  int pageLength() const { return text_.length(); }
  const std::string& pageText() const { return text_.text(); }
  bool shownWhole() const { return typed_ > text_.length(); }
  bool waiting() const { return delay_.running(); }
  // What the page points the player at: the desk control it names (the next
  // control on the last page) or the panel it is read over; null on the
  // greeting.
  const Object* pointedAt() const;
  // Where the box and the manager stand for the page shown.
  const AdvisorPlace& place() const { return place_; }

  // The advisor panel's and the skip control's own parts.
  void stepPanel();
  void drawPanel(Canvas& canvas) const;
  void advisorTapped();
  void skipTapped();

 private:
  void turnTo(int page);
  // Chooses the box's place for the page and the window, fits the panel it is
  // read over above it and puts the skip control beside it.
  void placeBox();
  // `arrived`: the tap turned to this page rather than completing it.
  void runPageAction(bool arrived);
  // Shows the advisor (and the skip control) again, above the panel just opened.
  void showAdvisor(bool withSkip = true);
  void raise();
  void open(WorkroomPanel panel);
  // Panels that a "hide all" left hidden go for good; the agenda's rows
  // become the agenda first, as its close mark would make them.
  void closeHiddenPanels();
  void closeEveryPanel();
  void finish();

  WorkroomHost& host_;
  GameContext& ctx_;
  Object* panel_ = nullptr;
  Object* skip_ = nullptr;
  FrameTimer delay_;
  int page_ = 0;
  int typed_ = 0;
  TypedText text_;
  AdvisorPlace place_;
};

// The advisor panel while the tutorial runs: all it does is the tutorial's.
class TutorialPanel : public Object {
 public:
  explicit TutorialPanel(Tutorial& tutorial);
  void step() override { tutorial_.stepPanel(); }
  void draw(Canvas& canvas) const override { tutorial_.drawPanel(canvas); }
  void onRelease(Point) override { tutorial_.advisorTapped(); }
  // The page whole, as soon as it begins to type.
  std::string spokenText() const override { return tutorial_.pageText(); }
  const Tutorial& tutorial() const { return tutorial_; }

 private:
  Tutorial& tutorial_;
};

}  // namespace tw
