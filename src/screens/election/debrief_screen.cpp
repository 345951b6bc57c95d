/*
 * Works out why the result came about when the screen is entered, then paints it. enter() turns
 * the campaign and its ledger into a Debrief and a RaceChart and adds the coach's panel, hidden at
 * first; update() keeps asking the coach until its advice can become pages. drawBackground() works
 * from those stored results, with one drawing method for each part of the board. The parts share a
 * cache of fitted texts and a record of drawn lines, both mutable so that const drawing can fill
 * them. enter() must run before update(), which uses the panel it creates.
 */
#include "screens/election/debrief_screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "screens/campaign_screens.h"
#include "screens/election/coach_run.h"
#include "screens/election/fitted_lines.h"
#include "screens/layout/common_layout.h"
#include "screens/layout/debrief_layout.h"
#include "screens/select_focus_screen.h"
#include "screens/widgets.h"
#include "screens/workroom/news_items.h"
#include "text/keys/keys_common.h"
#include "text/keys/keys_debrief.h"
#include "text/keys/keys_history.h"
#include "text/marks.h"

namespace tw {

std::unique_ptr<Screen> makeDebriefScreen(GameContext& context) {
  return std::make_unique<DebriefScreen>(context);
}

namespace {

// The outcome colours of the week report: gains as its success, losses as
// its failure.
constexpr Colour kGainColour{0x2F, 0xD5, 0x4A, 255};
constexpr Colour kLossColour{0xF2, 0x26, 0x2B, 255};
constexpr Colour kAxisInk = kInk;
constexpr Colour kFaintInk{0x1E, 0x1E, 0x2A, 150};
constexpr Colour kQuietInk{0x1E, 0x1E, 0x2A, 190};

// Text is centred vertically on its point, so a y passed with this style is the middle of the
// line, and marks or bars drawn at the same y line up with the words.
TextStyle inkText(Font font, double size, Align align = Align::Left) {
  TextStyle style;
  style.font = font;
  style.size = size;
  style.colour = kInk;
  style.align = align;
  style.valign = VAlign::Middle;
  return style;
}

void heading(Canvas& canvas, FitCache& fits, const std::string& words, Point at,
             std::vector<DrawnLine>& drawn, double indent = 0) {
  // The indent comes off the width as well as moving the start, so the right-hand limit stays put.
  // The pitch can be 0 because only one line is allowed.
  drawFitted(canvas, fits, words, {at.x + indent, at.y}, inkText(Font::Large, 17),
             layout::kDebriefColumnWidth - 30 - indent, 0, 1, &drawn);
}

// A line of the chart with an ink casing, so every shade reads on the paper.
void casedLine(Canvas& canvas, Point a, Point b, double thickness, Colour c) {
  // The ink goes first and 2 units thicker, which leaves a rim of 1 unit on each side of the
  // colour; the other way round it would cover the colour.
  canvas.line(a, b, thickness + 2, kInk);
  canvas.line(a, b, thickness, c);
}

// The three surveys' marks: a circle, a square and a diamond.
void surveyMark(Canvas& canvas, int survey, Point at, Colour fill) {
  constexpr double r = 4.5;
  switch (survey) {
    case 0:
      canvas.fillCircle(at, r + 1.5, kInk);
      canvas.fillCircle(at, r, fill);
      break;
    case 1:
      canvas.fillRect({at.x - r - 1.5, at.y - r - 1.5, 2 * r + 3, 2 * r + 3}, kInk);
      canvas.fillRect({at.x - r, at.y - r, 2 * r, 2 * r}, fill);
      break;
    default: {
      // The rim is 2 units measured towards the corners, which is about 1.4 across the slanted
      // edges, close to the 1.5 of the circle and the square.
      const double outer = r + 2.5, inner = r + 0.5;
      const Point rim[] = {
          {at.x, at.y - outer}, {at.x + outer, at.y}, {at.x, at.y + outer}, {at.x - outer, at.y}};
      const Point face[] = {
          {at.x, at.y - inner}, {at.x + inner, at.y}, {at.x, at.y + inner}, {at.x - inner, at.y}};
      canvas.fillPolygon(rim, kInk);
      canvas.fillPolygon(face, fill);
    }
  }
}

// A small arrow pointing right, between two shares.
void rightArrow(Canvas& canvas, Point at) {
  canvas.line({at.x - 7, at.y}, {at.x + 3, at.y}, 2.5, kInk);
  // The head starts at x + 1 while the shaft runs to x + 3, so the two overlap without a gap. The
  // whole arrow reaches from 7 left of the point to 8 right of it.
  const Point head[] = {{at.x + 8, at.y}, {at.x + 1, at.y - 5}, {at.x + 1, at.y + 5}};
  canvas.fillPolygon(head, kInk);
}

}  // namespace

void DebriefScreen::enter() {
  // The count's music goes on.
  startMusic(synth::Sound::Loop21);
  const Campaign& c = ctx.campaign;
  debrief_ = debriefOf(c, ctx.ledger, ctx.text);
  // After the count every column is in; before it, the weeks played.
  race_ = raceChart(c, c.kondisi != 0 ? kColumns - 1 : std::clamp(c.cw, 1, kWeeks));
  addBackControl(ScreenId::count);
  add<NamedArea>(layout::kDebriefPartial).visible = !debrief_.continued.empty();

  // The coach's panel, hidden until its advice is in: a page a week.
  coachPanel_ = &addControl(layout::kCoachPanelSpec);
  coachPanel_->visible = false;
  coachPanel_->focusable = false;
  // Both page buttons share this step. With no pages `last` is -1, and the max keeps clamp's upper
  // bound from falling below its lower one. At either end the clamped page equals the current one,
  // so nothing changes and no click sounds: on the last of three pages, 2 + 1 clamps back to 2.
  // The lambda holds just `this`, so the copies in the buttons outlive enter().
  const auto turn = [this](int by) {
    const int last = static_cast<int>(coachPages_.size()) - 1;
    const int page = std::clamp(coachPage_ + by, 0, std::max(last, 0));
    if (page == coachPage_) return;
    click(synth::Sound::Click17C);
    coachPage_ = page;
  };
  coachBack_ = &addControl(layout::kCoachPageBack, [turn] { turn(-1); });
  coachNext_ = &addControl(layout::kCoachPageNext, [turn] { turn(1); });
  coachBack_->dimmed = [this] { return coachPage_ == 0; };
  coachNext_->dimmed = [this] { return coachPage_ + 1 >= static_cast<int>(coachPages_.size()); };
  coachBack_->visible = coachNext_->visible = false;
  // Asked here too, so advice that is already in shows without waiting for an update. It must come
  // after the panel and both buttons exist, since it sets their visibility through the pointers.
  showCoachWhenReady();
}

void DebriefScreen::update() {
  showCoachWhenReady();
}

// The panel's visibility doubles as the mark that the pages are built: once it is shown, later
// calls return at once and the pages are not appended twice. Empty advice leaves the panel hidden,
// and the next update asks again.
void DebriefScreen::showCoachWhenReady() {
  if (coachPanel_->visible || !ctx.coach || !ctx.coach->ready()) return;
  const std::vector<WeekAdvice>& advice = ctx.coach->advice();
  if (advice.empty()) return;
  for (const WeekAdvice& a : advice)
    coachPages_.push_back(tw::coachPage(ctx.campaign, a, ctx.text));
  coachPage_ = 0;
  coachPanel_->visible = coachBack_->visible = coachNext_->visible = true;
}

void DebriefScreen::onBack() {
  leaveTo(ScreenId::count);
}

// Each party has five neighbouring palette entries, so party 2 at shade 2 reads entry 5 * 1 + 2 =
// 7. A shade must stay within 0..4 or it lands in another party's entries; a party number out of
// range gets plain ink.
Colour DebriefScreen::partyColour(int party, int shade) const {
  if (party < 1 || party > kParties) return kInk;
  return colour(paletteColour(ctx.campaign, 5 * (party - 1) + shade));
}

void DebriefScreen::drawBackground(Canvas& canvas) const {
  themeBackdrop(canvas, colour(ctx.theme.c_theme[2]));
  title(canvas, ctx.text.at(key::kDebriefTitle), colour(ctx.theme.c_theme[4]),
        colour(ctx.theme.c_theme[2]));
  canvas.picture("panel_debrief", layout::kDebriefBoardAt,
                 {.width = layout::kDebriefBoardSize.x,
                  .height = layout::kDebriefBoardSize.y,
                  .centred = false});
  // Must come before the parts draw: each appends its lines, and without this the record would
  // grow with every frame instead of describing the last one.
  drawn_.clear();
  drawRace(canvas);
  drawSegments(canvas);
  drawMoves(canvas);
  drawClosing(canvas);
  drawCoach(canvas);
}

void DebriefScreen::drawRace(Canvas& canvas) const {
  using namespace layout;
  heading(canvas, fits_, ctx.text.at(key::kRaceHeading), {kDebriefLeftX, kDebriefTopHeadingY},
          drawn_, kRaceHeadingIndent);
  // Maps a column and a share to the canvas. Column 1 lies on the origin and y shrinks as the
  // share grows; with a top of 0.6, a share of 0.3 lands halfway up. Every line, mark and label of
  // the chart goes through this, so they keep to one scale.
  const auto at = [&](int column, double share) {
    return Point{kRaceOrigin.x + (column - 1) * kRaceColumnPitch,
                 kRaceOrigin.y - share / race_.top * kRaceHeight};
  };
  const double right = at(kColumns - 1, 0).x;
  const double countX = right + kRaceCountGap;

  // Axes, the shares at the foot, the middle and the top, and the weeks.
  // The shares stand left of the first week's survey marks, which reach
  // past the axis.
  const TextStyle label = inkText(Font::Small, 12, Align::Right);
  // With a top of 0.6 the labels fall at 0, 0.3 and 0.6.
  for (double share : {0.0, race_.top / 2, race_.top}) {
    const Point p = at(1, share);
    canvas.text(wholePercent(share), {p.x - kRaceShareLabelGap, p.y}, label);
  }
  canvas.line({kRaceOrigin.x, kRaceOrigin.y}, {kRaceOrigin.x, at(1, race_.top).y - 6}, 2.5,
              kAxisInk);
  canvas.line({kRaceOrigin.x - 2, kRaceOrigin.y}, {countX + 12, kRaceOrigin.y}, 2.5, kAxisInk);
  const TextStyle week = inkText(Font::Small, 12, Align::Centre);
  for (int w = 1; w <= kWeeks; ++w)
    canvas.text(std::to_string(w), {at(w, 0).x, kRaceWeekLabelY}, week);
  // The count stands apart after week 10, past a dotted rule.
  for (double y = kRaceOrigin.y - 4; y > at(1, race_.top).y; y -= 8)
    canvas.line({right + kRaceCountGap / 2, y}, {right + kRaceCountGap / 2, y - 4}, 1.5, kFaintInk);
  canvas.picture("ballot_box", {countX, kRaceWeekLabelY}, {.width = 22, .height = 20});

  // Each party's true share, the player's drawn boldest and last; at the
  // count a mark of its share of the tally.
  const int player = ctx.campaign.selparty;
  for (int pass = 0; pass < 2; ++pass)
    for (int p = 1; p <= kParties; ++p) {
      // The first pass skips the player's party and the second skips the others. For player 2 the
      // order is 1, 3, 2, so the player's line lies over any it crosses.
      if ((p == player) != (pass == 1)) continue;
      const double thickness = p == player ? 4 : 2.5;
      // Each step joins column w to w + 1, so the loop stops one short of the last column. With
      // one column known there is nothing to join and no line appears.
      for (int w = 1; w < race_.lastColumn; ++w)
        casedLine(canvas, at(w, race_.share[p][w]), at(w + 1, race_.share[p][w + 1]), thickness,
                  partyColour(p, 2));
      if (!race_.counted) continue;
      // Only the height is taken from the chart's scale; the mark's x comes from countX, since the
      // count is not one of the week columns.
      const double y = at(1, race_.countShare[p]).y;
      casedLine(canvas, {countX - kRaceCountMarkWidth / 2, y},
                {countX + kRaceCountMarkWidth / 2, y}, thickness + 1, partyColour(p, 2));
    }
  // The surveys' readings of the player's party, side by side in each week.
  for (int w = 1; w <= kWeeks; ++w) {
    if (!race_.surveyKnown[w]) continue;
    for (int s = 0; s < 3; ++s) {
      const Point p = at(w, race_.survey[s][w]);
      // Offsets of -7, 0 and 7 keep three equal readings apart, with the middle survey exactly on
      // its week.
      surveyMark(canvas, s, {p.x + (s - 1) * 7, p.y}, kWhite);
    }
  }

  // The legend: the lines, then the surveys' marks with their names.
  TextStyle legend = inkText(Font::Small, 12);
  // From here x is a running position: three dashes 12 wide at steps of 16 leave it 48 further
  // right, and the words take what remains of the column.
  double x = kDebriefLeftX;
  for (int p = 1; p <= kParties; ++p, x += 16)
    casedLine(canvas, {x, kRaceLegendLinesY}, {x + 12, kRaceLegendLinesY}, 3, partyColour(p, 2));
  drawFitted(canvas, fits_, ctx.text.at(key::kRaceLinesLegend), {x + 4, kRaceLegendLinesY}, legend,
             kDebriefLeftX + kDebriefColumnWidth - x - 4, 0, 1, &drawn_);
  // The surveys' names one after another, each as wide as it is.
  x = kDebriefLeftX + 6;
  // This equals the body size, below which fitting does not shrink, so the names are drawn at the
  // size used to measure them for the next mark's position.
  legend.size = 11;
  for (int s = 0; s < 3; ++s) {
    const std::string& name = ctx.text.at(key::surveyInstitution(s + 1));
    surveyMark(canvas, s, {x, kRaceLegendSurveysY}, kWhite);
    drawFitted(canvas, fits_, name, {x + 10, kRaceLegendSurveysY}, legend,
               kDebriefLeftX + kDebriefColumnWidth - x - 10, 0, 1, &drawn_);
    // The name starts 10 right of its mark, so adding its width and 28 puts the centre of the next
    // mark 18 past the end of the name.
    x += fits_.width(canvas, name, legend.font, legend.size) + 28;
  }
  legend.size = 11;
  // Quieter than the chart's words, yet dark enough to read on the card.
  legend.colour = kQuietInk;
  drawFitted(canvas, fits_, ctx.text.at(key::kRaceSurveysLegend),
             {kDebriefLeftX, kRaceLegendSurveysY + 14}, legend, kDebriefColumnWidth, 0, 1, &drawn_);
  // The remaining rows read the count's figures, so a debrief opened before the count ends its
  // legend here.
  if (!race_.counted) return;
  drawFitted(canvas, fits_, ctx.text.at(key::kRaceCountLegend), {kDebriefLeftX, kRaceLegendCountY},
             legend, kDebriefColumnWidth, 0, 1, &drawn_);
  legend.colour = kInk;
  for (int p = 1; p <= kParties; ++p) {
    const double y = kRaceCountRowsY + (p - 1) * kRaceCountRowPitch;
    casedLine(canvas, {kDebriefLeftX, y}, {kDebriefLeftX + 12, y}, 3, partyColour(p, 2));
    drawFitted(canvas, fits_, countLine(race_, p, ctx.text), {kDebriefLeftX + 18, y}, legend,
               kDebriefColumnWidth - 18, 0, 1, &drawn_);
  }
}

void DebriefScreen::drawSegments(Canvas& canvas) const {
  using namespace layout;
  heading(canvas, fits_, ctx.text.at(key::kSegmentsHeading), {kDebriefRightX, kDebriefTopHeadingY},
          drawn_);
  const TextStyle columns = inkText(Font::Small, 12, Align::Right);
  canvas.text(ctx.text.at(key::kShareAtStart) + " " + std::string(marks::kRightArrow) + " " +
                  ctx.text.at(key::kShareAtEnd),
              {kSegmentSharesRight, kDebriefTopHeadingY}, columns);

  const TextStyle cause = inkText(Font::Small, kBodySize);
  const TextStyle name = inkText(Font::Large, 15);
  const TextStyle share = inkText(Font::Large, 15, Align::Right);
  for (int s = 0; s < 4; ++s) {
    const DebriefSegment& row = debrief_.segments[s];
    const double y = kSegmentFirstY + s * kSegmentPitch;
    canvas.text(row.name, {kDebriefRightX, y}, name);
    // "31% → 28%" at the right, a mark of the way it went before it.
    const std::string start = wholePercent(row.startShare), end = wholePercent(row.endShare);
    // The row is laid out from right to left, with x as the running edge, because the widths of
    // the figures vary. The arrow's centre sits 14 left of the end share, leaving 6 clear of its
    // tip, and the start share ends 12 further left, 5 clear of its tail.
    double x = kSegmentSharesRight;
    canvas.text(end, {x, y}, share);
    x -= fits_.width(canvas, end, share.font, share.size) + 14;
    rightArrow(canvas, {x, y});
    x -= 12;
    canvas.text(start, {x, y}, share);
    x -= fits_.width(canvas, start, share.font, share.size) + 12;
    // Each share is rounded to a whole percent before subtracting, so a change too small to alter
    // the rounded figure gets no mark: 30.6% and 31.4% both round to 31, and the difference is 0.
    const long moved = std::lround(row.endShare * 100) - std::lround(row.startShare * 100);
    if (moved != 0) {
      canvas.fillCircle({x, y}, 5.5, kInk);
      canvas.fillCircle({x, y}, 4, moved > 0 ? kGainColour : kLossColour);
    }
    drawFitted(canvas, fits_, row.cause, {kDebriefRightX, y + kSegmentCauseDrop}, cause,
               kDebriefColumnWidth, kSegmentCausePitch, 2, &drawn_);
  }
}

void DebriefScreen::drawMoves(Canvas& canvas) const {
  using namespace layout;
  heading(canvas, fits_, ctx.text.at(key::kGainsHeading), {kDebriefLeftX, kDebriefBottomHeadingY},
          drawn_);
  heading(canvas, fits_, ctx.text.at(key::kLossesHeading), {kDebriefRightX, kDebriefBottomHeadingY},
          drawn_);
  // One scale serves both lists, so a bar on the left can be compared with one on the right. If
  // the largest move is a loss of 400 voters, a gain of 200 gets a bar half the longest length.
  double largest = 0;
  for (const auto* list : {&debrief_.gains, &debrief_.losses})
    for (const DebriefMove& m : *list) largest = std::max(largest, std::abs(m.votes));

  const TextStyle value = inkText(Font::Small, 12);
  const auto drawList = [&](const std::vector<DebriefMove>& moves, double x, Colour bar) {
    if (moves.empty()) {
      drawFitted(canvas, fits_, ctx.text.at(key::kNoneRecorded), {x, kMoveFirstY},
                 inkText(Font::Small, 13), kDebriefColumnWidth, 0, 1, &drawn_);
      return;
    }
    double y = kMoveFirstY;
    for (const DebriefMove& m : moves) {
      // A move whose words take two lines takes a line more of the list; the
      // list ends with the last move that fits.
      const TextStyle words = inkText(Font::Small, 13);
      // The style, width and line limit must match those of the drawFitted call below; then both
      // get the same fitted text, and the room reserved here is the room the words take.
      const FittedText& fitted = fits_.fit(canvas, m.words, words, kDebriefColumnWidth, 2);
      const double extra = kMoveLinePitch * (static_cast<double>(fitted.lines.size()) - 1);
      // Tests the bottom edge of this move's bar, with any second line counted. Stopping rather
      // than skipping keeps the list in order: a shorter move further down is not pulled up into
      // the gap.
      if (y + extra + kMoveBarDrop + kMoveBarHeight / 2 > kMovesBottom) break;
      drawFitted(canvas, fits_, m.words, {x, y}, words, kDebriefColumnWidth, kMoveLinePitch, 2,
                 &drawn_);
      const double barY = y + extra + kMoveBarDrop;
      // Small moves still get a bar 3 units long. When every move is zero, the test on `largest`
      // avoids dividing by zero.
      const double length =
          largest > 0 ? std::max(3.0, std::abs(m.votes) / largest * kMoveBarLongest) : 3;
      const Rect r{x, barY - kMoveBarHeight / 2, length, kMoveBarHeight};
      canvas.fillRect({r.x - 1.5, r.y - 1.5, r.w + 3, r.h + 3}, kInk);
      canvas.fillRect(r, bar);
      canvas.text(signedThousands(m.votes), {x + length + 8, barY}, value);
      y += kMovePitch + extra;
    }
  };
  drawList(debrief_.gains, kDebriefLeftX, kGainColour);
  drawList(debrief_.losses, kDebriefRightX, kLossColour);
}

void DebriefScreen::drawClosing(Canvas& canvas) const {
  using namespace layout;
  std::string words = debrief_.closing;
  if (!debrief_.continued.empty()) words += " " + debrief_.continued;
  drawFitted(canvas, fits_, words, kDebriefClosing, inkText(Font::Small, kBodySize),
             kDebriefColumnWidth, kDebriefClosingPitch, kDebriefClosingLines, &drawn_);
}

void DebriefScreen::drawCoach(Canvas& canvas) const {
  using namespace layout;
  if (!coachPanel_ || !coachPanel_->visible || coachPages_.empty()) return;
  const CoachPage& page = coachPages_[static_cast<std::size_t>(coachPage_)];
  TextStyle headingStyle = inkText(Font::Large, 13);
  drawFitted(canvas, fits_, page.heading, {kCoachTextX, kCoachHeadingY}, headingStyle,
             kCoachTextWidth, 0, 1, &drawn_);
  // The changes, a slot after another, on the two lines below; those that
  // find no room are counted at the end.
  TextStyle body = inkText(Font::Small, 12);
  std::string shown;
  // Adds changes while they fit on two lines, testing each together with the "more" note that
  // would have to follow it. If the third of four does not fit, the note says 2 more, and that
  // same text already passed the test one step earlier, unless only the first change is shown.
  for (std::size_t i = 0; i < page.changes.size(); ++i) {
    const std::string longer = shown + (shown.empty() ? "" : "; ") + page.changes[i];
    const int left = static_cast<int>(page.changes.size() - i - 1);
    const std::string tail = left > 0 ? coachMore(left, ctx.text) : "";
    // The first change is taken without measuring, so the panel shows at least one even if it runs
    // past its room.
    if (!shown.empty() &&
        !fits_.fit(canvas, longer + tail, body, kCoachTextWidth, 2).fits(kCoachTextWidth)) {
      shown += coachMore(static_cast<int>(page.changes.size() - i), ctx.text);
      break;
    }
    shown = longer;
  }
  drawFitted(canvas, fits_, shown, {kCoachTextX, kCoachFirstLineY}, body, kCoachTextWidth,
             kCoachLinePitch, 2, &drawn_);
}

}  // namespace tw
