#pragma once
// What the survey panel shows besides its bars.
#include "platform/object.h"

namespace tw {

// The survey whose question the panel shows: 0 none, 1..3; 0 for any other
// object.
int surveyQuestionShown(const Object& panel);

}  // namespace tw
