#pragma once
// The one-shot sounds: control clicks and the warning.
#include "sound/synth.h"

namespace tw::synth {

// Renders a click or the warning (not music).
Pcm renderOneShot(Sound sound, int sampleRate);

}  // namespace tw::synth
