#pragma once
// Which campaign value each saved key holds, in key order, and what values
// it may take. Writer and reader walk the same lists, so they cannot drift
// apart. `visit(value, kind)` is called once per key with a reference into
// the campaign (const when writing).
#include "sim/core/campaign.h"

namespace tw {

enum class StoredKind {
  Real,        // any finite number: voters, funds, reputation, qualities
  Party,       // 1..3
  Week,        // 1..10
  Focus,       // 1..20
  Manager,     // 1..16
  Code,        // -1, 0..65 except 41, 99
  Flag,        // -1..3
  Counter,     // successful runs: 0..55, one per slot at most
  Debates,     // debates still allowed: 0..3
  Disaster,    // bencana list
  Trend,       // gadget list
  Monitor,     // kpu list
  Commission,  // kpk list
  OnDiscount,  // adadiskon list
  Discount,    // 0 or the diskon list
};

template <class C, class Visit>
void forEachMainValue(C& c, Visit&& visit) {
  visit(c.selparty, StoredKind::Party);
  visit(c.cw, StoredKind::Week);
  for (int w = 1; w <= kWeeks; ++w) visit(c.bencana[w], StoredKind::Disaster);
  for (int w = 1; w <= kWeeks; ++w) visit(c.gadget[w], StoredKind::Trend);
  for (int w = 1; w <= kWeeks; ++w) visit(c.kpu[w], StoredKind::Monitor);
  for (int w = 1; w <= kWeeks; ++w) visit(c.kpk[w], StoredKind::Commission);
  for (int m = 0; m < 4; ++m)
    for (int w = 1; w <= kWeeks; ++w) visit(c.adadiskon[m][w], StoredKind::OnDiscount);
  for (int m = 0; m < 4; ++m)
    for (int w = 1; w <= kWeeks; ++w) visit(c.diskon[m][w], StoredKind::Discount);
}

template <class C, class Visit>
void forEachAbstainerValue(C& c, Visit&& visit) {
  for (int s = 0; s < 4; ++s)
    for (int w = 1; w <= kWeeks; ++w) visit(c.voter0[s][w], StoredKind::Real);
  for (int w = 1; w <= kWeeks; ++w) visit(c.fund[0][w], StoredKind::Real);
  for (int w = 1; w <= kWeeks; ++w) visit(c.rep[0][w], StoredKind::Real);
}

// The two selections that open a party's file; the manager is put in force
// right after them.
template <class C, class Visit>
void forEachPartySelection(C& c, int p, Visit&& visit) {
  visit(c.selfocus[p], StoredKind::Focus);
  visit(c.selmanager[p], StoredKind::Manager);
}

// The rest of a party's file.
template <class C, class Visit>
void forEachPartyValue(C& c, int p, Visit&& visit) {
  visit(c.leader[p], StoredKind::Real);
  visit(c.elite[p], StoredKind::Real);
  visit(c.cadre[p], StoredKind::Real);
  auto& table = voters(c, p);
  for (int s = 0; s < 4; ++s)
    for (int w = 1; w <= kWeeks; ++w) visit(table[s][w], StoredKind::Real);
  for (int w = 1; w <= kWeeks; ++w) visit(c.fund[p][w], StoredKind::Real);
  for (int w = 1; w <= kWeeks; ++w) visit(c.rep[p][w], StoredKind::Real);
  for (int j = 0; j < 4; ++j) visit(c.countad[p][j], StoredKind::Counter);
  for (int j = 0; j < 4; ++j) visit(c.countman[p][j], StoredKind::Counter);
  for (int j = 0; j < 4; ++j) visit(c.countfund[p][j], StoredKind::Counter);
  for (int j = 0; j < 4; ++j) visit(c.countdebat[p][j], StoredKind::Debates);
  for (int n = 1; n <= kSlots; ++n) visit(c.agenda[p][n], StoredKind::Code);
  for (int n = 1; n <= kSlots; ++n) visit(c.flagenda[p][n], StoredKind::Flag);
}

// Whether `value` may stand in a key of `kind`.
bool isStorable(double value, StoredKind kind);

}  // namespace tw
