#pragma once
// The synthesiser lives in src/sound/; this path still leads to its sound names.
#include "sound/synth.h"
