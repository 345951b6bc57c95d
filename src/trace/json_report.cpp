/*
 * Turns the state of a campaign into JSON text, one complete object per line. The Line builder
 * collects the text in memory, places the commas itself, and reaches the file only through
 * write(). Each callback builds a Line from the Campaign it is given; after the set-up and after a
 * week, ledgerLines adds the causes booked for that week, with index 0 standing for the set-up.
 */
#include "trace/json_report.h"

#include <string>

#include "sim/core/flow.h"
#include "trace/draw_log.h"

namespace tw::trace {

namespace {

// A small writer of one JSON object per line.
class Line {
 public:
  // Leaves fresh_ set, so the value that follows gets no comma. Names are written without
  // escaping, as are the values of str(), so neither may hold quotes, backslashes or control
  // characters.
  Line& key(const char* name) {
    comma();
    text_ += '"';
    text_ += name;
    text_ += "\":";
    fresh_ = true;
    return *this;
  }
  Line& num(double v) {
    comma();
    text_ += exactNumber(v);
    return *this;
  }
  Line& str(const char* v) {
    comma();
    text_ += '"';
    text_ += v;
    text_ += '"';
    return *this;
  }
  Line& num(int v) {
    comma();
    text_ += std::to_string(v);
    return *this;
  }
  Line& open(char bracket) {
    comma();
    text_ += bracket;
    fresh_ = true;
    return *this;
  }
  // The closed object or array is itself an item of what encloses it, so whatever follows needs a
  // comma.
  Line& close(char bracket) {
    text_ += bracket;
    fresh_ = false;
    return *this;
  }
  // Both ends are included: from 1 to 3 writes three numbers, and a `to` below `from` writes [].
  template <class T>
  Line& list(const T* values, int from, int to) {
    open('[');
    for (int i = from; i <= to; ++i) num(values[i]);
    return close(']');
  }
  void write(std::FILE* out) { std::fprintf(out, "%s\n", text_.c_str()); }

