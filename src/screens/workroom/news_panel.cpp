// The news report (`oNews`): what the world looks like in the viewed week,
// one numbered item per line, paged back to week 1 and on to this week.
#include <algorithm>
#include <cmath>
#include <vector>

#include "screens/layout/history_layout.h"
#include "screens/widgets.h"
#include "screens/workroom/coloured_lines.h"
#include "screens/workroom/news_items.h"
#include "screens/workroom/report_panel.h"
#include "text/text_keys.h"

namespace tw {
namespace {

constexpr double kLargestText = 19, kSmallestText = 12;
constexpr Colour kNewsBoard{0x2A, 0x2D, 0x42, 255};  // the board of panel_news.svg

// Wrapping needs the canvas to measure words, so the layout is made while drawing and kept in
// page_ for the frames that follow.
class NewsPanel : public ReportPanel {
 public:
  NewsPanel(GameContext& context, PanelHooks panelHooks)
      : ReportPanel(layout::kNewsPanel, context, std::move(panelHooks), 4) {}

 protected:
  void onOpened() override { addPageButtons(); }

  void drawOpened(Canvas& canvas) const override {
    const Campaign& c = ctx.campaign;
    drawTitle(canvas, ctx.text.at(key::kNewsTitle) + " " + ctx.text.at(key::weekName(c.tcw)),
              layout::kNewsTitle);
    const Page& page = laidOut(canvas);
    const Rect& area = layout::kNewsItems;
    TextStyle style;
    style.size = page.textSize;
    // Copied before the runs set their colours, so the numbers keep the default colour.
    TextStyle number = style;
    number.align = Align::Right;
    double y = area.y;
    for (std::size_t i = 0; i < page.items.size(); ++i) {
      canvas.text(std::to_string(i + 1) + ".", {area.x + layout::kNewsNumberGutter - 8, y}, number);
      for (const PlacedRun& run : page.items[i].runs) {
        // Each party's colour, as light as it must be to read on the board.
        style.colour = shadeThatReads(run.colour, kNewsBoard);
        canvas.text(run.text,
                    {area.x + layout::kNewsNumberGutter + run.x, y + run.line * page.linePitch},
                    style);
      }
      // Moves on by the whole item: at size 19 the pitch is 25 and the gap 8, so an item of two
      // lines takes 58.
      y += page.items[i].lines * page.linePitch + page.itemGap;
    }
  }

 private:
  // The viewed week's items wrapped at the largest size at which they all fit.
  struct Page {
    // These starting values match no viewed week from 1 up and so force a layout on the first
    // draw.
    int week = 0, language = -1;
    double windowScale = 0;
    double textSize = kLargestText, linePitch = 0, itemGap = 0;
    std::vector<WrappedText> items;
  };

  const Page& laidOut(Canvas& canvas) const {
    const Campaign& c = ctx.campaign;
    // The kept page is reused only while week, language and window scale are unchanged. Anything
    // else that comes to affect the layout while the panel is open must join this test.
    if (page_.week == c.tcw && page_.language == ctx.text.language() &&
        page_.windowScale == canvas.window().scale)
      return page_;
    const std::vector<NewsItem> items = newsItems(c, ctx.text, c.tcw);
    const double width = layout::kNewsItems.w - layout::kNewsNumberGutter;
    Page page;
    // Tries sizes from 19 down to 12 and stops at the first that fits. If none does, the page of
    // the smallest size stays and runs past the bottom of the area.
    for (double size = kLargestText; size >= kSmallestText; size -= 1) {
      page.textSize = size;
      page.linePitch = std::round(size * 1.3);
      page.itemGap = std::round(size * 0.4);
      // Drops the lines wrapped at the larger size tried before.
      page.items.clear();
      int lines = 0;
      for (const NewsItem& item : items) {
        // Words must be measured in the font and size drawOpened uses, or the runs would overlap
        // or drift apart.
        page.items.push_back(wrapColoured(
            item.text, item.plain, item.first, item.later, width,
            [&](std::string_view words) { return canvas.textWidth(words, Font::Small, size); }));
        lines += page.items.back().lines;
      }
      // Gaps lie between items only: three items with four lines in all at size 19 take 4 * 25 + 2
      // * 8 = 116.
      const double height =
          lines * page.linePitch + std::max<double>(0, page.items.size() - 1) * page.itemGap;
      if (height <= layout::kNewsItems.h) break;
    }
    page.week = c.tcw;
    page.language = ctx.text.language();
    page.windowScale = canvas.window().scale;
    page_ = std::move(page);
    return page_;
  }

  // Mutable because the const drawing path refreshes it.
  mutable Page page_;
};

}  // namespace

Panel& openNewsPanel(Screen& screen, GameContext& context, PanelHooks hooks) {
  // The viewed week is shared through the campaign, so it is set back to the current week before
  // the panel opens and first draws.
  context.campaign.tcw = context.campaign.cw;
  return openPanelOn<NewsPanel>(screen, context, std::move(hooks));
}

}  // namespace tw
