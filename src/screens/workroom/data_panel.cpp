// The data panel (`oAlldata`): a control on the workroom that lays every
// party's raw figures of the viewed week over the screen, with the code and
// outcome of every slot resolved so far.
#include "screens/game_screen.h"
#include "screens/layout/history_layout.h"
#include "screens/layout/workroom_layout.h"
#include "screens/widgets.h"
#include "screens/workroom/history_rules.h"
#include "screens/workroom/page_buttons.h"
#include "screens/workroom/workroom_panels.h"
#include "text/text_keys.h"

namespace tw {
namespace {

// The overlay itself, laid under the control so the control stays on top:
// every party's figures of the viewed week over a dark veil.
class DataOverlay : public Object {
 public:
  // Starts hidden and out of reach of taps; DataPanelControl::toggle shows and hides it.
  explicit DataOverlay(GameContext& context) : ctx_(context) {
    name = "data-panel";
    visible = false;
    touchable = false;
    hitArea = layout::kDataOverlayArea;
  }

  void draw(Canvas& canvas) const override {
    const Campaign& c = ctx_.campaign;
    const Colour veil = colour(ctx_.theme.c_theme[4]);
    canvas.fillWindow(withOpacity(veil, 0.9));
    // White on the veil's shade; on a light one every text takes an ink rim.
    auto readable = [&](TextStyle style) { return readableOn(style, veil); };
    canvas.text(dataHeader(c, ctx_.text, c.tcw), layout::kDataHeader,
                readable(centredText(Font::Large, 24)));

    const Grid& grid = layout::kDataGrid;
    TextStyle head = centredText(Font::Large, 15);
    head.wrapWidth = layout::kDataHeadWrap;
    head.linePitch = 17;
    head = readable(head);
    for (int q = 0; q <= kParties; ++q)
      canvas.text(ctx_.text.at(key::partyName(q)), {grid.cellCentre(q).x, layout::kDataHeadsY},
                  head);
    TextStyle label;
    label.font = Font::Large;
    label.size = 15;
    label.valign = VAlign::Middle;
    label = readable(label);
    const TextStyle figure = readable(centredText(Font::Small, 17));
    const Colour rule = withOpacity(kWhite, 0.25);
    for (int row = 0; row < kDataRows; ++row) {
      const Rect first = grid.cellRect(row * grid.columns);
      canvas.text(dataRowLabel(ctx_.text, row), {layout::kDataLabelLeft, first.centre().y}, label);
      canvas.fillRect({layout::kDataLabelLeft, first.y + first.h, 4 * grid.pitch.x + 160, 1}, rule);
      for (int q = 0; q <= kParties; ++q) {
        const std::string name = dataFigureName(c, ctx_.text, row, q);
        const Point at = grid.cellCentre(row * grid.columns + q);
        if (name.empty()) {
          canvas.text(dataFigure(c, row, q, c.tcw), at, figure);
          continue;
        }
        // The number with its name, on two lines where the name is long.
        TextStyle named = readable(centredText(Font::Small, layout::kDataNameSize));
        named.wrapWidth = grid.cell.x - 4;
        named.linePitch = layout::kDataNamePitch;
        canvas.text(dataFigure(c, row, q, c.tcw) + " " + name, at, named);
      }
    }
    drawStrip(canvas);
  }

  void drawStrip(Canvas& canvas) const {
    const std::vector<SlotEntries> entries = slotStrip(ctx_.campaign);
    if (entries.empty()) return;
    const Grid& strip = layout::kDataStrip;
    const Colour veil = colour(ctx_.theme.c_theme[4]);
    // Dimmer than the entries, yet light enough to read on the veil.
    TextStyle slot = readableOn(centredText(Font::Large, 12, withOpacity(kWhite, 0.8)), veil);
    TextStyle entry = readableOn(centredText(Font::Small, 13), veil);
    const int rows = (static_cast<int>(entries.size()) + strip.columns - 1) / strip.columns;
    for (int row = 0; row < rows; ++row) {
      const double top = strip.cellRect(row * strip.columns).y;
      for (int p = 1; p <= kParties; ++p)
        canvas.fillCircle({layout::kDataStripMarkers, top + p * layout::kDataStripPitch + 8}, 5,
                          colour(paletteColour(ctx_.campaign, 5 * (p - 1) + 1)));
    }
    for (std::size_t i = 0; i < entries.size() && static_cast<int>(i) < strip.count; ++i) {
      const Rect cell = strip.cellRect(static_cast<int>(i));
      const double x = cell.centre().x;
      canvas.text(std::to_string(entries[i].slot), {x, cell.y + 8}, slot);
      for (int p = 0; p < kParties; ++p)
        canvas.text(entries[i].party[p], {x, cell.y + (p + 1) * layout::kDataStripPitch + 8},
                    entry);
    }
  }

 private:
  GameContext& ctx_;
};

// Opens and closes the overlay and owns the paging while it is open. The overlay is held by
// reference, so it must live as long as this control.
class DataPanelControl : public Button {
 public:
  DataPanelControl(GameContext& context, DataOverlay& overlay,
                   std::function<void()> showStandardControls)
      : Button(layout::kDataControl),
        ctx_(context),
        overlay_(overlay),
        showStandardControls_(std::move(showStandardControls)) {
    // The callback holds this object's address, so the control must stay where it was built.
    tapped = [this] { toggle(); };
    // The overlay starts on the current week, and the total is filled in at once so the header has
    // it before the first step.
    context.campaign.tcw = context.campaign.cw;
    keepTotalAll(context.campaign);
  }

  // The electorate of the week is added up every frame.
  void step() override { keepTotalAll(ctx_.campaign); }
  // Escape lays the overlay away as a tap on the control does.
  bool onEscape() override {
    // With the overlay closed the key is reported as unused and nothing changes.
    if (!overlay_.visible) return false;
    screen().tap(*this);
    return true;
  }

 private:
  // The overlay's own visible flag decides the direction, so there is no second state to keep in
  // step with it.
  void toggle() {
    ctx_.audio.play(synth::Sound::Click6A);
    Screen& shown = screen();
    if (!overlay_.visible) {
      // The hiding has to come first: the overlay and the paging buttons are shown after it, or
      // they would be hidden along with the rest.
      shown.hideAllBut(this);
      overlay_.visible = true;
      back_ = &shown.add<Button>(layout::kDataPageBack);
      next_ = &shown.add<Button>(layout::kDataPageNext);
      makePageButton(*back_, ctx_, -1);
      makePageButton(*next_, ctx_, +1);
    } else {
      overlay_.visible = false;
      // A button may already have been taken off the screen by other means, so removed() is asked
      // before removing it. Clearing both pointers afterwards keeps a later close from touching
      // old buttons.
      for (Button* button : {back_, next_})
        if (button && !button->removed()) shown.remove(*button);
      back_ = next_ = nullptr;
      // Called last, once the overlay and its buttons are gone; an empty function is allowed.
      if (showStandardControls_) showStandardControls_();
    }
  }

  GameContext& ctx_;
  DataOverlay& overlay_;
  std::function<void()> showStandardControls_;
  // Both are null while the overlay is closed; each opening adds two new buttons.
  Button* back_ = nullptr;
  Button* next_ = nullptr;
};

}  // namespace

// The overlay is added first because the control needs a reference to it, and because it has to
// lie beneath the control.
Object& addDataPanelControl(Screen& screen, GameContext& context,
                            std::function<void()> showStandardControls) {
  auto& overlay = screen.add<DataOverlay>(context);
  return screen.add<DataPanelControl>(context, overlay, std::move(showStandardControls));
}

}  // namespace tw
