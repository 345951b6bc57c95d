#pragma once
// Our own game-services layer: sign-in, availability, scores and the
// leaderboard view. Scores are kept in a local leaderboard file in the
// storage area; the view is drawn by the game as an overlay.
#include <string>
#include <vector>

namespace tw {

struct LeaderboardEntry {
  long long score = 0;  // the final tally rounded to a whole number
  int party = 0;        // 1..3
  double date = 0;      // day count, as the settings' last_date
};

class GameServices {
 public:
  // How the services start. Ours are local, so the game starts signed in;
  // a signed-out start has the first leaderboard tap only begin a sign-in,
  // as a platform's services would.
  enum class Start { signedIn, signedOut };
  // `storageDir` holds the leaderboard file; `leaderboardId` names the
  // leaderboard scores go to (a deployment setting).
  GameServices(std::string storageDir, std::string leaderboardId, Start start = Start::signedIn);

  bool isSignedIn() const;
  // Starts a sign-in; it completes a few frames later (see step()).
  void signIn();
  // Advances a sign-in under way; called once per frame.
  void step();
  bool isAvailable() const;
  // Records a score on the leaderboard; the file is written atomically.
  // Returns false when the services are unavailable or the write failed.
  bool submitScore(double tally, int party, double date);
  // Asks for the leaderboard view to open over the game.
  void showLeaderboards();
  bool leaderboardsShown() const { return shown_; }
  void closeLeaderboards() { shown_ = false; }
  // The best scores, highest first.
  std::vector<LeaderboardEntry> best(int count) const;
  const std::string& leaderboardId() const { return id_; }

 private:
  std::string dir_;
  std::string id_;
  int signInFrames_ = -1;  // frames left of a sign-in under way; -1 none
  bool signedIn_ = false;
  bool shown_ = false;
  std::vector<LeaderboardEntry> entries_;
};

// The default leaderboard identifier of this deployment.
inline constexpr const char* kDefaultLeaderboardId = "tenweeks.final_tally";

// Whether `id` can name a leaderboard: 1 to 200 visible characters without
// spaces (the leaderboard file keeps it as one word).
bool isValidLeaderboardId(const std::string& id);

}  // namespace tw
