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

class DataPanelControl : public Button {
 public:
  DataPanelControl(GameContext& context, std::function<void()> showStandardControls)
      : Button(layout::kDataControl),
        ctx_(context),
        showStandardControls_(std::move(showStandardControls)) {
    tapped = [this] { toggle(); };
    context.campaign.tcw = context.campaign.cw;
    keepTotalAll(context.campaign);
  }
  ~DataPanelControl() override = default;

  void step() override { keepTotalAll(ctx_.campaign); }

  void draw(Canvas& canvas) const override {
    if (on_) drawOverlay(canvas);
    Button::draw(canvas);
  }

 private:
  void toggle() {
    ctx_.audio.play(synth::Sound::Click6A);
    Screen& shown = screen();
    if (!on_) {
      on_ = true;
      shown.hideAllBut(this);
      back_ = &shown.add<Button>(layout::kDataPageBack);
      next_ = &shown.add<Button>(layout::kDataPageNext);
      makePageButton(*back_, ctx_, -1);
      makePageButton(*next_, ctx_, +1);
    } else {
      on_ = false;
      for (Button* button : {back_, next_})
        if (button && !button->removed()) shown.remove(*button);
      back_ = next_ = nullptr;
      if (showStandardControls_) showStandardControls_();
    }
  }

  void drawOverlay(Canvas& canvas) const {
    const Campaign& c = ctx_.campaign;
    canvas.fillWindow(withOpacity(colour(ctx_.theme.c_theme[4]), 0.9));
    canvas.text(dataHeader(c, ctx_.text, c.tcw), layout::kDataHeader, centredText(Font::Large, 24));

    const Grid& grid = layout::kDataGrid;
    TextStyle head = centredText(Font::Large, 15);
    head.wrapWidth = layout::kDataHeadWrap;
    head.linePitch = 17;
    for (int q = 0; q <= kParties; ++q)
      canvas.text(ctx_.text.at(key::partyName(q)), {grid.cellCentre(q).x, layout::kDataHeadsY},
                  head);
    TextStyle label;
    label.font = Font::Large;
    label.size = 15;
    label.valign = VAlign::Middle;
    const TextStyle figure = centredText(Font::Small, 17);
    const Colour rule = withOpacity(kWhite, 0.25);
    for (int row = 0; row < kDataRows; ++row) {
      const Rect first = grid.cellRect(row * grid.columns);
      canvas.text(dataRowLabel(ctx_.text, row), {layout::kDataLabelLeft, first.centre().y}, label);
      canvas.fillRect({layout::kDataLabelLeft, first.y + first.h, 4 * grid.pitch.x + 160, 1}, rule);
      for (int q = 0; q <= kParties; ++q)
        canvas.text(dataFigure(c, row, q, c.tcw), grid.cellCentre(row * grid.columns + q), figure);
    }
    drawStrip(canvas);
  }

  void drawStrip(Canvas& canvas) const {
    const Grid& strip = layout::kDataStrip;
    TextStyle slot = centredText(Font::Large, 11, withOpacity(kWhite, 0.6));
    slot.valign = VAlign::Top;
    TextStyle entry = slot;
    entry.font = Font::Small;
    entry.size = 12;
    entry.colour = kWhite;
    const std::vector<SlotEntries> entries = slotStrip(ctx_.campaign);
    for (std::size_t i = 0; i < entries.size() && static_cast<int>(i) < strip.count; ++i) {
      const Rect cell = strip.cellRect(static_cast<int>(i));
      const double x = cell.centre().x;
      canvas.text(std::to_string(entries[i].slot), {x, cell.y}, slot);
      for (int p = 0; p < kParties; ++p)
        canvas.text(entries[i].party[p], {x, cell.y + (p + 1) * layout::kDataStripPitch}, entry);
    }
  }

  GameContext& ctx_;
  std::function<void()> showStandardControls_;
  bool on_ = false;
  Button* back_ = nullptr;
  Button* next_ = nullptr;
};

}  // namespace

Object& addDataPanelControl(Screen& screen, GameContext& context,
                            std::function<void()> showStandardControls) {
  return screen.add<DataPanelControl>(context, std::move(showStandardControls));
}

}  // namespace tw
