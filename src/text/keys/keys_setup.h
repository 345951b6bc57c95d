#pragma once
// Text keys of the title, settings, game selection and selection screens.
#include "text/text_key.h"

namespace tw::key {}  // namespace tw::key
