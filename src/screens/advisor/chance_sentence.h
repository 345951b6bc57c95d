#pragma once
// The advisor's success-chance sentence and which actions get one.
#include <string>

#include "text/text_table.h"

namespace tw {

// Actions whose chance the advisor states when their level is picked:
// debates, the dirty strategies, the elite hijack, company funds, corruption.
bool hasChanceHint(int code);
// Sentence form 3 (success and not being caught) for the actions that can be
// caught: fake survey, black campaign, uproar news, money politics,
// corruption; form 1 (success alone) for the others.
int sentenceForm(int code);

// "Your success rate to do this [STRATEGY] is [45%]." and, in form 3,
// "... [STRATEGY] and unnoticed by ACC/EMI is [45% & 32%]."; the brackets mark
// the parts drawn in colour. With a target party 1..3 the sentence names it
// after the category: "... [STRATEGY] against [FLOWER PARTY] is [38%]."
std::string chanceSentence(const TextTable& text, int form, int category, double success,
                           double unnoticed, int target = 0);
// The two legend lines under a form-3 sentence: "ACC = ..." and "EMI = ...".
std::string corruptionLegend(const TextTable& text);
std::string monitorLegend(const TextTable& text);

}  // namespace tw
