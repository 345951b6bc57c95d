#pragma once
// Paragraphs of the text table: advisor tutorial pages, agenda-type
// explanations, election verdicts and party quotations.
namespace tw {
const char* tutorialPage(int language, int page);          // page 0..25 (text group 4)
const char* agendaTypeExplanation(int language, int type);  // agenda type 0..21 (group 5, entry 4 + type)
const char* verdictText(int language, int entry);          // entry 1..14 (group 6)
const char* partyQuote(int language, int party);           // party 1..3 (group 3, entry 1 + party)
}  // namespace tw
