#pragma once
// The items of the news report for one week, as data: each a two-colour
// text (names and figures in brackets) with its three colours. Nothing here
// draws, so the list is the same wherever it is shown.
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "sim/core/campaign.h"
#include "text/text_table.h"

namespace tw {

struct NewsItem {
  std::string text;       // bracketed parts stand out
  Colour plain = kWhite;  // the words outside brackets
  Colour first = kWhite;  // the first bracketed part
  Colour later = kWhite;  // every later bracketed part
};

// The news of week `week` (1..10), in report order: in week 1 each party's
// focus and manager; every week the open-space rule and the media on
// discount; from week 2 on last week's disaster, media trend and the
// notable deeds of every party.
std::vector<NewsItem> newsItems(const Campaign& c, const TextTable& text, int week);

// A fraction as a whole percentage: 0.1 -> "10%", 0.346 -> "35%".
std::string wholePercent(double fraction);

}  // namespace tw