 private:
  // Adds a comma unless the next item is the first in its brackets or the value of a key. Opening
  // a brace, then key a, 1, key b, 2 and the closing brace gives {"a":1,"b":2}.
  void comma() {
    if (!fresh_ && !text_.empty()) text_ += ',';
    fresh_ = false;
  }
  std::string text_;
  bool fresh_ = true;
};

// Voters of segments 0..3, funds and reputation of party q in column w.
void columnOf(Line& j, const Campaign& c, int q, int w) {
  const auto& table = voters(c, q);
  j.key("voters").open('[');
  for (int s = 0; s < 4; ++s) j.num(table[s][w]);
  j.close(']');
  j.key("fund").num(c.fund[q][w]);
  j.key("rep").num(c.rep[q][w]);
}

void qualitiesOf(Line& j, const Campaign& c, int p) {
  j.key("leader").num(c.leader[p]).key("elite").num(c.elite[p]).key("cadre").num(c.cadre[p]);
}

const char* causeName(Cause cause) {
  switch (cause) {
    case Cause::focus:
      return "focus";
    case Cause::action:
      return "action";
    case Cause::drift:
      return "drift";
  }
  return "";
}

}  // namespace

void JsonReport::ledgerLines(int week) {
  // The range test must come before the array access. A week that was not recorded writes no line
  // at all.
  if (!ledger_ || week < 0 || week > kWeeks || !ledger_->weeks[week].recorded) return;
  const WeekLedger& book = ledger_->weeks[week];
  for (int i = 0; i < book.count; ++i) {
    const LedgerEntry& e = book.entries[i];
    const LedgerFigures& f = e.change;
    Line j;
    j.open('{').key("ledger").open('{');
    j.key("week").num(week).key("cause").str(causeName(e.cause)).key("party").num(e.party);
    // The code of an entry is an agenda for an action and a focus for a focus move, so it goes out
    // under different keys. A drift entry carries neither.
    if (e.cause == Cause::action) {
      j.key("slot").num(e.slot).key("agenda").num(e.code).key("lv").num(e.level);
      j.key("targetparty").num(e.target).key("flagenda").num(e.flag);
    } else if (e.cause == Cause::focus) {
      j.key("selfocus").num(e.code);
    }
    // These figures are the changes due to this one cause, under the same key names that the
    // set-up and week lines use for totals.
    j.key("voters").open('[');
    for (int q = 0; q <= kParties; ++q) j.list(f.voters[q], 0, 3);
    j.close(']');
    j.key("fund").list(f.fund, 0, kParties).key("rep").list(f.rep, 0, kParties);
    j.key("leader").list(f.leader, 0, kParties).key("elite").list(f.elite, 0, kParties);
    j.key("cadre").list(f.cadre, 0, kParties);
    j.close('}').close('}');
    j.write(out_);
  }
}

void JsonReport::afterSetUp(const Campaign& c) {
  Line j;
  j.open('{').key("setup").open('{');
  j.key("selparty").num(c.selparty);
  // Week tables are written from index 1, so the first item of each array belongs to week 1.
  j.key("bencana").list(c.bencana, 1, kWeeks);
  j.key("gadget").list(c.gadget, 1, kWeeks);
  j.key("kpu").list(c.kpu, 1, kWeeks);
  j.key("kpk").list(c.kpk, 1, kWeeks);
  j.key("tutup").list(c.tutup, 1, kWeeks);
  j.key("adadiskon").open('[');
  for (int m = 0; m < 4; ++m) j.list(c.adadiskon[m], 1, kWeeks);
  j.close(']');
  j.key("diskon").open('[');
  for (int m = 0; m < 4; ++m) j.list(c.diskon[m], 1, kWeeks);
  j.close(']');
  j.key("parties").open('[');
  for (int q = 0; q <= kParties; ++q) {
    j.open('{').key("party").num(q);
    // Party 0 gets voters, fund and reputation but no focus, manager or qualities.
    if (q > 0) j.key("selfocus").num(c.selfocus[q]).key("selmanager").num(c.selmanager[q]);
    columnOf(j, c, q, 1);
    if (q > 0) qualitiesOf(j, c, q);
    j.close('}');
  }
  j.close(']').close('}').close('}');
  j.write(out_);
  ledgerLines(0);
}

void JsonReport::afterWeek(const Campaign& c, int week) {
  // Column 1 is the state after the set-up, so the result of week 1 stands in column 2.
  const int column = week + 1;
  const int first = firstSlotOfWeek(c, week);
  // A first slot of 5 with 3 slots gives 7. With no slots, last falls below first and the array
  // stays empty.
  const int last = first + slotsInWeek(c, week) - 1;
  Line j;
  j.open('{').key("week").num(week).key("parties").open('[');
  for (int q = 0; q <= kParties; ++q) {
    j.open('{').key("party").num(q);
    columnOf(j, c, q, column);
    if (q > 0) {
      qualitiesOf(j, c, q);
      j.key("countad").list(c.countad[q], 0, 3);
      j.key("countman").list(c.countman[q], 0, 3);
      j.key("countfund").list(c.countfund[q], 0, 3);
      j.key("countdebat").list(c.countdebat[q], 0, 3);
      j.key("slots").open('[');
      for (int n = first; n <= last; ++n) {
        j.open('{').key("slot").num(n);
        j.key("agenda").num(c.agenda[q][n]).key("lv").num(c.lv[q][n]);
        j.key("flagenda").num(c.flagenda[q][n]).key("targetparty").num(c.targetparty[q][n]);
        j.close('}');
      }
      j.close(']');
    }
    j.close('}');
  }
  j.close(']');
  for (auto [name, table] : {std::pair{"survey1", &c.survey1}, std::pair{"survey2", &c.survey2},
                             std::pair{"survey3", &c.survey3}}) {
    j.key(name).open('[');
    // Surveys, like stat below, are indexed by the week itself and not by the column after it.
    for (int q = 0; q <= kParties; ++q) j.num((*table)[q][week]);
    j.close(']');
  }
  j.key("stat").list(c.stat[week], 0, 3);
  j.close('}');
  j.write(out_);
  ledgerLines(week);
}

// The verdict comes from the caller and not from the campaign. No ledger lines follow this one.
void JsonReport::afterTally(const Campaign& c, int verdict) {
  Line j;
  j.open('{').key("final").open('{');
  j.key("voterAall").num(c.voterAall).key("voterBall").num(c.voterBall);
  j.key("voterCall").num(c.voterCall).key("kondisi").num(c.kondisi);
  j.key("mytotalvote").num(c.mytotalvote).key("abstainerPool").num(c.abstainerPool);
  j.key("verdict").num(verdict);
  j.close('}').close('}');
  j.write(out_);
}

}  // namespace tw::trace
