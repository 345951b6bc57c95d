#pragma once
// The scores service's client: one blocking call per request. One client
// serves one thread at a time; the game keeps its calls off the frame loop.
#include <memory>
#include <string>
#include <vector>

#include "ranked/protocol.h"

namespace httplib {
class Client;
}

namespace tw::ranked {

// What a campaign is asked about with: its id and the token that goes with it.
struct Credentials {
  std::string id;
  std::string token;
};

struct Reply {
  int status = 0;     // the HTTP status; 0 when no answer came
  Json body;          // the answer, when it was JSON
  std::string error;  // the service's reason, or why no answer came
  bool ok() const { return status >= 200 && status < 300; }
  bool answered() const { return status != 0; }
  // Asking again soon may do: no answer came, or the service (or the proxy
  // in front of it) could not take the request now: too many at once (429),
  // no instance or no database to take it (502, 503, 504).
  bool retryable() const {
    return status == 0 || status == 429 || status == 502 || status == 503 || status == 504;
  }
};

class ScoresClient {
 public:
  // `url` is the service's address, "http://127.0.0.1:8470". With a
  // `source` address the requests leave from it (a load test's many players
  // on one machine, each from a loopback address of its own).
  explicit ScoresClient(const std::string& url, const std::string& source = "");
  ~ScoresClient();
  ScoresClient(const ScoresClient&) = delete;
  ScoresClient& operator=(const ScoresClient&) = delete;

  // Whether the address reads as http://HOST[:PORT] or https://...
  bool valid() const { return client_ != nullptr; }
  const std::string& url() const { return url_; }

  Reply health();
  // A new ranked campaign of the player `name`: {"id", "token"}.
  Reply createCampaign(const std::string& name);
  // The campaign's kept steps: {"week", "finished", "steps": [...]}.
  Reply campaign(const Credentials& who);
  Reply setup(const Credentials& who, const SetupChoices& choices);
  Reply workroom(const Credentials& who, int week);
  Reply press(const Credentials& who, int week, const std::vector<int>& targets);
  Reply hint(const Credentials& who, int week, int slot, int code, int target);
  Reply plan(const Credentials& who, int week, const WeekPlan& plan);
  // The top `top` entries and, with a campaign id, its rank and neighbours.
  Reply leaderboard(const std::string& board, int top, const std::string& campaignId = "");

  // A request with a body of our choosing (the tests' forged requests).
  Reply postRaw(const std::string& path, const std::string& token, const std::string& body);
  Reply get(const std::string& path, const std::string& token = "");

 private:
  Reply post(const std::string& path, const std::string& token, const Json& body);

  std::string url_;
  std::unique_ptr<httplib::Client> client_;
};

// A kept step (set-up, workroom, week) taken through the service. When the
// answer is lost or refused as already taken, the campaign's kept steps
// say whether the service took it: then its draws (and a week's plan, as
// the service resolved it) come from there, so a step is never taken twice.
struct KeptStep {
  bool ok = false;
  bool recovered = false;  // the draws came from the kept steps
  // The step was not taken, for now: no answer came, or the service could
  // not take it at the moment (Reply::retryable); asking again may do.
  bool unreachable = false;
  int status = 0;
  std::string error;
  std::string draws;
  WeekPlan plan;       // a week's plan as the service resolved it
  SetupChoices setup;  // the set-up's choices as the service took them
  Json body;           // the service's answer (its "score" after week 10)
};
KeptStep takeStep(ScoresClient& client, const Credentials& who, StepKind kind, int week,
                  const SetupChoices& setup = {}, const WeekPlan& plan = {});

// The draws of an answer; empty when it holds none.
std::string drawsOf(const Reply& reply);
// The kept steps of a campaign's answer; nothing (and `error` set) when
// they do not read.
std::optional<std::vector<StepRecord>> stepsOf(const Reply& reply, std::string& error);

}  // namespace tw::ranked
