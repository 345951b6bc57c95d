// Every window shape shows every control whole: on each screen, in the
// states that bring its controls and panels into view, every shown
// object's touch area and everything it draws lie inside the window, at
// the design's shape, 4:3, 16:9, 20:9, a portrait phone and a short
// desktop window. Layers over the whole display (a view that takes every
// touch, a panel's dimming veil) are left out, and a band across the whole
// window's width passes (a card taller than the window does not: the
// planner's is drawn smaller, with its controls, where the window is short).
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "screens/panel.h"
#include "screens_states.h"
#include "screens_support.h"
#include "sim/core/autoplay.h"
#include "storage/savegame.h"
#include "storage/settings.h"

namespace tw {
namespace {

struct Shape {
  int width, height;
};
constexpr Shape kShapes[] = {{960, 640},   {1024, 768}, {1920, 1080},
                             {2400, 1080}, {800, 1280}, {1200, 500}};

// Whether `r` lies inside `window` or runs across its width whole (a band
// over the display's width, such as the advisor's box).
bool showsWhole(const Rect& window, const Rect& r) {
  const bool across = r.x <= window.x && r.x + r.w >= window.x + window.w;
  const bool inWidth = across || (r.x >= window.x && r.x + r.w <= window.x + window.w);
  return inWidth && r.y >= window.y && r.y + r.h <= window.y + window.h;
}

// Whether two rectangles share more than a sliver.
bool overlap(const Rect& a, const Rect& b) {
  constexpr double kSliver = 1;
  return std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x) > kSliver &&
         std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y) > kSliver;
}

std::string describe(const Rect& r) {
  std::ostringstream out;
  out << "(" << r.x << ", " << r.y << ") .. (" << r.x + r.w << ", " << r.y + r.h << ")";
  return out.str();
}

TEST(Shapes, EveryControlLiesWholeInsideTheWindowAtEveryShape) {
  for (test::StateCase& c : test::statesWithEveryControl()) {
    SCOPED_TRACE(c.label);
    HeadlessGame game(c.options);
    ASSERT_EQ(game.run(c.script), 0) << game.error();
    const Screen& screen = *game.app().screen();
    Canvas& canvas = game.app().canvas();
    for (const Shape& shape : kShapes) {
      SCOPED_TRACE(testing::Message() << shape.width << " x " << shape.height);
      canvas.fit(shape.width, shape.height);
      game.app().tick();  // what places itself by the window's shape does so
      const Rect window = windowRect(canvas.window());
      // Half a unit for the whole pixels that pictures and text lines take.
      const Rect roomy{window.x - 0.5, window.y - 0.5, window.w + 1, window.h + 1};
      struct Shown {
        const Object* object;
        Rect box;
      };
      std::vector<Shown> controls;
      for (const Object* o : screen.objects()) {
        if (!o->visible) continue;
        const std::string who = o->name.empty() ? "an unnamed object" : "@" + o->name;
        const Rect touches = o->shownArea();
        const bool takesEveryTouch = touches.holds(window);
        if (!o->hitArea.empty() && !takesEveryTouch) {
          EXPECT_TRUE(showsWhole(window, touches))
              << who << " takes touches at " << describe(touches) << ", the window is "
              << describe(window);
        }
        const Rect drawn = canvas.measure([o](Canvas& c) {
          c.pushPlacement(o->placement);
          o->draw(c);
          c.popTransform();
        });
        if (!drawn.empty()) {
          EXPECT_TRUE(showsWhole(roomy, drawn))
              << who << " draws over " << describe(drawn) << ", the window is " << describe(window);
        }
        const auto* panel = dynamic_cast<const Panel*>(o);
        if (takesEveryTouch || (!panel && (!o->touchable || o->hitArea.empty()))) continue;
        controls.push_back({o, panel ? o->placement.apply(panel->area()) : touches});
      }
      // No control lies over another or over a panel's edge, but a panel's
      // own controls may, and an open list lies over the controls around
      // the one it opened from.
      auto childOf = [](const Object* child, const Object* parent) {
        const auto* panel = dynamic_cast<const Panel*>(parent);
        return panel && std::count(panel->children().begin(), panel->children().end(), child);
      };
      auto related = [&](const Object* a, const Object* b) {
        return childOf(a, b) || childOf(b, a);
      };
      for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
          const Rect &a = controls[i].box, &b = controls[j].box;
          if (related(controls[i].object, controls[j].object) ||
              controls[i].object->focusLayer != controls[j].object->focusLayer)
            continue;
          EXPECT_FALSE(overlap(a, b) && !a.holds(b) && !b.holds(a))
              << "@" << controls[i].object->name << " at " << describe(a) << " and @"
              << controls[j].object->name << " at " << describe(b) << " overlap";
        }
      }
    }
  }
}

TEST(Shapes, TheWeekOpeningsEmblemAndNameStandAtTheScreensCentre) {
  HeadlessGame game(test::campaignAt(ScreenId::peralihan));
  ASSERT_EQ(game.run("40 end\n"), 0);  // grown, the prompt not yet shown
  const Screen& screen = *game.app().screen();
  const Rect drawn =
      game.app().canvas().measure([&screen](Canvas& c) { screen.drawForeground(c); });
  ASSERT_FALSE(drawn.empty());
  EXPECT_NEAR(drawn.centre().x, kDesignWidth / 2, 2);
  EXPECT_NEAR(drawn.centre().y, kDesignHeight / 2, 2);
}

}  // namespace
}  // namespace tw
