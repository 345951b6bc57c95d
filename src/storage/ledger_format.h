#pragma once
// The cause ledger as the sixth file of a saved set, "ledger.ini": one
// section, "ledger". A recorded week w has its count of entries under
// "lgminggu<w>", and each entry e one line "lgw<w>e<e>" of numbers: the
// cause, party, slot, code, level, target and outcome flag, then the 36
// figures it changed (voters of parties 0..3 by segment, then funds,
// reputations, leaders, elites and cadres of parties 0..3). Like every
// number of ours, each is stored plus its key's own offset. The stamp of the
// save closes the file.
#include <cstdint>
#include <optional>
#include <string>

#include "sim/ledger/ledger.h"

namespace tw {

std::string encodeLedger(const CampaignLedger& ledger, std::uint64_t stamp);
// Reads a ledger written by encodeLedger into `ledger`; false (and `ledger`
// cleared) when the text is not one: no section, a count or an entry that
// does not read, or a value no entry can hold.
bool decodeLedger(const std::string& text, CampaignLedger& ledger);
std::optional<std::uint64_t> ledgerStampOf(const std::string& text);

}  // namespace tw
