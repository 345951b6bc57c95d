#include "screens/advisor/advisor_hint.h"

#include <algorithm>

#include "screens/advisor/chance_sentence.h"
#include "screens/layout/planner_layout.h"
#include "screens/widgets.h"
#include "sim/rivals/rivals.h"
#include "text/keys/keys_planner.h"

namespace tw {

namespace {
// The planner's warnings in the advisor's box: a deep red that reads on its
// white-to-light shading.
constexpr Colour kWarningInk{176, 20, 20, 255};
}  // namespace

AdvisorHint::AdvisorHint(GameContext& context, AdvisorRequest request)
    : ctx_(context), request_(request) {
  name = "advisor";
  delay_.start(kDelayFrames);
  if (request_.showm == 2 && request_.ntext >= 4)
    typed_.setText(ctx_.text.at(key::typeExplanation(request_.ntext - 4)));
  if (request_.showm == 4) typed_.setText(ctx_.text.at(key::countText(request_.ntext)));
  if (request_.whole) {
    delay_.stop();
    shown_ = typed_.length();
  }
}

void AdvisorHint::step() {
  if (delay_.running()) {
    delay_.step();
    return;
  }
  ++shown_;
}

void AdvisorHint::onTouchAnywhere(TouchPhase phase, Point) {
  // The touch goes on to whatever lies under the hint.
  if (phase != TouchPhase::Press) return;
  ctx_.campaign.showm = 0;
  screen().remove(*this);
}

bool AdvisorHint::onEscape() {
  ctx_.campaign.showm = 0;
  screen().remove(*this);
  return true;
}

void AdvisorHint::draw(Canvas& canvas) const {
  if (delay_.running() || (ctx_.ranked && ctx_.ranked->waiting())) return;
  drawAdvisorBox(canvas, ctx_);
  const TextStyle style = advisorTextStyle(ctx_);
  const Point at = layout::kAdvisorText;
  switch (request_.showm) {
    case 1:
      drawChance(canvas, style);
      break;
    case 2:
      if (request_.note.empty()) {
        typed_.draw(canvas, at, style, typed_.length());
      } else {
        // The planner's line first, the explanation (if any) under it.
        TextStyle note = style;
        if (request_.noteWarns) note.colour = kWarningInk;
        note.size = fittedLineSize(canvas, request_.note, style);
        note.wrapWidth = 0;
        canvas.text(request_.note, at, note);
        if (typed_.length() > 0) {
          TextStyle rest = style;
          rest.size = style.size * layout::kAdvisorNotedScale;
          rest.linePitch = style.linePitch * layout::kAdvisorNotedScale;
          typed_.draw(canvas, {at.x, layout::kAdvisorWarning}, rest, typed_.length());
        }
      }
      break;
    case 4:
      typed_.draw(canvas, at, style, shown_);
      break;
    default:
      break;
  }
}

std::string AdvisorHint::chanceText() const {
  const Campaign& c = ctx_.campaign;
  const int slot = c.urrut;
  // An action aimed at a rival names the party the chance is against.
  const int target = isAimedCode(request_.code) ? c.targetparty[c.selparty][slot] : 0;
  return chanceSentence(ctx_.text, request_.ntext, request_.atext, c.chance[1][slot],
                        c.chance[2][slot], target);
}

void AdvisorHint::drawChance(Canvas& canvas, const TextStyle& style) const {
  const Campaign& c = ctx_.campaign;
  const std::string sentence = chanceText();
  // The category in the party's label colour, the percentages in black.
  const Colour label = shadeThatReads(colour(paletteColour(c, 5 * (c.selparty - 1) + 2)),
                                      colour(ctx_.theme.c_theme[0]));
  TextStyle line = style;
  line.size = fittedLineSize(canvas, sentence, style);
  line.wrapWidth = 0;
  canvas.colouredText(sentence, layout::kAdvisorText, line, label, kBlack);
  if (!request_.note.empty()) {
    TextStyle note = line;
    note.colour = kWarningInk;
    note.size = std::min(line.size, fittedLineSize(canvas, request_.note, style));
    canvas.text(request_.note, {layout::kAdvisorText.x, layout::kAdvisorWarning}, note);
  }
  if (request_.ntext != 3) return;
  TextStyle legend = line;
  legend.size = line.size * layout::kAdvisorLegendScale;
  const double x = layout::kAdvisorText.x;
  canvas.text(corruptionLegend(ctx_.text), {x, layout::kAdvisorLegend1}, legend);
  canvas.text(monitorLegend(ctx_.text), {x, layout::kAdvisorLegend2}, legend);
}

Object& showManager(Screen& screen, GameContext& context, AdvisorRequest request) {
  Campaign& c = context.campaign;
  if (request.showm == 1) {
    request.ntext = sentenceForm(request.code);
    // In a ranked campaign the scores service draws the estimate; the hint
    // waits out its opening delay meanwhile.
    const DrawAsk ask{DrawAsk::Kind::hint, request.slot, request.code,
                      c.targetparty[c.selparty][request.slot]};
    context.drawStep(ask, [&c, &context, request] {
      scChance(c, context.random, request.code, request.slot, c.selparty);
    });
  }
  c.showm = request.showm;
  return screen.add<AdvisorHint>(context, request);
}

Object& openAdvisorText(Screen& screen, GameContext& context, int entry, bool whole) {
  return showManager(screen, context, {.showm = 4, .ntext = entry, .whole = whole});
}

}  // namespace tw
