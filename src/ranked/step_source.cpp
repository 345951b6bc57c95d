#include "ranked/step_source.h"

namespace tw::ranked {

void StepSource::playLocally() {
  ranked_ = false;
  replay_.reset();
  strayed_ = false;
}

void StepSource::playRanked(bool setUp) {
  ranked_ = true;
  setUp_ = setUp;
  replay_.reset();
  strayed_ = false;
}

void StepSource::load(std::string draws) {
  replay_ = std::make_unique<DrawReplay>(std::move(draws), "the service's step");
}

bool StepSource::finish() {
  const bool whole = !strayed_ && (!replay_ || replay_->finished());
  replay_.reset();
  strayed_ = false;
  return whole;
}

Random* StepSource::current() {
  if (!ranked_) return &local_;
  if (replay_) return replay_.get();
  // Before the set-up the selection screens' draws are thrown away; after
  // it a draw outside a step means the game and the service disagree.
  if (setUp_) strayed_ = true;
  return &scratch_;
}

double StepSource::uniform(double a, double b) {
  Random* source = current();
  try {
    return source->uniform(a, b);
  } catch (const trace::ReplayMismatch&) {
    strayed_ = true;
    return scratch_.uniform(a, b);
  }
}

int StepSource::pick(int n) {
  Random* source = current();
  try {
    return source->pick(n);
  } catch (const trace::ReplayMismatch&) {
    strayed_ = true;
    return scratch_.pick(n);
  }
}

}  // namespace tw::ranked
