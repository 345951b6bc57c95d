#pragma once
// What the screens ask of ranked play, the game's campaigns whose steps the
// scores service resolves (the game's --scores option). The game provides it;
// without --scores there is none.
#include <string>

#include "ranked/protocol.h"

namespace tw {

// A step that draws inside a screen: the manager's-choice button or a hint.
struct DrawAsk {
  enum class Kind { press, hint } kind = Kind::press;
  int slot = 0, code = 0, target = 0;  // a hint's
};

class RankedGame {
 public:
  virtual ~RankedGame() = default;
  // The campaign in play is a ranked one.
  virtual bool playing() const = 0;
  // The week an unfinished ranked campaign kept for this device stands at;
  // 0 when there is none.
  virtual int resumableWeek() const = 0;
  // The ranked control: resumes the campaign kept for this device, or asks
  // the service for a new one. The game moves on when the service answers,
  // or says plainly that it cannot be reached.
  virtual void begin() = 0;
  // A request to the service is under way.
  virtual bool waiting() const = 0;
  // The request under way lost its connection and is being asked again.
  virtual bool reconnecting() const = 0;

  // The count of a ranked campaign: its place on the leaderboard of every
  // player. `board()` is null until the service has answered.
  virtual void askBoard() = 0;
  virtual const ranked::BoardView* board() const = 0;
  virtual bool boardFailed() const = 0;
  virtual void closeBoard() = 0;
  virtual bool boardShown() const = 0;
};

}  // namespace tw
