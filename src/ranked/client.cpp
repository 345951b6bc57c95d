/*
 * Sends the game's requests to the scores service over HTTP and turns whatever comes back, or the
 * lack of it, into a Reply. The named requests build a path and often a JSON body, then go through
 * get or postRaw, where replyOf folds transport failures, unreadable bodies and error statuses
 * into one shape. takeStep sits on top: it sends a step once and, when the outcome is in doubt,
 * reads the campaign's kept steps to learn whether it was taken. A null client_ marks a refused
 * address, so both request paths test it first.
 */
#include "ranked/client.h"

#include <arpa/inet.h>
#include <httplib.h>

namespace tw::ranked {

namespace {

bool readsAsServiceUrl(const std::string& url) {
  for (const char* scheme : {"http://", "https://"}) {
    const std::string s = scheme;
    if (url.size() > s.size() && url.compare(0, s.size(), s) == 0) {
      const std::string rest = url.substr(s.size());
      return rest.find_first_of("/?# \t\r\n") == std::string::npos;
    }
  }
  return false;
}

// An empty token adds no header at all; createCampaign relies on this, having no token yet.
httplib::Headers headersWith(const std::string& token) {
  httplib::Headers h;
  if (!token.empty()) h.emplace("Authorization", "Bearer " + token);
  return h;
}

Reply replyOf(const httplib::Result& result) {
  Reply r;
  // Returning here leaves the status at 0, which answered() and retryable() take to mean that no
  // answer came.
  if (!result) {
    r.error = "the scores service does not answer (" + httplib::to_string(result.error()) + ")";
    return r;
  }
  r.status = result->status;
  // With exceptions turned off, a body that is not JSON (a proxy's HTML page, say) parses to a
  // discarded value; it becomes null below, so later is_object() tests simply fail.
  r.body = Json::parse(result->body, nullptr, false);
  if (r.body.is_discarded()) r.body = Json();
  if (!r.ok()) {
    if (r.body.is_object() && r.body.contains("error") && r.body["error"].is_string())
      r.error = r.body["error"].get<std::string>();
    else
      r.error = "the scores service answered " + std::to_string(r.status);
  }
  return r;
}

std::string weekPath(const Credentials& who, int week, const char* step) {
  return "/v1/campaigns/" + who.id + "/weeks/" + std::to_string(week) + "/" + step;
}

}  // namespace

ScoresClient::ScoresClient(const std::string& url, const std::string& source) : url_(url) {
  if (!readsAsServiceUrl(url)) return;
  client_ = std::make_unique<httplib::Client>(url);
  if (!client_->is_valid()) {
    client_.reset();
    return;
  }
  if (!source.empty()) {
    // The port stays zero, so the system picks a free one for each connection.
    sockaddr_in from{};
    from.sin_family = AF_INET;
    if (inet_pton(AF_INET, source.c_str(), &from.sin_addr) != 1) {
      client_.reset();
      return;
    }
    // The address is captured by value because the callback runs when a connection opens, long
    // after this constructor has returned.
    client_->set_socket_options([from](socket_t sock) {
      int yes = 1;
      setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
      ::bind(sock, reinterpret_cast<const sockaddr*>(&from), sizeof from);
    });
  }
  client_->set_connection_timeout(3, 0);
  client_->set_read_timeout(15, 0);
  client_->set_write_timeout(5, 0);
  client_->set_keep_alive(false);
}

// Defined here, where httplib::Client is complete: the header only declares it, and unique_ptr
// cannot delete an incomplete type.
ScoresClient::~ScoresClient() = default;

Reply ScoresClient::get(const std::string& path, const std::string& token) {
  if (!client_) return {0, Json(), "the scores service's address does not read"};
  return replyOf(client_->Get(path.c_str(), headersWith(token)));
}

Reply ScoresClient::postRaw(const std::string& path, const std::string& token,
                            const std::string& body) {
  if (!client_) return {0, Json(), "the scores service's address does not read"};
  return replyOf(client_->Post(path.c_str(), headersWith(token), body, "application/json"));
}

Reply ScoresClient::post(const std::string& path, const std::string& token, const Json& body) {
  return postRaw(path, token, body.dump());
}

Reply ScoresClient::health() {
  return get("/v1/health");
}

Reply ScoresClient::createCampaign(const std::string& name) {
  return post("/v1/campaigns", "", {{"name", name}});
}

Reply ScoresClient::campaign(const Credentials& who) {
  return get("/v1/campaigns/" + who.id, who.token);
}

Reply ScoresClient::setup(const Credentials& who, const SetupChoices& choices) {
  return post("/v1/campaigns/" + who.id + "/setup", who.token, toJson(choices));
}

Reply ScoresClient::workroom(const Credentials& who, int week) {
  // An empty object goes out as "{}"; a default Json would be sent as "null".
  return post(weekPath(who, week, "workroom"), who.token, Json::object());
}

Reply ScoresClient::press(const Credentials& who, int week, const std::vector<int>& targets) {
  return post(weekPath(who, week, "press"), who.token, targetsJson(targets));
}

Reply ScoresClient::hint(const Credentials& who, int week, int slot, int code, int target) {
  return post(weekPath(who, week, "hint"), who.token,
              {{"slot", slot}, {"code", code}, {"target", target}});
}

Reply ScoresClient::plan(const Credentials& who, int week, const WeekPlan& plan) {
  return post(weekPath(who, week, "plan"), who.token, toJson(plan));
}

Reply ScoresClient::leaderboard(const std::string& board, int top, const std::string& campaignId) {
  std::string path = "/v1/leaderboards/" + board + "?top=" + std::to_string(top);
  if (!campaignId.empty()) path += "&campaign=" + campaignId;
  return get(path);
}

std::string drawsOf(const Reply& reply) {
  if (reply.body.is_object() && reply.body.contains("draws") && reply.body["draws"].is_string())
    return reply.body["draws"].get<std::string>();
  return {};
}

// One bad step fails the whole list. takeStep looks a step up by its number, so a gap or a swap
// would make it read the wrong entry.
std::optional<std::vector<StepRecord>> stepsOf(const Reply& reply, std::string& error) {
  if (!reply.body.is_object() || !reply.body.contains("steps") || !reply.body["steps"].is_array()) {
    error = "the campaign's answer holds no steps";
    return std::nullopt;
  }
  std::vector<StepRecord> steps;
  for (const Json& j : reply.body["steps"]) {
    auto step = stepFromJson(j, error);
    if (!step) return std::nullopt;
    // The steps come in order, each where its number puts it.
    if (stepNumber(step->kind, step->week) != static_cast<int>(steps.size())) {
      error = "the campaign's steps are out of order";
      return std::nullopt;
    }
    steps.push_back(std::move(*step));
  }
  return steps;
}

KeptStep takeStep(ScoresClient& client, const Credentials& who, StepKind kind, int week,
                  const SetupChoices& setup, const WeekPlan& plan) {
  const Reply r = kind == StepKind::setup      ? client.setup(who, setup)
                  : kind == StepKind::workroom ? client.workroom(who, week)
                                               : client.plan(who, week, plan);
  KeptStep k;
  k.status = r.status;
  k.body = r.body;
  if (r.ok()) {
    k.ok = true;
    k.draws = drawsOf(r);
    k.plan = plan;
    k.setup = setup;
    return k;
  }
  k.error = r.error;
  // Too many requests at once: nothing was taken.
  if (r.status == 429) {
    // This has to come before the next test, which would count 429 among the final refusals.
    k.unreachable = true;
    return k;
  }
  // A 400 or 404 is final. A 409, a 5xx or a status of 0 leaves open whether the step is already
  // kept, so the campaign is asked.
  if (r.answered() && r.status != 409 && r.status < 500) return k;
  // The service may have taken the step before its answer was lost.
  const Reply kept = client.campaign(who);
  if (!kept.ok()) {
    // Either request may give the reason to try again: a 500 followed by a 503 counts as
    // unreachable, a 409 followed by a 404 does not.
    k.unreachable = kept.retryable() || r.retryable();
    if (!kept.answered()) k.error = kept.error;
    return k;
  }
  std::string error;
  const auto steps = stepsOf(kept, error);
  const int n = stepNumber(kind, week);
  // The size is compared first, so the index below stays within the list.
  if (steps && static_cast<int>(steps->size()) > n && (*steps)[n].kind == kind &&
      (*steps)[n].week == week) {
    const StepRecord& s = (*steps)[n];
    k.ok = true;
    k.recovered = true;
    k.status = 200;
    k.error.clear();
    k.draws = s.draws;
    k.plan = s.plan;
    k.setup = s.setup;
    // A recovered step carries the whole campaign's answer here, not the answer to the step's own
    // request.
    k.body = kept.body;
  } else if (r.retryable()) {
    // Not taken: asking again takes it.
    k.unreachable = true;
  }
  return k;
}

}  // namespace tw::ranked
