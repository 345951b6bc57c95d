/*
 * Takes the player through choosing a party, with ctx.campaign.selparty as the shared state and 0
 * for no choice. A tapped logo calls choose(), which stores the party, hides the other logos and
 * starts move_. While that timer runs, the chosen logo slides to the left place and
 * drawBackground() paints the hidden ones fading out. When update() sees the move end, it opens
 * the info panel and shows the next control. A tap on the panel, or Escape, leads to cancel(),
 * which brings the three logos back.
 */
#include "screens/select_party_screen.h"

#include <cmath>

#include "screens/layout/select_party_layout.h"
#include "screens/panel.h"
#include "screens/screen_rules.h"
#include "screens/widgets.h"
#include "text/text_keys.h"

namespace tw {

// One party's logo, with the party's name above it until a party is chosen.
class PartyLogo : public Object {
 public:
  PartyLogo(SelectPartyScreen& owner, GameContext& ctx, int party)
      : owner_(owner), ctx_(ctx), party_(party), spec_(layout::partyLogo(party)) {
    hitArea = spec_.touchArea();
    name = std::string(spec_.name);
  }
  void onRelease(Point) override { owner_.choose(party_); }

  // Where the logo stands now and at what size.
  Point place(double& scale) const {
    scale = 1;
    const Point home = spec_.centre;
    if (ctx_.campaign.selparty != party_) return home;
    // t runs from 0 to 1 as the frames left fall from 20 to 0: with 5 left it is 0.75, and the
    // logo has covered three quarters of the way. The cast avoids integer division. For party 1
    // the scale falls from 1.15 through 1.075 halfway to 1.
    const double t = 1.0 - owner_.moveLeft() / static_cast<double>(SelectPartyScreen::kMoveFrames);
    // Party 1 stands at the left place already: it settles from a little larger.
    if (party_ == 1) scale = 1.0 + 0.15 * (1 - t);
    return {home.x + (layout::kChosenLogoX - home.x) * t, home.y};
  }

  void draw(Canvas& canvas) const override {
    double scale = 1;
    const Point at = place(scale);
    canvas.picture(
        std::string(spec_.art), at,
        {.width = spec_.size.x, .height = spec_.size.y, .scale = pressed() ? 1.05 : scale});
    // The ribbon and name belong to the state without a choice; from the tap on, only the picture
    // is drawn.
    if (ctx_.campaign.selparty != 0) return;
    // The name, white, centred above the logo, on a ribbon in the party's colour.
    const PartyNameLayout names = partyNameLayout(canvas, ctx_.text);
    const Point anchor{at.x, at.y - layout::kPartyNameLift};
    // The palette holds five shades per party, so parties 1, 2 and 3 read entries 3, 8 and 13.
    const Colour shade = colour(paletteColour(ctx_.campaign, 5 * (party_ - 1) + 3));
    paperCard(canvas, Rect::centredOn(anchor, names.ribbon.x, names.ribbon.y), 16, shade);
    readableText(canvas, ctx_.text.at(key::partyName(party_)), anchor, names.style, shade);
  }

 private:
  SelectPartyScreen& owner_;
  GameContext& ctx_;
  int party_;
  // Refers to the layout's entry instead of copying it, so that entry must outlive the logo.
  const ControlSpec& spec_;
};

// The party info panel: the chosen party's figures from the starting table.
class PartyInfoPanel : public Panel {
 public:
  explicit PartyInfoPanel(GameContext& ctx) : Panel(layout::kPartyPanel), ctx_(ctx) {}
  void onRelease(Point) override {
    if (tapped) tapped();
  }
  // Escape cancels the choice as a tap on the panel does.
  bool onEscape() override {
    // Going through the screen's tap gives Escape the same path as a real tap; returning true
    // reports the key as handled.
    screen().tap(*this);
    return true;
  }
  std::function<void()> tapped;

 protected:
  void drawGrowing(Canvas& canvas) const override {
    if (!partyChosen()) return;
    canvas.picture(std::string(layout::kPartyPanel.art), area().centre(),
                   {.width = area().w, .height = area().h, .tint = colour(ctx_.theme.c_theme[4])});
  }

