#pragma once
// Text keys of the workroom, its panels, the news and the week check.
#include "text/text_key.h"

namespace tw::key {}  // namespace tw::key
