#pragma once
// --bench-frames: the time to the first frame and the CPU time of a frame
// on every screen, with the software renderer at 960 x 640: each screen's
// and state's first frame and its others, what they draw prepared off the
// frame as the window's loop prepares it. Returns 1 when a frame (the
// first ones included) took 8 ms or more.
#include "app/options.h"

namespace tw {

int runBenchFrames(const AppOptions& options);

}  // namespace tw