  void drawOpened(Canvas& canvas) const override {
    // The name, figures and quote below are looked up by party number, so nothing is drawn unless
    // selparty names a party.
    if (!partyChosen()) return;
    const int p = ctx_.campaign.selparty;
    const Theme& theme = ctx_.theme;
    const Rect r = area();
    const double left = r.x + 28, right = r.x + r.w - 28;
    // White reads on the darker shades; on the light ones it takes an ink rim.
    const Colour panel = colour(theme.c_theme[4]), bar = colour(theme.c_theme[2]);

    TextStyle name;
    name.font = Font::Large;
    name.size = 34;
    readableText(canvas, ctx_.text.at(key::partyName(p)), {left, r.y + 26}, name, panel);

    const PartyFigures f = partyFigures(ctx_.campaign, p);
    TextStyle label;
    label.size = kTextSize;
    label.valign = VAlign::Middle;
    // These three arrays run in parallel: index i gives the label, the bar's value and its written
    // figure for one row, so their order must stay the same.
    const TextKey qualityLabel[3] = {key::kLeader, key::kElite, key::kCadre};
    const double quality[3] = {f.leader, f.elite, f.cadre};
    const std::string* shown[3] = {&f.leaderText, &f.eliteText, &f.cadreText};
    for (int i = 0; i < 3; ++i) {
      // y is the middle of the row, at 104, 150 and 196 below the panel's top; the box of height
      // 25 therefore starts 12.5 above it.
      const double y = r.y + 104 + 46 * i;
      canvas.text(ctx_.text.at(qualityLabel[i]), {left, y}, readableOn(label, panel));
      const Rect box{right - 200, y - 12.5, 200, 25};
      canvas.fillRect(box, colour(theme.c_theme[4]));
      // One unit of width stands for 5 of the figure: 600 fills 120, and 1000 fills the full 200.
      // The clamp keeps larger or negative values inside the box.
      canvas.fillRect({box.x, box.y, std::clamp(quality[i] / 5, 0.0, 200.0), box.h}, bar);
      canvas.strokeRect(box, 2, withOpacity(kWhite, 0.8));
      TextStyle onBar = label;
      onBar.font = Font::Large;
      onBar.size = 18;
      onBar.align = Align::Centre;
      readableText(canvas, *shown[i], {box.centre().x, y + 1}, onBar, bar);
    }
    TextStyle value = label;
    value.font = Font::Large;
    value.size = 24;
    value.align = Align::Right;
    const double rowY[2] = {r.y + 254, r.y + 296};
    canvas.text(ctx_.text.at(key::kNumberOfCadre), {left, rowY[0]}, readableOn(label, panel));
    readableText(canvas, f.members, {right, rowY[0]}, value, panel);
    canvas.text(ctx_.text.at(key::kFunds), {left, rowY[1]}, readableOn(label, panel));
    readableText(canvas, f.funds, {right, rowY[1]}, value, panel);

    TextStyle quote;
    quote.size = kTextSize * 0.8;
    quote.align = Align::Right;
    // Anchored at its bottom edge, so a quote that wraps onto more lines grows upwards and stays
    // inside the lower margin.
    quote.valign = VAlign::Bottom;
    quote.wrapWidth = 350;
    quote.linePitch = 18;
    canvas.text(ctx_.text.at(key::partyQuote(p)), {right, r.y + r.h - 22},
                readableOn(quote, panel));
  }

