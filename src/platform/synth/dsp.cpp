/*
 * Fills the shared sine table; its extra last entry lets interpolation read i + 1.
 */
#include "platform/synth/dsp.h"

namespace tw::synth {

SineTable::SineTable() {
  for (int i = 0; i <= kSize; ++i) {
    values_[i] = static_cast<float>(std::sin(kTwoPi * i / kSize));
  }
}

const SineTable& sineTable() {
  static const SineTable table;
  return table;
}

}  // namespace tw::synth
