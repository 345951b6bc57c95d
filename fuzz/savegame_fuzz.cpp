// Loading a saved set from arbitrary texts. The input holds the six files
// in writing order, separated by NUL bytes; files after the last part are
// missing. Loading must never crash or index outside a table, and a set it
// accepts must save and load again to the same values. The sixth part is
// also read as a ledger on its own (a sealed set rarely reaches it), which
// must write and read again to the same text.
#include <cstdint>
#include <memory>
#include <string_view>

#include "sim/core/tables.h"
#include "storage/ledger_format.h"
#include "storage/savegame.h"

namespace {

void require(bool holds) {
  if (!holds) __builtin_trap();
}

tw::SavedTexts splitFiles(std::string_view input) {
  tw::SavedTexts texts;
  for (int f = 0; f < tw::kSavedFileCount; ++f) {
    if (f > 0) {
      const std::size_t nul = input.find('\0');
      if (nul == std::string_view::npos) break;
      input.remove_prefix(nul + 1);
    }
    texts[f] = std::string(input.substr(0, input.find('\0')));
  }
  return texts;
}

tw::LoadResult load(tw::Campaign& c, const tw::SavedTexts& texts) {
  tw::initVar(c);
  tw::agendaVar(c);
  tw::managerVar(c);
  tw::GameRandom rng(1);
  return tw::loadSavedSet(c, rng, texts);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto first = std::make_unique<tw::Campaign>();
  static const auto second = std::make_unique<tw::Campaign>();
  const tw::SavedTexts texts =
      splitFiles(std::string_view(reinterpret_cast<const char*>(data), size));

  static const auto ledger = std::make_unique<tw::CampaignLedger>();
  if (texts[tw::kLedgerFile] && tw::decodeLedger(*texts[tw::kLedgerFile], *ledger)) {
    const std::string written = tw::encodeLedger(*ledger, 0x5eed);
    require(tw::decodeLedger(written, *ledger) && tw::encodeLedger(*ledger, 0x5eed) == written);
  }

  const tw::SavedLabel label = tw::savedLabelOf(texts[0].value_or(""));
  if (load(*first, texts) != tw::LoadResult::Accepted) return 0;
  require(label.valid && label.selparty == first->selparty && label.cw == first->cw);

  const auto encoded = tw::encodeSavedSet(*first, 0x5eed);
  tw::SavedTexts again;
  for (int f = 0; f < tw::kSavedFileCount; ++f) again[f] = encoded[f];
  require(load(*second, again) == tw::LoadResult::Accepted);
  require(tw::encodeSavedSet(*second, 0x5eed) == encoded);
  return 0;
}
