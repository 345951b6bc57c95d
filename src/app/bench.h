#pragma once
// --bench-frames: the time to the first frame and the CPU time of a frame
// on every screen, with the software renderer at 960 x 640.
#include "app/options.h"

namespace tw {

int runBenchFrames(const AppOptions& options);

}  // namespace tw
