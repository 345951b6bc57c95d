/*
 * Looks through a Campaign for the first value that breaks a rule and describes it in a string.
 * campaignFault passes the fields one after another to a FaultFinder, which keeps the first fault
 * and ignores whatever comes after it. The finite checks run before the range checks, so a NaN is
 * reported ahead of a bad index. The campaign is only read, so the check can be repeated after
 * every event of a session.
 */
#pragma once
// What must hold of the campaign whatever the player does: every number
// finite, and every value that indexes a table inside that table.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <sstream>
#include <string>

#include "sim/core/campaign.h"

namespace tw::test {

namespace detail {

// Holds one fault at most. Each check tests fault_.empty() before it reports, so the message names
// the first bad value in the order of the calls, not a later one that may follow from it.
class FaultFinder {
 public:
  // The array sizes are deduced from the field, so a table that changes its length needs no change
  // here. The overloads for two and three dimensions hand each row on until this one is reached.
  template <std::size_t N>
  void finite(const char* name, const double (&values)[N]) {
    for (std::size_t i = 0; i < N && fault_.empty(); ++i)
      if (!std::isfinite(values[i])) say(name, i, values[i]);
  }
  template <std::size_t N, std::size_t M>
  void finite(const char* name, const double (&values)[N][M]) {
    // There is no early exit here: once a fault is found, the loops in the remaining rows end at
    // once.
    for (std::size_t i = 0; i < N; ++i) finite(name, values[i]);
  }
  template <std::size_t N, std::size_t M, std::size_t K>
  void finite(const char* name, const double (&values)[N][M][K]) {
    for (std::size_t i = 0; i < N; ++i) finite(name, values[i]);
  }
  void finite(const char* name, double value) {
    if (fault_.empty() && !std::isfinite(value)) say(name, 0, value);
  }

  // Every entry within [low, high], or one of the `also` values.
  template <std::size_t N>
  void within(const char* name, const int (&values)[N], int low, int high,
              std::initializer_list<int> also = {}) {
    for (std::size_t i = 0; i < N && fault_.empty(); ++i) {
      const int v = values[i];
      // With `also` left empty, find returns end() and this is a plain range check. With it, a
      // marker outside the range passes, as kNotPlanned may in agenda.
      if ((v < low || v > high) && std::find(also.begin(), also.end(), v) == also.end())
        say(name, i, v);
    }
  }
  template <std::size_t N, std::size_t M>
  void within(const char* name, const int (&values)[N][M], int low, int high,
              std::initializer_list<int> also = {}) {
    for (std::size_t i = 0; i < N; ++i) within(name, values[i], low, high, also);
  }
  // No entry holds `value`.
  template <std::size_t N>
  void never(const char* name, const int (&values)[N], int value) {
    // Rules out a single value on top of a range check: agenda and sel3 go through within first,
    // then through here for kNoCode.
    for (std::size_t i = 0; i < N && fault_.empty(); ++i)
      if (values[i] == value) say(name, i, value);
  }
  template <std::size_t N, std::size_t M>
  void never(const char* name, const int (&values)[N][M], int value) {
    for (std::size_t i = 0; i < N; ++i) never(name, values[i], value);
  }
  // For single numbers, reported as entry 0. It has no `also`, so a value with an exception needs
  // its own test, as kondisi has below.
  void within(const char* name, int value, int low, int high) {
    if (fault_.empty() && (value < low || value > high)) say(name, 0, value);
  }

  const std::string& fault() const { return fault_; }

 private:
  // Overwrites whatever fault_ holds, so callers must first make sure that it is empty. With ten
  // weeks, a cw of 11 gives "cw (flat entry 0) holds 11".
  template <class T>
  void say(const char* name, std::size_t index, T value) {
    std::ostringstream out;
    out << name << " (flat entry " << index << ") holds " << value;
    fault_ = out.str();
  }
  std::string fault_;
};

}  // namespace detail

// The first fault found, or "" when the campaign is sound.
inline std::string campaignFault(const Campaign& c) {
  detail::FaultFinder f;
  f.finite("voter0", c.voter0);
  f.finite("voterA", c.voterA);
  f.finite("voterB", c.voterB);
  f.finite("voterC", c.voterC);
  f.finite("fund", c.fund);
  f.finite("rep", c.rep);
  f.finite("leader", c.leader);
  f.finite("elite", c.elite);
  f.finite("cadre", c.cadre);
  f.finite("init", c.init);
  f.finite("voterlimit", c.voterlimit);
  f.finite("mytotalvote", c.mytotalvote);
  f.finite("bencana", c.bencana);
  f.finite("gadget", c.gadget);
  f.finite("kpu", c.kpu);
  f.finite("kpk", c.kpk);
  f.finite("tutup", c.tutup);
  f.finite("adadiskon", c.adadiskon);
  f.finite("diskon", c.diskon);
  f.finite("mng", c.mng);
  f.finite("focus", c.focus);
  // The tables of all agenda types share the name "ag", so the message does not tell which type
  // was at fault.
  for (int t = 0; t < kAgendaTypes; ++t) f.finite("ag", agTable(c, t));
  f.finite("texttype3", c.texttype3);
  f.finite("survey1", c.survey1);
  f.finite("survey2", c.survey2);
  f.finite("survey3", c.survey3);
  f.finite("stat", c.stat);
  f.finite("totalAll", c.totalAll);
  f.finite("chance", c.chance);
  f.finite("voterAall", c.voterAall);
  f.finite("voterBall", c.voterBall);
  f.finite("voterCall", c.voterCall);
  f.finite("abstainerPool", c.abstainerPool);

  f.within("cw", c.cw, 0, kWeeks);
  // 0 is allowed beside the real numbers because a campaign may not have a party chosen yet;
  // scColor's tests use it that way.
  f.within("selparty", c.selparty, 0, kParties);
  f.within("selfocus", c.selfocus, 0, kFocuses);
  f.within("selmanager", c.selmanager, 0, kManagers);
  f.within("agenda", c.agenda, 0, kCodes - 1, {kNotPlanned, kManagersChoice});
  f.never("agenda", c.agenda, kNoCode);  // hijack has no level 3
  // The two flags serve as the lower and upper bound, so this relies on their numeric order: a new
  // flag must lie between them or the bounds must change.
  f.within("flagenda", c.flagenda, kFlagUnresolved, kFlagCaught);
  f.within("lv", c.lv, 0, 3);
  f.within("targetparty", c.targetparty, 0, kParties);
  f.within("countad", c.countad, 0, kSlots);
  f.within("countman", c.countman, 0, kSlots);
  f.within("countfund", c.countfund, 0, kSlots);
  f.within("countdebat", c.countdebat, 0, kSlots);
  f.within("nourut", c.nourut, 0, kSlots);
  f.within("tcw", c.tcw, 0, kWeeks);
  f.within("urrut", c.urrut, 0, kSlots);
  f.within("sel1", c.sel1, 0, 5);
  f.within("sel2", c.sel2, 0, kCodes);
  f.within("sel3", c.sel3, 0, kCodes - 1, {kNotPlanned, kManagersChoice});
  f.never("sel3", c.sel3, kNoCode);
  f.within("showm", c.showm, 0, 9);
  // 0 is accepted apart from the range 123 to 321. Only the ends are tested, so 200 would pass
  // too. An earlier fault goes first, because this return is taken only while none has been found.
  if (f.fault().empty() && c.kondisi != 0 && (c.kondisi < 123 || c.kondisi > 321))
    return "kondisi holds " + std::to_string(c.kondisi);
  return f.fault();
}

}  // namespace tw::test
