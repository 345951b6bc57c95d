#include "screens/campaign_saving.h"

#include <memory>

#include "screens/storage_messages.h"

namespace tw {

namespace {

// Whether this game keeps the saved campaign: not a ranked one, and not
// while another game holds the data folder.
bool keepsTheSavedCampaign(const GameContext& ctx) {
  return !(ctx.ranked && ctx.ranked->playing()) && !ctx.folderHeldElsewhere;
}

void tellFailure(GameContext& ctx, const SaveOutcome& saved) {
  if (!saved) ctx.showMessage(saveFailedMessage(ctx.text, saved, ctx.storageDir));
}

}  // namespace

SaveOutcome saveCampaignNow(GameContext& ctx) {
  SaveOutcome saved{SaveOutcome::Kind::Saved, {}};
  if (keepsTheSavedCampaign(ctx)) {
    saved = scSavegame(ctx.campaign, ctx.storageDir, &ctx.ledger);
    // The campaign's failure is told first: it is what the player must act on.
    tellFailure(ctx, saved);
  }
  ctx.saveSettings();
  return saved;
}

void keepResolvedWeek(GameContext& ctx) {
  if (!keepsTheSavedCampaign(ctx)) return;
  const Campaign& c = ctx.campaign;
  if (c.cw >= kWeeks) {
    // Finished: the count and the debrief keep the result in memory.
    deleteSavedCampaign(ctx.storageDir);
    return;
  }
  auto next = std::make_unique<Campaign>(c);
  ++next->cw;
  // A disk that cannot take the set is worth a word before the report; a
  // campaign that could never be continued (no play reaches one) is not,
  // and the workroom's back control still says so.
  const SaveOutcome saved = scSavegame(*next, ctx.storageDir, &ctx.ledger);
  if (saved.kind == SaveOutcome::Kind::Failed) tellFailure(ctx, saved);
}

}  // namespace tw
