/*
 * Keeps one leaderboard's scores in memory, in entries_, and in a text file that can hold other
 * leaderboards too. The constructor loads and sorts the lines of its own identifier; submitScore()
 * rereads the file, rewrites it whole and only then replaces entries_, so a failed write leaves
 * memory as it was. Submitting and opening the view need a completed sign-in, which signIn()
 * begins and repeated step() calls finish.
 */
#include "leaderboard/game_services.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace tw {

namespace {

// One file for every leaderboard; each line names its own. The identifier
// is written inside the file, never used as a path.
constexpr const char* kFileName = "leaderboard.txt";
// step() counts down 2, 1, 0 and signs in on going below zero, so the fourth call after signIn()
// completes it.
constexpr int kSignInFrames = 3;
constexpr std::size_t kMaxEntriesPerBoard = 100;

struct StoredEntry {
  std::string id;
  LeaderboardEntry entry;
};

std::string pathIn(const std::string& dir, const char* name) {
  if (dir.empty()) return name;
  return dir.back() == '/' ? dir + name : dir + "/" + name;
}

// Lines that do not read back whole (a damaged file) are skipped.
std::vector<StoredEntry> readAll(const std::string& path) {
  std::vector<StoredEntry> all;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.size() > 1000) continue;
    std::istringstream fields(line);
    StoredEntry e;
    std::string extra;
    if (!(fields >> e.id >> e.entry.score >> e.entry.party >> e.entry.date)) continue;
    // A line has exactly four words, such as "board 1200 2 45"; a fifth one rejects it.
    if (fields >> extra) continue;
    if (e.entry.party < 1 || e.entry.party > 3 || !std::isfinite(e.entry.date)) continue;
    all.push_back(e);
  }
  return all;
}

// The content goes to a neighbouring file that is then renamed over the old one, so a reader finds
// the old scores or the new, not half of them.
bool writeAtomically(const std::string& path, const std::string& content) {
  const std::string temp = path + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return false;
  std::size_t done = 0;
  bool ok = true;
  while (ok && done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n <= 0)
      ok = false;
    else
      done += static_cast<std::size_t>(n);
  }
  // The data must reach the disk before the rename, or a crash could leave the real name on an
  // incomplete file.
  ok = ok && ::fsync(fd) == 0;
  // close() stands first in the condition so that the descriptor is released even when an earlier
  // step failed.
  ok = (::close(fd) == 0) && ok;
  ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) std::remove(temp.c_str());
  return ok;
}

bool higherFirst(const LeaderboardEntry& a, const LeaderboardEntry& b) {
  if (a.score != b.score) return a.score > b.score;
  return a.date < b.date;  // the earlier of two equal scores ranks first
}

}  // namespace

// An identifier is one word: anything else could not be read back.
bool isValidLeaderboardId(const std::string& id) {
  if (id.empty() || id.size() > 200) return false;
  return std::all_of(id.begin(), id.end(), [](char ch) { return ch > ' ' && ch != 0x7f; });
}

GameServices::GameServices(std::string storageDir, std::string leaderboardId, Start start)
    : dir_(std::move(storageDir)),
      id_(isValidLeaderboardId(leaderboardId) ? std::move(leaderboardId) : kDefaultLeaderboardId),
      signedIn_(start == Start::signedIn) {
  // A write cut short can leave its temporary file behind; it is cleared before loading.
  std::remove((pathIn(dir_, kFileName) + ".tmp").c_str());
  for (const StoredEntry& e : readAll(pathIn(dir_, kFileName)))
    if (e.id == id_) entries_.push_back(e.entry);
  std::sort(entries_.begin(), entries_.end(), higherFirst);
}

bool GameServices::isSignedIn() const {
  return signedIn_;
}

void GameServices::signIn() {
  if (!signedIn_ && signInFrames_ < 0) signInFrames_ = kSignInFrames;
}

void GameServices::step() {
  if (signInFrames_ < 0) return;
  if (--signInFrames_ < 0) signedIn_ = true;
}

bool GameServices::isAvailable() const {
  return signedIn_;
}

bool GameServices::submitScore(double tally, int party, double date) {
  if (!isAvailable() || !std::isfinite(tally) || party < 1 || party > 3) return false;
  const LeaderboardEntry added{std::llround(tally), party, std::isfinite(date) ? date : 0};

  // Keep the other leaderboards' lines as they are.
  const std::string path = pathIn(dir_, kFileName);
  std::vector<StoredEntry> all = readAll(path);
  std::vector<LeaderboardEntry> mine = entries_;
  mine.push_back(added);
  std::sort(mine.begin(), mine.end(), higherFirst);
  if (mine.size() > kMaxEntriesPerBoard) mine.resize(kMaxEntriesPerBoard);

  std::ostringstream out;
  // Seventeen significant digits bring a double back exactly; the default six would turn 12345.678
  // into 12345.7.
  out.precision(17);
  for (const StoredEntry& e : all)
    if (e.id != id_)
      out << e.id << ' ' << e.entry.score << ' ' << e.entry.party << ' ' << e.entry.date << '\n';
  for (const LeaderboardEntry& e : mine)
    out << id_ << ' ' << e.score << ' ' << e.party << ' ' << e.date << '\n';
  if (!writeAtomically(path, out.str())) return false;
  entries_ = std::move(mine);
  return true;
}

void GameServices::showLeaderboards() {
  if (isAvailable()) shown_ = true;
}

std::vector<LeaderboardEntry> GameServices::best(int count) const {
  // A negative count becomes 0 before the cast, which would otherwise make it huge; a count beyond
  // the stored scores gives them all.
  const std::size_t n = std::min(entries_.size(), static_cast<std::size_t>(std::max(count, 0)));
  return {entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(n)};
}

}  // namespace tw
