// The paragraphs by what they are, read from the text table.
#include "text/paragraphs.h"

#include "sim/core/campaign.h"
#include "text/text_table.h"

namespace tw {
namespace {

// Group 3 holds the quotations at 2..4, then the workroom's warnings.
const char* entryOrEmpty(int language, int group, int index) {
  if (language != kIndonesian && language != kEnglish) return "";
  return textIn(language, group, index).c_str();
}

}  // namespace

const char* tutorialPage(int language, int page) {
  return entryOrEmpty(language, 4, page);
}
const char* agendaTypeExplanation(int language, int type) {
  return type < 0 ? "" : entryOrEmpty(language, 5, 4 + type);
}
const char* verdictText(int language, int entry) {
  return entry < 1 ? "" : entryOrEmpty(language, 6, entry);
}
const char* partyQuote(int language, int party) {
  return party < 1 || party > kParties ? "" : entryOrEmpty(language, 3, 1 + party);
}

}  // namespace tw
