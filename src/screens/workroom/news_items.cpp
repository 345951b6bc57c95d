/*
 * Builds the news of one week as a list of texts with their colours, in the order in which they
 * are to be read. newsItems takes choices, the open-space rule and discounts from the week itself,
 * but disaster, media trend and party deeds from the week before. Each text is put together by
 * joined from fragments and bracketed parts. The brackets decide the colours: the first bracketed
 * part takes the item's third field and all later ones the fourth, so reordering the parts of an
 * item also moves its colours.
 */
#include "screens/workroom/news_items.h"

#include <cmath>

#include "text/presentation.h"
#include "text/text_keys.h"

namespace tw {
namespace {

constexpr Colour kMagenta{255, 0, 255, 255};
constexpr Colour kOrange{255, 160, 64, 255};
constexpr Colour kYellow{255, 255, 0, 255};
constexpr Colour kGreen{0, 255, 0, 255};
constexpr Colour kOlive{128, 128, 0, 255};
constexpr Colour kTeal{0, 128, 128, 255};

// Agenda types by number, used here only to look up their names through agendaTypeName.
constexpr int kSocialMedia = 2, kOnlineMedia = 3, kSocialCampaign = 7;

Colour palette(const Campaign& c, int index) {
  return colour(paletteColour(c, index));
}
// A party's label colour in reports: blue, red, gold.
Colour labelColour(const Campaign& c, int party) {
  // Parties 1, 2 and 3 give entries 2, 7 and 12, the same ones newsItems fetches directly as blue,
  // red and gold.
  return palette(c, 5 * (party - 1) + 2);
}

// A focus or manager by name; nothing for one not chosen yet.
std::string choiceName(const TextTable& text, TextKey key, int choice, int choices) {
  // The text is looked up only for a choice in range. Otherwise the empty string becomes "[]" once
  // bracketed, so the item still has its second bracketed part.
  return choice >= 1 && choice <= choices ? text.at(key) : std::string();
}

std::string bracketed(const std::string& words) {
  return "[" + words + "]";
}

// Joins the parts of an item with one space between them; a fragment that
// already ends in a space keeps it and gets no second one.
std::string joined(std::initializer_list<std::string> parts) {
  std::string line;
  for (const std::string& part : parts) {
    // Empty parts are skipped before the space is added, so they leave no gap: "[A]", "", "[B]"
    // gives "[A] [B]".
    if (part.empty()) continue;
    if (!line.empty() && line.back() != ' ') line += ' ';
    line += part;
  }
  return line;
}

// A party deed of last week worth reporting: what the slot did and how it
// turned out. Failed actions and actions short of funds make no news.
struct Deed {
  TextKey verb;
  int agendaType;
  Colour colour;
};

// Fills deed and returns true for the first row whose type matches the code; otherwise deed is
// left untouched, so read it only after a true result.
bool caughtDeed(int code, Deed& deed) {
  struct Row {
    int type;
    TextKey verb;
    Colour colour;
  };
  static constexpr Row kCaught[] = {
      {agenda::kCorruption, key::kNewsCaughtInTheAct, kYellow},
      {agenda::kMoneyPolitics, key::kNewsCaughtInTheAct, kMagenta},
      {agenda::kBlackCampaign, key::kNewsCaughtInTheAct, kGreen},
      {agenda::kFakeSurvey, key::kNewsCaughtManipulating, kYellow},
      {agenda::kUproarNews, key::kNewsCaughtManipulating, kYellow},
      {agenda::kTakeFromCompanies, key::kNewsFundsGrew, kOlive},
  };
  for (const Row& row : kCaught)
    if (isCodeOf(code, row.type)) {
      // The type is taken from the code and later names the deed in brackets, while the row
      // supplies the verb and colour.
      deed = {row.verb, codeType(code), row.colour};
      return true;
    }
  return false;
}

// Adds the deeds of one week party by party and, within a party, slot by slot, so the items are
// grouped by party and not by the order of slots across parties.
void addPartyEvents(const Campaign& c, const TextTable& text, int week,
                    std::vector<NewsItem>& items) {
  const int first = c.nourut[week][0];
  const int count = c.nourut[week][1];
  for (int p = 1; p <= kParties; ++p) {
    const std::string party = bracketed(text.at(key::partyName(p)));
    // The range is half open: first 13 and count 6 visit slots 13 to 18, and a count of 0 adds
    // nothing.
    for (int v = first; v < first + count; ++v) {
      const int code = c.agenda[p][v];
      const int flag = c.flagenda[p][v];
      Deed deed;
      if (flag == kFlagCaught && caughtDeed(code, deed)) {
        items.push_back({joined({party, text.at(deed.verb),
                                 bracketed(text.at(key::agendaTypeName(deed.agendaType)))}),
                         kWhite, labelColour(c, p), deed.colour});
      } else if (flag == kFlagSuccess && isCodeOf(code, agenda::kNationalConvention)) {
        items.push_back({joined({party, text.at(key::kNewsHeldConvention),
                                 bracketed(text.at(key::agendaTypeName(codeType(code))))}),
                         kWhite, labelColour(c, p), kTeal});
      } else if (flag == kFlagSuccess && isCodeOf(code, agenda::kHijackPartyElite)) {
        // The targets are not kept in the saved game: after a load the
        // target of an earlier week is no longer known.
        const int target = c.targetparty[p][v];
        // The range check comes before the target is used for a name or a label colour; an unknown
        // target becomes the general rival wording in white.
        const bool known = target >= 1 && target <= kParties;
        const std::string victim =
            known ? text.at(key::partyName(target)) : text.at(key::kNewsRivalParty);
        items.push_back({joined({party, text.at(key::kNewsHijacked), bracketed(victim)}), kWhite,
                         labelColour(c, p), known ? labelColour(c, target) : kWhite});
      }
    }
  }
}

}  // namespace

std::string wholePercent(double fraction) {
  // Halves round away from zero: 0.125 gives "13%". Rounding to an integer also means a tiny
  // negative share reads "0%".
  return std::to_string(std::lround(fraction * 100)) + "%";
}

std::vector<NewsItem> newsItems(const Campaign& c, const TextTable& text, int week) {
  std::vector<NewsItem> items;
  // A week outside the range yields an empty list before any table is indexed with it.
  if (week < 1 || week > kWeeks) return items;

  if (week == 1) {
    // Both choices of a party are added together, focus first, before the next party's.
    for (int j = 1; j <= kParties; ++j) {
      const std::string party = bracketed(text.at(key::partyName(j)));
      const Colour name = labelColour(c, j);
      items.push_back({joined({party, text.at(key::kNewsChoseFocus),
                               bracketed(choiceName(text, key::focusTitle(c.selfocus[j]),
                                                    c.selfocus[j], kFocuses))}),
                       kWhite, name, kMagenta});
      items.push_back({joined({party, text.at(key::kNewsChoseManager),
                               bracketed(choiceName(text, key::managerTitle(c.selmanager[j]),
                                                    c.selmanager[j], kManagers)),
                               text.at(key::kNewsAsManager)}),
                       kWhite, name, kOrange});
    }
  }

  // Only the value 1 means allowed; any other value reports the ban. These items set just the
  // plain colour, so the bracket colours keep their white default.
  if (c.tutup[week] == 1)
    items.push_back({text.at(key::kNewsOpenSpaceAllowed), palette(c, 1)});
  else
    items.push_back({text.at(key::kNewsOpenSpaceForbidden), palette(c, 7)});

  // The index f serves both as the row in the discount tables and as the agenda type whose name is
  // shown.
  for (int f = 0; f < 4; ++f) {
    if (c.adadiskon[f][week] != 1) continue;
    const Colour blue = palette(c, 2);
    items.push_back(
        {joined({text.at(key::kNewsDiscountOn), bracketed(text.at(key::agendaTypeName(f))),
                 text.at(key::kNewsBy), bracketed(wholePercent(c.diskon[f][week]))}),
         kWhite, blue, blue});
  }

  // What follows reports on the week before, which week 1 does not have.
  if (week == 1) return items;
  const int last = week - 1;

  // Only the value 3 makes news; other values of bencana are passed over.
  if (c.bencana[last] == 3) {
    const Colour gold = palette(c, 12);
    items.push_back({joined({text.at(key::kNewsDisaster),
                             bracketed(text.at(key::agendaTypeName(kSocialCampaign))),
                             bracketed(text.at(key::kNewsDisasterEffect))}),
                     kWhite, gold, gold});
  }

  const std::string media = bracketed(text.at(key::agendaTypeName(kSocialMedia)) + " & " +
                                      text.at(key::agendaTypeName(kOnlineMedia)));
  // The trend is a factor around 1. Below 1 the item shows what is left, so 0.7 reads "70%"; above
  // 1 it shows only the gain, so 1.25 reads "25%". Exactly 1 adds no item.
  const double trend = c.gadget[last];
  if (trend < 1) {
    const Colour red = palette(c, 7);
    items.push_back({joined({text.at(key::kNewsNetworkTrouble), media, text.at(key::kNewsOnly),
                             bracketed(wholePercent(trend))}),
                     kWhite, red, red});
  } else if (trend > 1) {
    const Colour gold = palette(c, 12);
    items.push_back({joined({text.at(key::kNewsGadgetBoom), media, text.at(key::kNewsBy),
                             bracketed(wholePercent(trend - 1))}),
                     kWhite, gold, gold});
  }

  addPartyEvents(c, text, last, items);
  return items;
}

}  // namespace tw
