// Touch areas: a control drawn smaller than a finger takes touches in the
// free room round it, never over a neighbour's, and a tap between two
// controls goes to the nearer one; on a landscape phone page every control
// of every screen holds a finger where the room allows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <vector>

#include "platform/screen.h"
#include "platform/touch_areas.h"
#include "screens_states.h"
#include "screens_support.h"

namespace tw {
namespace {

constexpr double kFinger = 40;  // design units, in the small fixtures
constexpr Rect kDisplay{0, 0, 960, 640};

Object& control(Screen& screen, const char* name, Rect area) {
  Object& o = screen.add<Object>();
  o.name = name;
  o.hitArea = area;
  return o;
}

// Who takes a tap at `p` on a screen whose controls take a finger's room.
std::string tappedAt(Screen& screen, Point p) {
  screen.setFingerSize(kFinger, kDisplay);
  const Object* o = screen.objectAt(p);
  return o ? o->name : "nothing";
}

TEST(TouchAreas, TapsAroundSmallControls) {
  struct Case {
    const char* label;
    std::vector<std::pair<const char*, Rect>> controls;  // bottom first
    Point tap;
    const char* expected;
  };
  const Case cases[] = {
      {"a lone small control takes a finger's square about its centre",
       {{"a", {100, 100, 20, 20}}},
       {91, 129},
       "a"},
      {"but no more", {{"a", {100, 100, 20, 20}}}, {89, 110}, "nothing"},
      {"a wide control grows only in height", {{"a", {100, 100, 200, 10}}}, {299, 89}, "a"},
      {"nor sideways", {{"a", {100, 100, 200, 10}}}, {301, 105}, "nothing"},
      {"between two, the nearer one: left of the middle",
       {{"a", {100, 100, 20, 20}}, {"b", {130, 100, 20, 20}}},
       {124.9, 110},
       "a"},
      {"between two, the nearer one: right of the middle",
       {{"a", {100, 100, 20, 20}}, {"b", {130, 100, 20, 20}}},
       {125.1, 110},
       "b"},
      {"the upper one's room stops short of the lower one's drawing",
       {{"a", {100, 100, 20, 20}}, {"b", {122, 100, 20, 20}}},
       {119, 110},
       "a"},
      {"a neighbour as big as a finger still halves the gap",
       {{"big", {100, 100, 100, 100}}, {"b", {210, 140, 20, 20}}},
       {204, 150},
       "nothing"},
      {"rows under each other share the gap",
       {{"row-1", {100, 100, 200, 14}}, {"row-2", {100, 118, 200, 14}}},
       {200, 115.9},
       "row-1"},
      {"the second row",
       {{"row-1", {100, 100, 200, 14}}, {"row-2", {100, 118, 200, 14}}},
       {200, 116.1},
       "row-2"},
      {"a control on a panel stays on the panel",
       {{"panel", {100, 100, 300, 200}}, {"close", {385, 100, 15, 15}}},
       {405, 105},
       "nothing"},
      {"and takes the panel's room round it",
       {{"panel", {100, 100, 300, 200}}, {"close", {385, 100, 15, 15}}},
       {380, 125},
       "close"},
      {"the display's edge stops it", {{"a", {0, 0, 20, 20}}}, {-5, 10}, "nothing"},
      {"a hidden neighbour leaves its room",
       {{"a", {100, 100, 20, 20}}, {"", {122, 100, 20, 20}}},
       {124, 110},
       "a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Screen screen;
    for (const auto& [name, area] : c.controls) {
      Object& o = control(screen, name, area);
      if (*name == 0) o.visible = false;
    }
    EXPECT_EQ(tappedAt(screen, c.tap), c.expected);
  }
}

TEST(TouchAreas, WithoutAFingerSizeTheDrawingAloneTakesTouches) {
  Screen screen;
  control(screen, "a", {100, 100, 20, 20});
  EXPECT_EQ(screen.objectAt({95, 110}), nullptr);
  EXPECT_EQ(tappedAt(screen, {95, 110}), "a");
}

bool overlap(const Rect& a, const Rect& b) {
  constexpr double kSliver = 0.5;
  return std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x) > kSliver &&
         std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y) > kSliver;
}

bool nested(const Rect& a, const Rect& b) {
  return a.holds(b) || b.holds(a);
}

std::string describe(const TouchArea& t, double pixelsPerUnit) {
  std::ostringstream out;
  out << "@" << (t.object->name.empty() ? "(unnamed)" : t.object->name) << " takes "
      << t.area.w * pixelsPerUnit << " x " << t.area.h * pixelsPerUnit << " px at (" << t.area.x
      << ", " << t.area.y << ")";
  return out.str();
}

// On an 844 x 390 page (where the planner's card is drawn smaller, its
// controls with it) every screen's touch areas, as shown, lie apart, each a finger
// wide and tall unless, where it stops short, its edge lies at the middle of
// the gap to a neighbour beyond it, or at the edge of what it lies on or of
// the display; and a tap at each area's middle reaches its control.
TEST(TouchAreas, EveryScreenOnALandscapePhonePage) {
  for (test::StateCase& c : test::statesWithEveryControl()) {
    SCOPED_TRACE(c.label);
    c.options.width = 844;
    c.options.height = 390;
    HeadlessGame game(c.options);
    ASSERT_EQ(game.run(c.script), 0) << game.error();
    Screen& screen = *game.app().screen();
    const VisibleWindow& window = game.app().canvas().window();
    const double finger = kFingerPoints / window.scale;
    ASSERT_NEAR(screen.fingerSide(), finger, 1e-9);
    const Rect display = displayRect(window);
    std::vector<TouchArea> areas = touchAreas(screen.objects(), finger, display);
    // What lies under a layer over the whole display takes no touch.
    const auto layer = std::find_if(areas.begin(), areas.end(), [&](const TouchArea& t) {
      return t.object->shownArea().holds(display);
    });
    if (layer != areas.end()) areas.erase(layer + 1, areas.end());
    constexpr double kSlack = 0.01;
    for (std::size_t i = 0; i < areas.size(); ++i) {
      const TouchArea& a = areas[i];
      const Rect own = a.object->shownArea();
      if (own.holds(display)) continue;
      const Point mid = a.area.centre();
      // Reachable where nothing above it but what lies on it is drawn.
      const bool covered = std::any_of(areas.begin(), areas.begin() + i, [&](const TouchArea& t) {
        return t.object->shownArea().contains(mid) && !own.holds(t.object->shownArea());
      });
      if (!covered) {
        EXPECT_EQ(screen.objectAt(mid), a.object) << describe(a, window.scale);
      }
      // What it lies on: the nearest area under it that holds its drawing.
      Rect ground = display;
      for (std::size_t j = i + 1; j < areas.size(); ++j) {
        if (areas[j].object->shownArea().holds(own)) {
          ground = areas[j].object->shownArea();
          break;
        }
      }
      // Whether an edge (at `edge` along x or y, facing `towards` +1 or -1)
      // lies at the middle of the gap to a neighbour's drawing beyond it.
      auto halvesAGap = [&](bool alongX, double ownEdge, double edge, int towards) {
        for (const TouchArea& b : areas) {
          const Rect other = b.object->shownArea();
          if (b.object == a.object || nested(own, other)) continue;
          const double near = alongX ? (towards > 0 ? other.x : other.x + other.w)
                                     : (towards > 0 ? other.y : other.y + other.h);
          if ((near - ownEdge) * towards >= -kSlack &&
              std::abs((near + ownEdge) / 2 - edge) < kSlack)
            return true;
        }
        return false;
      };
      const double wantX = std::max(0.0, (finger - own.w) / 2);
      const double wantY = std::max(0.0, (finger - own.h) / 2);
      const struct {
        const char* side;
        bool alongX;
        int towards;
        double ownEdge, edge, limit, want;
      } sides[] = {
          {"left", true, -1, own.x, a.area.x, ground.x, wantX},
          {"right", true, 1, own.x + own.w, a.area.x + a.area.w, ground.x + ground.w, wantX},
          {"top", false, -1, own.y, a.area.y, ground.y, wantY},
          {"bottom", false, 1, own.y + own.h, a.area.y + a.area.h, ground.y + ground.h, wantY},
      };
      for (const auto& side : sides) {
        const bool short_ = (side.edge - side.ownEdge) * side.towards < side.want - kSlack;
        if (!short_) continue;
        EXPECT_TRUE(std::abs(side.edge - side.limit) < kSlack ||
                    halvesAGap(side.alongX, side.ownEdge, side.edge, side.towards))
            << describe(a, window.scale) << " stops short at its " << side.side
            << " side with room beyond";
      }
      for (std::size_t j = i + 1; j < areas.size(); ++j) {
        const TouchArea& b = areas[j];
        if (nested(own, b.object->shownArea()) || overlap(own, b.object->shownArea())) continue;
        EXPECT_FALSE(overlap(a.area, b.area))
            << describe(a, window.scale) << " over " << describe(b, window.scale);
      }
    }
  }
}

}  // namespace
}  // namespace tw
