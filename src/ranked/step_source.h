#pragma once
// The campaign's source of draws in the game: its own generator in an
// unranked campaign; in a ranked one, the draws the scores service made for
// the step being taken, replayed. The selection screens before the set-up
// draw from a scratch generator: the set-up itself is the service's, and
// replaces whatever they drew.
#include <memory>
#include <string>

#include "ranked/draws.h"
#include "sim/core/random.h"

namespace tw::ranked {

class StepSource final : public Random {
 public:
  explicit StepSource(Random& local) : local_(local) {}

  // Unranked: every draw from the game's own source.
  void playLocally();
  // Ranked: draws only from the steps loaded; `setUp` is false while the
  // selection screens come before the service's set-up.
  void playRanked(bool setUp);
  bool ranked() const { return ranked_; }

  // The draws of the step about to be taken.
  void load(std::string draws);
  // Ends the step: true when it took every loaded draw and nothing else.
  bool finish();
  // A draw that no step of the service made, since the last finish().
  bool strayed() const { return strayed_; }

  double uniform(double a, double b) override;
  int pick(int n) override;

 private:
  Random* current();

  Random& local_;
  GameRandom scratch_{0x7e9a2d61u};
  std::unique_ptr<DrawReplay> replay_;
  bool ranked_ = false;
  bool setUp_ = false;
  bool strayed_ = false;
};

}  // namespace tw::ranked