 private:
  bool partyChosen() const {
    return ctx_.campaign.selparty >= 1 && ctx_.campaign.selparty <= kParties;
  }
  GameContext& ctx_;
};

PartyNameLayout partyNameLayout(Canvas& canvas, const TextTable& text) {
  PartyNameLayout names;
  names.style = centredText(Font::Large, 28);
  names.style.wrapWidth = 180;
  names.style.linePitch = 40;
  // Gets the line count from measured height: what exceeds a single "A", divided by the pitch,
  // rounded, plus one. A name 80 taller than the "A" counts as 3 lines. The divisor must equal
  // linePitch. The style is captured by reference, so each call measures with the current
  // wrapWidth.
  auto lines = [&](int party) {
    const double height = canvas.textSize(text.at(key::partyName(party)), names.style).y;
    return static_cast<int>(std::lround((height - canvas.textSize("A", names.style).y) / 40)) + 1;
  };
  // The target count is taken once, at the starting width of 180. Since the style is shared,
  // narrowing it for one name narrows it for the others too. The limit of 20 ends the loop for a
  // name that cannot break into enough lines.
  int most = 0;
  for (int p = 1; p <= kParties; ++p) most = std::max(most, lines(p));
  // A name that fits on fewer lines than another is wrapped narrower until it
  // takes as many: the three read alike.
  for (int p = 1; p <= kParties; ++p) {
    while (lines(p) < most && names.style.wrapWidth > 20) names.style.wrapWidth -= 10;
  }
  // Measured after the narrowing, because the sizes depend on the final wrapWidth. The ribbon is
  // never narrower than 186: the minimum of 150 plus 36 of margin.
  double wide = 150, tall = 0;
  for (int p = 1; p <= kParties; ++p) {
    const Point size = canvas.textSize(text.at(key::partyName(p)), names.style);
    wide = std::max(wide, size.x);
    tall = std::max(tall, size.y);
  }
  names.ribbon = {wide + 36, tall + 20};
  return names;
}

SelectPartyScreen::SelectPartyScreen(GameContext& context) : GameScreen(context) {
  addBackControl(ScreenId::selectgame);
  // Logos are stored under their party number, so slot 0 stays null and loops over logos_ must
  // start at 1.
  for (int p = 1; p <= kParties; ++p) logos_[p] = &add<PartyLogo>(*this, ctx, p);
  auto& panel = add<PartyInfoPanel>(ctx);
  panel.tapped = [this] { cancel(); };
  panel_ = &panel;
  // The callback does not test for a choice; it relies on the control staying hidden until
  // update() shows it at the end of the move.
  next_ = &addNextControl([this] {
    scColor(ctx.theme, ctx.campaign);
    click(synth::Sound::Click17C);
    leaveTo(ScreenId::selectfocus);
  });
  next_->visible = false;
}

void SelectPartyScreen::enter() {
  ctx.campaign.selparty = 0;
}

bool SelectPartyScreen::panelOpen() const {
  return panel_->visible;
}
bool SelectPartyScreen::nextShown() const {
  return next_->visible;
}

void SelectPartyScreen::choose(int party) {
  // The first tap wins: until cancel() sets selparty back to 0, further taps on a logo change
  // nothing.
  if (ctx.campaign.selparty != 0) return;  // a choice is moving or shown
  click(synth::Sound::Click6A);
  ctx.campaign.selparty = party;
  for (int p = 1; p <= kParties; ++p)
    if (p != party) logos_[p]->visible = false;
  move_.start(kMoveFrames);
}

// Undoes both what choose() did and what the end of the move showed. Clearing selparty also sends
// the chosen logo back to its own place, since place() compares against it.
void SelectPartyScreen::cancel() {
  click(synth::Sound::Click9A);
  ctx.campaign.selparty = 0;
  for (int p = 1; p <= kParties; ++p) logos_[p]->visible = true;
  next_->visible = false;
  panel_->visible = false;
}

void SelectPartyScreen::update() {
  // The title follows the chosen party's theme whenever it is drawn.
  if (ctx.campaign.selparty != 0) scColor(ctx.theme, ctx.campaign);
  // The timer is stepped only while it runs, and a true result marks its end, so the panel opens
  // once for each choice.
  if (move_.running() && move_.step()) {
    scColor(ctx.theme, ctx.campaign);
    panel_->open();
    next_->visible = true;
  }
}

void SelectPartyScreen::drawBackground(Canvas& canvas) const {
  paperBackdrop(canvas);
  if (!move_.running()) return;
  // The two other logos shrink to half size and fade out during the move,
  // behind the chosen one.
  const double t = 1.0 - move_.left() / static_cast<double>(kMoveFrames);
  // Drawn from the layout because choose() has hidden the logo objects themselves. Halfway through
  // the move, t is 0.5, which gives scale 0.75 and opacity 0.5.
  for (int p = 1; p <= kParties; ++p) {
    if (p == ctx.campaign.selparty) continue;
    const ControlSpec& logo = layout::partyLogo(p);
    canvas.picture(
        std::string(logo.art), logo.centre,
        {.width = logo.size.x, .height = logo.size.y, .scale = 1 - 0.5 * t, .opacity = 1 - t});
  }
}

void SelectPartyScreen::drawForeground(Canvas& canvas) const {
  const int chosen = ctx.campaign.selparty;
  // The theme is recoloured only for a chosen party, so the title stays black until there is one.
  title(canvas, ctx.text.at(key::kTitleSelectParty),
        chosen == 0 ? kBlack : colour(ctx.theme.c_theme[4]));
}

}  // namespace tw
