#pragma once
// Script lines that play a headless game through a whole campaign: the set-up
// from the title to the first week's opening, and one week planned by the
// manager's choice.
#include <string>

namespace tw::test {

// A tap anywhere, for the screens that take one: the middle of the design.
const std::string& anywhere();

// Which control of the game selection starts the campaign.
enum class CampaignKind { unranked, ranked };

// From the title to the first week's opening, the tutorial switched off (it
// would lead the week itself).
std::string setUpScript(int party, int focus, int manager,
                        CampaignKind kind = CampaignKind::unranked);

// One week: the opening, the planner's manager's choice, the next control,
// then the report, its lines shown at once and closed.
std::string weekScript();

// After week ten's report: the voting screen tapped on to the count.
std::string countScript();

}  // namespace tw::test
