/*
 * Shows the ranked leaderboard as a card over the dimmed window. The ranked service in the
 * context, which may be absent, owns the state: follow() copies from it whether the board is
 * shown, draw() asks it for the entries each time, and a release tells it to close. Until entries
 * exist the card carries a note instead.
 */
#include "screens/election/global_board.h"

#include "screens/layout/count_layout.h"
#include "screens/widgets.h"
#include "text/presentation.h"
#include "text/text_keys.h"

namespace tw {

namespace {
constexpr Rect kCard = layout::kGlobalBoardView.drawn();
constexpr double kRowHeight = 26;
constexpr Colour kBand{36, 87, 123, 255};
constexpr Colour kShade{246, 226, 186, 255};
constexpr Colour kMine{255, 214, 102, 255};
}  // namespace

GlobalBoard::GlobalBoard(GameContext& context) : ctx_(context) {
  name = std::string(layout::kGlobalBoardView.name);
  visible = false;
  follow();
}

// The hit area covers the whole window, so the focus outline is given the card.
Rect GlobalBoard::focusBox() const {
  return kCard;
}

void GlobalBoard::follow() {
  visible = ctx_.ranked && ctx_.ranked->boardShown();
  // While shown it takes every touch, wherever the window's edges fall.
  const VisibleWindow& w = ctx_.canvas.window();
  // Taken afresh on each call, because the window's visible part can change.
  hitArea = {w.left, w.top, w.width, w.height};
}

// The point is ignored: a release anywhere closes the board, and the cross on the card is only a
// picture. Hiding it here takes effect without waiting for follow().
void GlobalBoard::onRelease(Point) {
  ctx_.audio.play(synth::Sound::Click9A);
  if (ctx_.ranked) ctx_.ranked->closeBoard();
  visible = false;
}

void GlobalBoard::drawRow(Canvas& canvas, const ranked::BoardEntry& e, double y,
                          bool shaded) const {
  // The player's own colour wins over the alternating shade. The strip is 2 units lower than the
  // row, which leaves a gap between neighbours.
  if (e.mine || shaded)
    canvas.fillRoundedRect({kCard.x + 24, y - kRowHeight / 2 + 1, kCard.w - 48, kRowHeight - 2}, 9,
                           e.mine ? kMine : kShade);
  TextStyle row;
  row.size = 18;
  row.colour = kInk;
  row.valign = VAlign::Middle;
  TextStyle rank = row;
  rank.font = Font::Large;
  canvas.text(std::to_string(e.rank) + ".", {kCard.x + 40, y}, rank);
  canvas.text(e.name, {kCard.x + 110, y}, row);
  TextStyle score = rank;
  score.align = Align::Right;
  canvas.text(scAddcomma(static_cast<double>(e.score)), {kCard.x + kCard.w - 40, y}, score);
}

void GlobalBoard::draw(Canvas& canvas) const {
  canvas.fillWindow(withOpacity(kInk, 0.55));
  paperCard(canvas, kCard, 28);
  canvas.fillRoundedRect({kCard.x + 3, kCard.y + 3, kCard.w - 6, 60}, 25, kBand);
  // Squares off the band's lower corners: their curve starts 38 below the card's top, and this
  // rectangle covers from 36 down to the ink line at 63.
  canvas.fillRect({kCard.x + 3, kCard.y + 36, kCard.w - 6, 27}, kBand);
  canvas.line({kCard.x + 3, kCard.y + 63}, {kCard.x + kCard.w - 3, kCard.y + 63}, 3, kInk);
  canvas.picture("btn_close", {kCard.x + kCard.w - 34, kCard.y + 32}, {.width = 44, .height = 44});
  shadowedText(canvas, ctx_.text.at(key::kGlobalLeaderboard), {kCard.centre().x - 20, kCard.y + 34},
               centredText(Font::Large, 26));

  const ranked::BoardView* board = ctx_.ranked ? ctx_.ranked->board() : nullptr;
  TextStyle note = centredText(Font::Small, 20, kInk);
  // No entries means either a failed request or one still under way; without a ranked service the
  // loading note shows.
  if (!board) {
    note.wrapWidth = kCard.w - 80;
    const bool failed = ctx_.ranked && ctx_.ranked->boardFailed();
    canvas.text(ctx_.text.at(failed ? key::kScoresLost : key::kBoardLoading), kCard.centre(), note);
    return;
  }
  // A rank of 0 or less gets no rank line, while the table below is still drawn.
  if (board->rank > 0) {
    TextStyle line = centredText(Font::Large, 22, kInk);
    canvas.text(ctx_.text.at(key::kYourRank) + " : " + std::to_string(board->rank) + " " +
                    ctx_.text.at(key::kRankOf) + " " + std::to_string(board->entries),
                {kCard.centre().x, kCard.y + 88}, line);
  }
  // y is the middle of the next row and carries on after the loop, so the dots and neighbours
  // follow however many top entries there are.
  double y = kCard.y + 122;
  bool mineShown = false;
  for (std::size_t i = 0; i < board->top.size(); ++i, y += kRowHeight) {
    drawRow(canvas, board->top[i], y, i % 2 == 0);
    mineShown = mineShown || board->top[i].mine;
  }
  // If the player's row was among the top ones, the neighbours are left out.
  if (mineShown || board->around.empty()) return;
  // The player's neighbours, below the top ten, after a gap.
  canvas.text("...", {kCard.centre().x, y}, note);
  y += kRowHeight;
  for (std::size_t i = 0; i < board->around.size(); ++i, y += kRowHeight)
    drawRow(canvas, board->around[i], y, i % 2 == 0);
}

}  // namespace tw
