#pragma once
// Text keys of the week report, voting, the count and the leaderboard.
#include "text/text_key.h"

namespace tw::key {}  // namespace tw::key
