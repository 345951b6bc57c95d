#pragma once
// Text keys of the agenda planner, the advisor and the tutorial.
#include "text/text_key.h"

namespace tw::key {}  // namespace tw::key
