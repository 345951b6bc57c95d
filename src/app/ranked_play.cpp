/*
 * Carries a ranked campaign between the game and the scores service. send() runs one request on
 * another thread, and poll() hands its answer to a callback on the game's thread, the only place
 * where the campaign is touched. holdSwitch() holds a screen switch until the draws it needs are
 * loaded in the step source, then lets it through, and afterSwitch() checks that the screen used
 * them. drawStep() does the same inside a screen. When the connection is lost or the two sides
 * disagree, lose() ends ranked play here. attach() must come before any of this.
 */
#include "app/ranked_play.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "ranked/steps.h"
#include "sim/core/tables.h"
#include "text/keys/keys_ranked.h"
#include "text/presentation.h"

namespace tw {

namespace {

constexpr const char* kCredentialsFile = "ranked_campaign.json";

// A plain request as the kept steps' kind of answer.
ranked::KeptStep asStep(const ranked::Reply& r) {
  ranked::KeptStep k;
  k.ok = r.ok();
  k.status = r.status;
  k.error = r.error;
  k.body = r.body;
  // This flag alone decides whether send() asks again.
  k.unreachable = r.retryable();
  k.draws = ranked::drawsOf(r);
  return k;
}

// A refusal that asking again will not change: the game and the service
// disagree about the campaign.
bool refusedForGood(const ranked::KeptStep& k) {
  // A 409 counts and a 503 doesn't. The callers pass the result to lose(), where it picks the
  // message.
  return !k.unreachable && k.status >= 400 && k.status < 500;
}

}  // namespace

RankedPlay::RankedPlay(std::string url, std::string name, std::string storageDir,
                       ranked::StepSource& source, std::chrono::milliseconds reconnectWindow)
    : url_(std::move(url)),
      name_(std::move(name)),
      storageDir_(std::move(storageDir)),
      source_(source),
      reconnectWindow_(reconnectWindow) {
  // Done here so that resumableWeek() can already name a kept campaign before the player asks for
  // anything.
  loadCredentials();
}

RankedPlay::~RankedPlay() {
  // Makes the retry loop in send() stop instead of using up its window. A request already on its
  // way is still waited for; its callback is not run.
  asking_->cancelled = true;
  if (inFlight_.valid()) inFlight_.wait();
}

std::string RankedPlay::credentialsPath() const {
  // With no storage folder the file goes in the current directory.
  if (storageDir_.empty()) return kCredentialsFile;
  return storageDir_ + (storageDir_.back() == '/' ? "" : "/") + kCredentialsFile;
}

// Returns false without touching `who_` or `resumableWeek_` when the file is missing, malformed or
// made for another service.
bool RankedPlay::loadCredentials() {
  std::ifstream in(credentialsPath());
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  // Parsing with exceptions turned off: bad text gives a value that is not an object, which the
  // check below turns away.
  const ranked::Json j = ranked::Json::parse(text.str(), nullptr, false);
  // Kept only for the service it came from.
  if (!j.is_object() || !j.contains("url") || !j["url"].is_string() ||
      j["url"].get<std::string>() != url_ || !j.contains("id") || !j["id"].is_string() ||
      !j.contains("token") || !j["token"].is_string())
    return false;
  who_ = {j["id"].get<std::string>(), j["token"].get<std::string>()};
  resumableWeek_ = j.contains("week") && j["week"].is_number_integer() ? j["week"].get<int>() : 1;
  // The file may hold any number, so the week is forced into 1 to kWeeks; a file without a week
  // counts as week 1.
  resumableWeek_ = std::clamp(resumableWeek_, 1, kWeeks);
  return true;
}

// Writes a temporary file and renames it over the old one, so a failure on the way leaves the
// earlier file whole. Failures are not reported: play goes on, and only the kept week falls
// behind.
void RankedPlay::saveCredentials(int week) const {
  const std::string text = ranked::Json{{"url", url_},
                                        {"id", who_.id},
                                        {"token", who_.token},
                                        {"week", std::clamp(week, 1, kWeeks)}}
                               .dump();
  // The token is the campaign's key: the file is the player's alone.
  const std::string path = credentialsPath(), temp = path + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return;
  // A write that stores fewer bytes than asked counts as failed, so a cut-off file never replaces
  // a good one.
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  if (!written || std::rename(temp.c_str(), path.c_str()) != 0) std::remove(temp.c_str());
}

// Leaves `who_` as it is, so askBoard() can still send the id of a campaign that has just ended.
void RankedPlay::forgetCredentials() {
  std::remove(credentialsPath().c_str());
  resumableWeek_ = 0;
}

// The caller must make sure that no request is under way: a second one would replace `done_`, and
// storing its future would block until the first had ended.
void RankedPlay::send(std::function<ranked::KeptStep(ranked::ScoresClient&)> request, Done done) {
  done_ = std::move(done);
  asking_->reconnecting = false;
  // In a campaign a lost connection is asked again in the background for
  // the whole window (a service restarting takes a few seconds); outside
  // one (the ranked control, the board) an answer lost on the way is asked
  // for again twice, and the player told at once. A kept step is found
  // among the campaign's kept steps if the service took it.
  const auto window = playing_ ? reconnectWindow_ : std::chrono::milliseconds(600);
  // The thread gets copies and a share of `asking_`, not `this`, so it never reads members that
  // the game's thread is changing.
  inFlight_ = std::async(
      std::launch::async, [url = url_, request = std::move(request), window, asking = asking_] {
        using Clock = std::chrono::steady_clock;
        // The window limits when a new try may start, not how long a request takes. If tries fail
        // at once, a window of 600 ms gives the first try at 0 and two more at about 300 and 600
        // ms.
        const auto giveUp = Clock::now() + window;
        ranked::ScoresClient client(url);
        ranked::KeptStep k = request(client);
        while (k.unreachable && !asking->cancelled && Clock::now() < giveUp) {
          asking->reconnecting = true;
          const auto next = std::min(giveUp, Clock::now() + std::chrono::milliseconds(300));
          // Sleeps in short naps so that a cancel is noticed within about 20 ms.
          while (!asking->cancelled && Clock::now() < next)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
          k = request(client);
        }
        return k;
      });
}

void RankedPlay::poll() {
  if (!inFlight_.valid() ||
      inFlight_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    return;
  // get() leaves the future invalid, so waiting() is already false when the callback runs and the
  // callback may send the next request.
  const ranked::KeptStep k = inFlight_.get();
  // Moved out before the call, because a callback that calls send() puts a new one in `done_`.
  Done done = std::move(done_);
  if (done) done(k);
}

// Waits for one request only. If its callback sends another, as begin() does when the old campaign
// is finished, that one is still under way on return.
void RankedPlay::settle() {
  if (!inFlight_.valid()) return;
  inFlight_.wait();
  poll();
}

// Ends ranked play on this side only. The credentials file stays, so the campaign can be offered
// again at the week it had reached. `refused` chooses only the message.
void RankedPlay::lose(bool refused) {
  playing_ = false;
  source_.playLocally();
  asked_.reset();
  answered_.reset();
  replayed_ = false;
  if (!ctx_) return;
  resumableWeek_ = who_.id.empty() ? 0 : std::clamp(ctx_->campaign.cw, 1, kWeeks);
  ctx_->showMessage(ctx_->text.at(refused ? key::kScoresRefusedStep : key::kScoresLost));
  ctx_->requestScreen(ScreenId::selectgame);
}

void RankedPlay::begin() {
  if (waiting() || !ctx_) return;
  if (!loadCredentials()) {
    startNew();
    return;
  }
  const ranked::Credentials who = who_;
  send([who](ranked::ScoresClient& c) { return asStep(c.campaign(who)); },
       [this](const ranked::KeptStep& k) {
         // An unfinished campaign is resumed. One that is finished, or that the service answers
         // with 403 or 404, is replaced by a new one. Any other failure keeps the file, so that
         // the player can try again later.
         if (k.ok && !(k.body.contains("finished") && k.body["finished"].get<bool>())) {
           resumeFrom(k);
         } else if (k.ok || k.status == 403 || k.status == 404) {
           // Finished or gone: a new campaign takes its place.
           forgetCredentials();
           startNew();
         } else {
           ctx_->showMessage(ctx_->text.at(key::kScoresUnreachable));
         }
       });
}

void RankedPlay::startNew() {
  // checkPlayerName gives back an empty text for a good name. The service may still refuse the
  // name with 422, which shows the same message.
  if (!ranked::checkPlayerName(name_).empty()) {
    ctx_->showMessage(ctx_->text.at(key::kPlayerNameRefused));
    return;
  }
  const std::string name = name_;
  send([name](ranked::ScoresClient& c) { return asStep(c.createCampaign(name)); },
       [this](const ranked::KeptStep& k) {
         if (k.status != 201 || !k.body.contains("id") || !k.body["id"].is_string() ||
             !k.body.contains("token") || !k.body["token"].is_string()) {
           ctx_->showMessage(
               ctx_->text.at(k.status == 422 ? key::kPlayerNameRefused : key::kScoresUnreachable));
           return;
         }
         who_ = {k.body["id"].get<std::string>(), k.body["token"].get<std::string>()};
         Campaign& c = ctx_->campaign;
         // As the new-game control: the selection screens follow, and the
         // set-up the service makes at their end replaces what they drew.
         source_.playRanked(false);
         newgame(c, source_);
         agendaVar(c);
         c.cw = 1;
         playing_ = true;
         // Saved as soon as the campaign exists, so that closing the game during the selection
         // screens doesn't lose it.
         saveCredentials(1);
         resumableWeek_ = 1;
         ctx_->requestScreen(ScreenId::selectparty);
       });
}

void RankedPlay::resumeFrom(const ranked::KeptStep& log) {
  std::string error;
  const auto steps = ranked::stepsOf({log.status, log.body, log.error}, error);
  if (!steps) {
    ctx_->showMessage(ctx_->text.at(key::kScoresUnreachable));
    return;
  }
  const ranked::Progress progress = ranked::progressOf(*steps);
  Campaign& c = ctx_->campaign;
  // The service has the campaign but no set-up yet, so the player goes through the selection
  // screens again, as in startNew().
  if (!progress.setUp) {
    source_.playRanked(false);
    newgame(c, source_);
    agendaVar(c);
    c.cw = 1;
    playing_ = true;
    ctx_->requestScreen(ScreenId::selectparty);
    return;
  }
  try {
    // The week being played opens afresh at its week opening; its workroom,
    // when the service has opened it, replays the draws it made then.
    ranked::rebuild(c, *steps, true);
  } catch (const std::exception&) {
    // `playing_` is still false here, so the game stays out of ranked play, and the credentials
    // are kept.
    ctx_->showMessage(ctx_->text.at(key::kScoresRefusedStep));
    return;
  }
  // With the workroom open, the last kept step is the one that opened it, and holdSwitch() will
  // use its draws without asking. 0 matches no week, since weeks count from 1.
  openWeek_ = progress.workroomOpen ? progress.week : 0;
  openDraws_ = progress.workroomOpen ? steps->back().draws : std::string();
  c.cw = progress.week;
  playing_ = true;
  source_.playRanked(true);
  scColor(ctx_->theme, c);
  ctx_->requestScreen(ScreenId::peralihan);
}

// True means "not yet", and the caller has to ask again with the same pair. For workroom to
// result, the first call sends the week and returns true, as do further calls while the answer is
// out. The callback then sets `answered_`, and the next call returns false and lets the switch
// through once.
bool RankedPlay::holdSwitch(ScreenId from, ScreenId& to) {
  if (!playing_) return false;
  if (to == ScreenId::selectgame || to == ScreenId::home) {
    // Leaving the campaign: it stays on the service.
    playing_ = false;
    source_.playLocally();
    asked_.reset();
    answered_.reset();
    return false;
  }
  const std::pair<ScreenId, ScreenId> key{from, to};
  if (answered_ == key) {
    answered_.reset();
    replayed_ = true;
    return false;
  }
  if (asked_ == key) return true;
  // Some other request, such as the leaderboard's, is under way. `asked_` stays unset, so this
  // step is sent by a later call once that answer has been handled.
  if (waiting()) return true;
  Campaign& c = ctx_->campaign;
  const ranked::Credentials who = who_;
  const int week = c.cw;

  if (from == ScreenId::selectmanager && to == ScreenId::peralihan) {
    // The focus and the manager are kept per party, so both are looked up under the chosen one.
    const int p = c.selparty;
    const ranked::SetupChoices choices{p, c.selfocus[p], c.selmanager[p]};
    send(
        [who, choices](ranked::ScoresClient& client) {
          return ranked::takeStep(client, who, ranked::StepKind::setup, 0, choices);
        },
        [this, key](const ranked::KeptStep& k) {
          if (!k.ok) return lose(refusedForGood(k));
          // The service's set-up, replayed from the start.
          source_.load(k.draws);
          // The set-up the service kept replaces the one drawn here, and its
          // focus moves are the ones the ledger tells.
          ranked::runSetup(ctx_->campaign, source_, k.setup, &ctx_->ledger);
          // The set-up has to use the loaded draws exactly as the source expects; otherwise the
          // two sides disagree and ranked play ends.
          if (!source_.finish()) return lose(true);
          ctx_->steps.setUpDone(ctx_->campaign);
          source_.playRanked(true);
          asked_.reset();
          answered_ = key;
        });
  } else if (to == ScreenId::workroom) {
    // A resumed campaign whose workroom was already open: its draws are at hand, so nothing is
    // sent. Clearing `openWeek_` makes this happen once.
    if (openWeek_ == week) {
      openWeek_ = 0;
      source_.load(openDraws_);
      replayed_ = true;
      return false;
    }
    send(
        [who, week](ranked::ScoresClient& client) {
          return ranked::takeStep(client, who, ranked::StepKind::workroom, week);
        },
        [this, key](const ranked::KeptStep& k) {
          if (!k.ok) return lose(refusedForGood(k));
          source_.load(k.draws);
          asked_.reset();
          answered_ = key;
        });
  } else if (from == ScreenId::workroom && to == ScreenId::result) {
    // Taken from the campaign here, on the game's thread, because the request thread must not read
    // it.
    const ranked::WeekPlan plan = ranked::planOfWeek(c);
    send(
        [who, week, plan](ranked::ScoresClient& client) {
          return ranked::takeStep(client, who, ranked::StepKind::week, week, {}, plan);
        },
        [this, key, week](const ranked::KeptStep& k) {
          if (!k.ok) return lose(refusedForGood(k));
          // A week resolved before its answer was lost is shown as resolved.
          if (k.recovered) ranked::placePlan(ctx_->campaign, k.plan);
          source_.load(k.draws);
          asked_.reset();
          answered_ = key;
          // The service has now resolved this week, so the file names the next one: after week 3
          // it says 4. After the last week there is nothing to resume.
          if (week == kWeeks)
            forgetCredentials();
          else
            saveCredentials(week + 1);
        });
  } else {
    return false;
  }
  // Setting this after send() is in time, because the callback runs only from poll(), on this same
  // thread.
  asked_ = key;
  return true;
}

void RankedPlay::afterSwitch() {
  // Set only when holdSwitch() let a step with loaded draws through, so other switches pass
  // unchecked.
  if (!replayed_) return;
  replayed_ = false;
  if (!source_.finish()) lose(true);
}

// In an unranked game the step runs at once. In a ranked one it runs later, from poll(), after its
// draws are loaded. A step asked for while a request is under way is dropped, not queued.
void RankedPlay::drawStep(const DrawAsk& ask, std::function<void()> step) {
  if (!playing_) {
    step();
    return;
  }
  if (waiting()) return;
  const Campaign& c = ctx_->campaign;
  const ranked::Credentials who = who_;
  const int week = c.cw;
  const std::vector<int> targets = ranked::targetsOfWeek(c);
  send(
      [who, week, targets, ask](ranked::ScoresClient& client) {
        return asStep(ask.kind == DrawAsk::Kind::press
                          ? client.press(who, week, targets)
                          : client.hint(who, week, ask.slot, ask.code, ask.target));
      },
      [this, step = std::move(step)](const ranked::KeptStep& k) {
        if (!k.ok) return lose(refusedForGood(k));
        source_.load(k.draws);
        step();
        // The step has run in full by now, so its draws are checked straight away, without
        // afterSwitch().
        if (!source_.finish()) lose(true);
      });
}

void RankedPlay::askBoard() {
  boardShown_ = true;
  board_.reset();
  boardFailed_ = false;
  if (waiting()) return;
  const std::string id = who_.id;
  send([id](ranked::ScoresClient& c) { return asStep(c.leaderboard(ranked::kBoardId, 10, id)); },
       [this](const ranked::KeptStep& k) {
         std::string error;
         if (k.ok) board_ = ranked::boardFromJson(k.body, error);
         // Covers both a failed request and an answer that could not be read as a board.
         boardFailed_ = !board_;
       });
}

}  // namespace tw
