#pragma once
// Paragraphs of the text table: advisor tutorial pages, agenda-type
// explanations, election verdicts and party quotations.
// language 0 = Indonesian, 1 = English; UTF-8; an argument out of range gives "".
namespace tw {
// page 0..25 (text group 4)
const char* tutorialPage(int language, int page);
// agenda type 0..21 (group 5, entry 4 + type)
const char* agendaTypeExplanation(int language, int type);
// entry 1..14 (group 6): verdicts 1..13, the count's opening line 14
const char* verdictText(int language, int entry);
// party 1..3 (group 3, entry 1 + party)
const char* partyQuote(int language, int party);
}  // namespace tw
