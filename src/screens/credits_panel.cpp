#include "screens/credits_panel.h"

#include "screens/game_screen.h"
#include "screens/widgets.h"

namespace tw {

namespace {
constexpr Colour kYellow{255, 215, 0, 255};
constexpr Colour kNight{43, 43, 69, 255};

// Our music is made by the game's own synthesiser while it runs.
struct MusicCredit {
  const char* track;
};
constexpr MusicCredit kMusic[2] = {{"Title Theme"}, {"Week Opening Fanfare"}};
constexpr const char* kComposer = "Ten Weeks synthesiser";
constexpr const char* kComposerNote = "(made in-game, no recordings)";
}  // namespace

CreditsPanel::CreditsPanel() {
  hitArea = kArea;
  visible = false;
}

void CreditsPanel::open() {
  visible = true;
  zoom_.start(10);
}

void CreditsPanel::draw(Canvas& canvas) const {
  const double grown = 1.0 - zoom_.left() / 10.0;
  canvas.pushTransform(kArea.centre(), grown, grown);
  paperCard(canvas, kArea, 28, kNight);
  canvas.strokeRoundedRect({kArea.x + 10, kArea.y + 10, kArea.w - 20, kArea.h - 20}, 20, 2,
                           withOpacity(kYellow, 0.5));
  canvas.picture("btn_close", {kArea.x + kArea.w - 34, kArea.y + 34}, {.width = 48, .height = 48});
  // The texts come once the panel has zoomed in.
  if (zoom_.running()) {
    canvas.popTransform();
    return;
  }

  TextStyle heading = centredText(Font::Large, 34, kYellow);
  TextStyle line = heading;
  line.font = Font::Small;
  line.size = kTextSize;
  line.colour = kWhite;

  const double x = kArea.centre().x;
  canvas.text("Developer Credits", {x, 160}, heading);
  TextStyle team = heading;
  team.size = 28;
  canvas.text("TEN WEEKS TEAM", {x, 200}, team);
  canvas.text("Design, code, art and music by the Ten Weeks team", {x, 238}, line);
  canvas.text("Music", {x, 300}, heading);
  double y = 345;
  for (const MusicCredit& credit : kMusic) {
    canvas.text(std::string(credit.track) + " - " + kComposer, {x, y}, line);
    canvas.text(kComposerNote, {x, y + 26}, line);
    y += 70;
  }
  canvas.popTransform();
}

}  // namespace tw
