#include "screens/advisor/advisor_hint.h"

#include <algorithm>
#include <string>
#include <vector>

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
  // ctx_ is a member, so the mode is cleared before the removal and no member is read after it.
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

std::string AdvisorHint::spokenText() const {
  std::string words = request_.showm == 1 ? chanceText() : typed_.text();
  std::erase_if(words, [](char c) { return c == '[' || c == ']'; });
  return words;
}

std::string AdvisorHint::chanceText() const {
  const Campaign& c = ctx_.campaign;
  const int slot = c.urrut;
  // An action aimed at a rival names the party the chance is against.
  const int target = isAimedCode(request_.code) ? c.targetparty[c.selparty][slot] : 0;
  return chanceSentence(ctx_.text, request_.ntext, request_.atext, c.chance[1][slot],
                        c.chance[2][slot], target);
}

namespace {

// A two-colour sentence cut in two at the last space outside its bracketed
// parts where the first part still fits `width` at `size`; whole when it fits.
std::vector<std::string> splitColouredLine(Canvas& canvas, const std::string& sentence,
                                           const TextStyle& style, double width) {
  auto plain = [](std::string s) {
    std::erase_if(s, [](char c) { return c == '[' || c == ']'; });
    return s;
  };
  if (canvas.textWidth(plain(sentence), style.font, style.size) <= width) return {sentence};
  std::size_t cut = std::string::npos;
  bool inside = false;
  for (std::size_t i = 0; i < sentence.size(); ++i) {
    if (sentence[i] == '[') inside = true;
    if (sentence[i] == ']') inside = false;
    if (sentence[i] != ' ' || inside) continue;
    if (canvas.textWidth(plain(sentence.substr(0, i)), style.font, style.size) > width) break;
    cut = i;
  }
  if (cut == std::string::npos) return {sentence};
  return {sentence.substr(0, cut), sentence.substr(cut + 1)};
}

}  // namespace

void AdvisorHint::drawChance(Canvas& canvas, const TextStyle& style) const {
  const Campaign& c = ctx_.campaign;
  const std::string sentence = chanceText();
  // The category in the party's label colour, the percentages in black.
  const Colour label = shadeThatReads(colour(paletteColour(c, 5 * (c.selparty - 1) + 2)),
                                      colour(ctx_.theme.c_theme[0]));
  TextStyle line = style;
  line.size = fittedLineSize(canvas, sentence, style);
  line.wrapWidth = 0;
  // Too long for one line even at the smallest size: two lines at the
  // box's own size, clear of the manager at its end.
  std::vector<std::string> lines = {sentence};
  if (canvas.textWidth(sentence, line.font, line.size) > style.wrapWidth) {
    line.size = style.size;
    lines = splitColouredLine(canvas, sentence, line, style.wrapWidth);
  }
  const Point at = layout::kAdvisorText;
  const bool firstHasLabel = lines[0].find('[') != std::string::npos;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The second line's bracketed parts come after the first's.
    const Colour first = i > 0 && firstHasLabel ? kBlack : label;
    canvas.colouredText(lines[i], {at.x, at.y + static_cast<double>(i) * layout::kAdvisorPitch},
                        line, first, kBlack);
  }
  const double below = static_cast<double>(lines.size() - 1) * layout::kAdvisorPitch;
  if (!request_.note.empty()) {
    TextStyle note = line;
    note.colour = kWarningInk;
    note.size = std::min(line.size, fittedLineSize(canvas, request_.note, style));
    canvas.text(request_.note, {layout::kAdvisorText.x, layout::kAdvisorWarning + below}, note);
  }
  if (request_.ntext != 3) return;
  TextStyle legend = line;
  legend.size = line.size * layout::kAdvisorLegendScale;
  const double x = layout::kAdvisorText.x;
  // Below a second line and a note, the legend moves down as far as it must.
  const double down = request_.note.empty() ? 0 : below * 0.7;
  canvas.text(corruptionLegend(ctx_.text), {x, layout::kAdvisorLegend1 + down}, legend);
  canvas.text(monitorLegend(ctx_.text), {x, layout::kAdvisorLegend2 + down}, legend);
}

Object& showManager(Screen& screen, GameContext& context, AdvisorRequest request) {
  Campaign& c = context.campaign;
  if (request.showm == 1) {
    // Replaces any ntext the caller gave: in mode 1 it carries the form, and form 3 is what brings
    // out the legend.
    request.ntext = sentenceForm(request.code);
    // In a ranked campaign the scores service draws the estimate; the hint
    // waits out its opening delay meanwhile.
    const DrawAsk ask{DrawAsk::Kind::hint, request.slot, request.code,
                      c.targetparty[c.selparty][request.slot]};
    // The request is copied into the closure because the parameter ends with this call; the
    // campaign and context are held by reference.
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
