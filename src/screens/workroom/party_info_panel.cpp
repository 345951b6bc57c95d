// The party info panel: the player's party at the start of the week, its
// qualities, cadre members, funds and reputation, between two of its logos.
#include "screens/game_screen.h"
#include "screens/layout/workroom_layout.h"
#include "screens/widgets.h"
#include "screens/workroom/party_info_figures.h"
#include "screens/workroom/workroom_panels.h"
#include "text/text_keys.h"

namespace tw {

namespace {

// Keeps no figures of its own: drawOpened works them out from the campaign on every call, so a
// change there shows at the next draw. The context is held by reference and must outlive the
// panel.
class PartyInfoPanel : public Panel {
 public:
  PartyInfoPanel(GameContext& ctx, PanelHooks hooks)
      : Panel(layout::kPartyInfoPanel), ctx_(ctx), hooks_(std::move(hooks)) {}

  void onRelease(Point) override {
    if (hooks_.tapped) hooks_.tapped();
  }
  // Escape closes it as a tap does.
  bool onEscape() override {
    screen().tap(*this);
    return true;
  }

 protected:
  void drawBehind(Canvas& canvas) const override {
    canvas.fillWindow(withOpacity(shade(4), veilOpacity(*this, 0.08, 0.88)));
  }

  void drawGrowing(Canvas& canvas) const override {
    const ControlSpec& spec = layout::kPartyInfoPanel;
    canvas.picture(spec.art, spec.centre,
                   {.width = spec.size.x, .height = spec.size.y, .tint = shade(4)});
    const int p = ctx_.campaign.selparty;
    // With no party selected the picture is still drawn but the logos are left out, as the number
    // goes straight into the picture's name: party 2 asks for "logo_party2".
    if (p < 1 || p > kParties) return;
    const std::string logo = "logo_party" + std::to_string(p);
    const double size = layout::kPartyInfoLogoSize;
    // The sides -1 and 1 mirror one offset about the panel's centre, so both logos move together
    // when it changes.
    for (double side : {-1.0, 1.0}) {
      canvas.picture(logo, {spec.centre.x + side * layout::kPartyInfoLogoOffset, spec.centre.y},
                     {.width = size, .height = size});
    }
  }

  void drawOpened(Canvas& canvas) const override {
    const int p = ctx_.campaign.selparty;
    // The week is `cw`, the current one, not the viewed week `tcw`, so paging through the reports
    // does not change this panel. Asking before the range check below is harmless, since the
    // figures come back empty for a party out of range.
    const PartyInfoFigures f = partyInfoFigures(ctx_.campaign, p, ctx_.campaign.cw);
    if (p < 1 || p > kParties) return;

    TextStyle name;
    name.font = Font::Large;
    name.size = kCaptionSize;
    name.valign = VAlign::Middle;
    readableText(canvas, ctx_.text.at(key::partyName(p)), at(layout::kPartyInfoName), name,
                 shade(4));

    // These two arrays and kPartyInfoQualityRows share one index, so a change of order must be
    // made in all three.
    const InfoBar* qualities[3] = {&f.leader, &f.elite, &f.cadre};
    const TextKey labels[3] = {key::kLeader, key::kElite, key::kCadre};
    for (int i = 0; i < 3; ++i)
      bar(canvas, labels[i], layout::kPartyInfoQualityRows[i], *qualities[i]);
    value(canvas, key::kNumberOfCadre, layout::kPartyInfoMembersRow, f.members);
    value(canvas, key::kFunds, layout::kPartyInfoFundsRow, f.funds);
    bar(canvas, key::kReputation, layout::kPartyInfoReputationRow, f.reputation);
  }

 private:
  Colour shade(int i) const { return colour(ctx_.theme.c_theme[i]); }
  // The layout gives this panel's texts and rows as offsets from its centre; this turns them into
  // canvas positions, so the contents follow the panel when its centre moves.
  static Point at(Point offset) {
    const Point c = layout::kPartyInfoPanel.centre;
    return {c.x + offset.x, c.y + offset.y};
  }
  static TextStyle labelStyle() {
    TextStyle label;
    label.size = kTextSize;
    label.valign = VAlign::Middle;
    return label;
  }

  void label(Canvas& canvas, TextKey key, double row) const {
    // White on the panel's shade; on a light one it takes an ink rim.
    canvas.text(ctx_.text.at(key), at({layout::kPartyInfoLabelX, row}),
                readableOn(labelStyle(), shade(4)));
  }

  void value(Canvas& canvas, TextKey key, double row, const std::string& shown) const {
    label(canvas, key, row);
    TextStyle style = labelStyle();
    style.font = Font::Large;
    style.size = 24;
    style.align = Align::Right;
    readableText(canvas, shown, at({layout::kPartyInfoValueX, row}), style, shade(4));
  }

  void bar(Canvas& canvas, TextKey key, double row, const InfoBar& figure) const {
    // `row` is the bar's vertical middle, so the frame starts 12.5 units above it; across, it runs
    // from 30 units left of the panel's centre to 170 right of it.
    const Point left = at({kInfoBarLeft, row - kInfoBarHeight / 2});
    const Rect frame{left.x, left.y, kInfoBarWidth, kInfoBarHeight};
    // A reputation of 0 or below runs left over its label, under the text.
    if (figure.leftward)
      canvas.fillRect({frame.x - figure.length, frame.y, figure.length, frame.h}, shade(0));
    // The label comes after the leftward fill, which would otherwise hide it. A reputation of -120
    // gives a length of 24 and "-12%": the fill covers the 24 units left of the frame and the
    // frame itself stays empty.
    label(canvas, key, row);
    canvas.fillRect(frame, shade(4));
    if (!figure.leftward) canvas.fillRect({frame.x, frame.y, figure.length, frame.h}, shade(2));
    // Stroked after the fills, so the border stays whole at any length.
    canvas.strokeRect(frame, 2, withOpacity(kWhite, 0.8));
    TextStyle onBar = centredText(Font::Large, 18);
    // An ink rim keeps the white figure legible on the lightest shades too.
    outlinedText(canvas, figure.text, {frame.centre().x, frame.centre().y + 1}, onBar, 1.5);
  }

  GameContext& ctx_;
  PanelHooks hooks_;
};

}  // namespace

Panel& openPartyInfoPanel(Screen& screen, GameContext& context, PanelHooks hooks) {
  return openPanelOn<PartyInfoPanel>(screen, context, std::move(hooks));
}

}  // namespace tw
