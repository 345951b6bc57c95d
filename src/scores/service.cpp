/*
 * Turns HTTP requests into changes and readings of ranked campaigns kept in PostgreSQL. A route
 * reads the body if it is a POST, then runs an endpoint method under `guarded`, which writes the
 * returned Answer out as JSON. Endpoints that use tables do so inside `store_->transact`, whose
 * body fills an Answer captured by reference and returns true to commit or false to roll back.
 * Game state is not stored: `step` replays the kept steps, runs one more and keeps its input and
 * draws. `bind` must succeed before `serve`, which blocks until `stop` while a second thread
 * migrates the schema; until that is done the endpoints answer 503.
 */
#include "scores/service.h"

#include <httplib.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <thread>

#include "ranked/draws.h"
#include "scores/bounded_server.h"
#include "scores/keyed_hash.h"
#include "scores/step_random.h"
#include "scores/store.h"

namespace tw::scores {

using ranked::Json;
using ranked::Progress;
using ranked::StepKind;
using ranked::StepRecord;

namespace {

constexpr int kListenBacklog = 1024;

// Statuses follow one scheme: 400 for input that does not parse, 422 for input that parses but
// breaks a game rule, 409 for a step out of turn, 404 for something that does not exist.
Answer refuse(int status, const std::string& reason) {
  return {status, {{"error", reason}}};
}

// Accepts lowercase digits only, so an id in capitals is refused. The length must agree with the
// `randomHex(16)` ids that `createCampaign` hands out; callers use this to turn malformed ids away
// before any query runs.
bool isHexId(const std::string& id) {
  if (id.size() != 32) return false;
  for (char ch : id)
    if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f'))) return false;
  return true;
}

// Checks the form only. A well-formed board that has no scores passes, and `leaderboard` then
// answers 200 with no entries and a count of 0.
bool isBoardId(const std::string& board) {
  if (board.empty() || board.size() > 64) return false;
  for (char ch : board) {
    const bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                    (ch >= '0' && ch <= '9') || ch == '.' || ch == '_' || ch == '-';
    if (!ok) return false;
  }
  return true;
}

// The body as a JSON object; an empty body reads as {}.
bool readBody(const std::string& body, Json& out, Answer& refusal) {
  if (body.empty()) {
    out = Json::object();
    return true;
  }
  // With exceptions switched off, a syntax error comes back as a discarded value, so both that and
  // valid JSON of another type, such as `[1]`, end in the same refusal.
  out = Json::parse(body, nullptr, false);
  if (out.is_discarded() || !out.is_object()) {
    refusal = refuse(400, "the body is not a JSON object");
    return false;
  }
  return true;
}

// Rebuilds each record by laying the row's own columns over the stored input JSON and passing the
// result through the protocol's parser. Throws rather than skipping a bad row, because every later
// step is replayed on top of the earlier ones.
std::vector<StepRecord> loadSteps(pqxx::work& w, const std::string& id) {
  const pqxx::result rows = w.exec_params(
      "SELECT step, kind, week, input::text, draws FROM steps WHERE campaign_id = $1 ORDER BY step",
      id);
  std::vector<StepRecord> steps;
  for (const auto& row : rows) {
    Json j = Json::parse(row[3].as<std::string>(), nullptr, false);
    if (!j.is_object()) throw std::runtime_error("a kept step does not read");
    // The columns are written after the parse, so they win over keys of the same name inside the
    // input.
    j["kind"] = row[1].as<std::string>();
    j["week"] = row[2].as<int>();
    j["draws"] = row[4].as<std::string>();
    std::string error;
    auto step = ranked::stepFromJson(j, error);
    // Two checks on the numbering: the stored number must match the one derived from kind and
    // week, and the rows must run 0, 1, 2 without a gap. With two steps already read, the next row
    // must carry number 2.
    if (!step || ranked::stepNumber(step->kind, step->week) != row[0].as<int>() ||
        row[0].as<int>() != static_cast<int>(steps.size()))
      throw std::runtime_error("a kept step does not read: " + error);
    steps.push_back(std::move(*step));
  }
  return steps;
}

// Must run in the transaction that locked the campaign row, so that the step's number is still the
// next one. Only setup and week steps have input of their own; a workroom step is kept with `{}`.
void keepStep(pqxx::work& w, const std::string& id, const StepRecord& s) {
  Json input = Json::object();
  if (s.kind == StepKind::setup) input = ranked::toJson(s.setup);
  if (s.kind == StepKind::week) input = ranked::toJson(s.plan);
  w.exec_params(
      "INSERT INTO steps (campaign_id, step, kind, week, input, draws) "
      "VALUES ($1, $2, $3, $4, $5::jsonb, $6)",
      id, ranked::stepNumber(s.kind, s.week), ranked::kindName(s.kind), s.week, input.dump(),
      s.draws);
}

// Why a step of week `week` cannot be taken now; empty when it can.
// `needsWorkroom`: the week's workroom must be open (press, hint, plan).
std::string weekRefusal(const Progress& p, int week, bool needsWorkroom) {
  // The order decides which reason is given: a finished campaign says so whichever week is asked
  // for. With week 3 current, week 2 is "already resolved" and week 4 is "not the campaign's
  // current week (3)".
  if (!p.setUp) return "the campaign is not set up yet";
  if (p.finished) return "the campaign is finished";
  const std::string w = "week " + std::to_string(week);
  if (week < p.week) return w + " is already resolved";
  if (week > p.week)
    return w + " is not the campaign's current week (" + std::to_string(p.week) + ")";
  if (needsWorkroom && !p.workroomOpen) return "the workroom of " + w + " is not open yet";
  // Only the workroom step passes `needsWorkroom` as false, so this stops a week's workroom from
  // being opened, and its draws made, twice.
  if (!needsWorkroom && p.workroomOpen) return "the workroom of " + w + " is already open";
  return {};
}

// The prefix is matched exactly, capital and space included. `Bearer abc` gives `abc`; a missing
// header, another scheme or a bare prefix gives an empty token, which goes on to `ownerAsks` like
// any other.
std::string bearerToken(const httplib::Request& req) {
  const std::string header = req.get_header_value("Authorization");
  const std::string prefix = "Bearer ";
  if (header.size() > prefix.size() && header.compare(0, prefix.size(), prefix) == 0)
    return header.substr(prefix.size());
  return {};
}

void send(httplib::Response& res, const Answer& a) {
  res.status = a.status;
  res.set_content(a.body.dump(), "application/json");
}

// Whether a header's media type is application/json (parameters aside).
bool saysJson(const std::string& contentType) {
  // With no semicolon `find` gives npos and the whole value is kept. ` Application/JSON ;
  // charset=utf-8` is cut at the semicolon, trimmed at both ends and lowercased to
  // `application/json`.
  std::string type = contentType.substr(0, contentType.find(';'));
  while (!type.empty() && (type.back() == ' ' || type.back() == '\t')) type.pop_back();
  std::size_t start = type.find_first_not_of(" \t");
  type = start == std::string::npos ? "" : type.substr(start);
  for (char& ch : type) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return type == "application/json";
}

// Reads a request's body as it arrives: JSON only, uncompressed, and at
// most kMaxBodyBytes however it is framed (a chunked body is counted chunk
// by chunk and refused as soon as it passes the cap). False, with the
// refusal in `res` and the connection to be closed, otherwise.
bool readJsonBody(const httplib::Request& req, httplib::Response& res,
                  const httplib::ContentReader& reader, std::string& body) {
  // A request without a body succeeds here with `body` left empty and needs no Content-Type;
  // `readBody` later takes that as `{}`.
  const bool hasBody =
      req.has_header("Transfer-Encoding") ||
      (req.has_header("Content-Length") && req.get_header_value("Content-Length") != "0");
  if (!hasBody) return true;
  Answer refusal;
  const std::string encoding = req.get_header_value("Content-Encoding");
  if (!saysJson(req.get_header_value("Content-Type"))) {
    refusal = refuse(415, "the request body must be application/json");
  } else if (!encoding.empty() && encoding != "identity") {
    refusal = refuse(415, "the request body must not be compressed");
  } else {
    bool tooLarge = false;
    const bool whole = reader([&](const char* data, size_t n) {
      // Checked before appending, so `body` never grows past the cap. With 16000 bytes held, a
      // chunk of 400 would make 16400, over 16384, and is dropped whole; returning false also
      // stops the reader.
      if (body.size() + n > kMaxBodyBytes) {
        tooLarge = true;
        return false;
      }
      body.append(data, n);
      return true;
    });
    if (whole) return true;
    // The cap can be hit in two places: in the callback above, or in httplib's own payload limit,
    // which sets 413 on the response itself. Other failures mean that the body broke off or was
    // malformed.
    refusal = tooLarge || res.status == 413 ? refuse(413, "the request body is too large")
                                            : refuse(400, "the request body did not arrive whole");
  }
  // What is left of the body is not read: the connection ends with the answer.
  res.set_header("Connection", "close");
  send(res, refusal);
  return false;
}

// Whether the campaign row was found and the token is its owner's (the row's
// first column holds the token's hash); otherwise the refusal to give.
bool ownerAsks(const pqxx::result& row, const std::string& token, Answer& refusal) {
  // Callers must select `token_hash` first. An unknown id is 404 and a wrong token 403, and
  // callers return at once on false, so no steps are read for someone who is not the owner.
  if (row.empty()) {
    refusal = refuse(404, "no such campaign");
    return false;
  }
  if (!tokenMatches(token, row[0][0].as<std::string>())) {
    refusal = refuse(403, "the token is not this campaign's");
    return false;
  }
  return true;
}

}  // namespace

// `config_` is declared before `store_`, so it is already filled when its database string is read
// here. `routes` runs last because it needs the server object.
ScoresService::ScoresService(ServiceConfig config)
    : config_(std::move(config)),
      store_(std::make_unique<Store>(config_.database)),
      server_(std::make_unique<BoundedServer>(RequestBounds{})) {
  routes();
}

// Defined here because the header only forward-declares Store and httplib::Server, and the
// unique_ptr members need the complete types to delete them.
ScoresService::~ScoresService() = default;

bool ScoresService::bind(std::string& error) {
  // The library listens with a backlog of 5; many players connecting at
  // once need more, so the listening socket is widened after the bind.
  int listening = -1;
  // Setting this callback replaces httplib's default socket options, so address reuse has to be
  // asked for here; it lets a restarted service bind while old connections are still winding down.
  // It runs during the bind, which is how the socket's handle is obtained.
  server_->set_socket_options([&listening](socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    listening = sock;
  });
  if (config_.port == 0) {
    port_ = server_->bind_to_any_port(config_.host);
  } else {
    // A fixed port is reported back as configured, while port 0 takes the number the system chose.
    // Failure is -1 in both cases, so one test below covers them.
    port_ = server_->bind_to_port(config_.host, config_.port) ? config_.port : -1;
  }
  if (port_ <= 0) {
    error = "cannot listen on " + config_.host + ":" + std::to_string(config_.port);
    return false;
  }
  // Calling listen again on a socket that already listens just changes its backlog. The kernel may
  // still cap the value.
  if (listening >= 0) ::listen(listening, kListenBacklog);
  return true;
}

// Requests are accepted while the migration is still being tried, so health checks get an answer
// from the start.
void ScoresService::serve() {
  std::thread migrator([this] { migrateWhenReachable(); });
  server_->listen_after_bind();
  // Listening can also end without `stop`. Without this the migrator could go on retrying and the
  // join would never return; the join itself is needed because the thread uses `this`.
  stopping_ = true;
  migrator.join();
}

// Meant for another thread, as `serve` blocks its own. The migrator sees the flag at its next
// turn, so shutdown may wait for a running attempt and its pause.
void ScoresService::stop() {
  stopping_ = true;
  server_->stop();
}

void ScoresService::migrateWhenReachable() {
  // Why the database does not answer is said once, and again only when
  // the reason changes, so a wrong address is plain from the log.
  std::string said;
  // The loop ends by itself after a successful `migrate`, which sets the migrated flag. Any
  // exception counts as "not yet" and is retried.
  while (!stopping_ && !store_->migrated()) {
    try {
      store_->migrate();
      if (!said.empty()) std::fprintf(stderr, "tenweeks-scores: the database answers\n");
    } catch (const std::exception& e) {
      // libpq's reasons run over lines; the log takes one.
      std::string why;
      for (const char ch : std::string(e.what())) {
        // Runs of newlines and tabs shrink to one space and the trailing one is trimmed below:
        // `refused`, newline, tab, `retry`, newline becomes `refused retry`.
        if (ch == '\n' || ch == '\t') {
          if (!why.empty() && why.back() != ' ') why += ' ';
        } else {
          why += ch;
        }
      }
      while (!why.empty() && why.back() == ' ') why.pop_back();
      if (why != said) {
        std::fprintf(stderr, "tenweeks-scores: the database does not answer (%s); trying again\n",
                     why.c_str());
        said = why;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
  }
}

Answer ScoresService::health() {
  // The migrated flag is tested first, so no query is sent until the schema is ready. After that
  // each call makes a round trip to the database.
  if (!store_->migrated() || !store_->reachable())
    return refuse(503, "the database is not reachable yet");
  return {200, {{"status", "ok"}}};
}

Answer ScoresService::createCampaign(const std::string& body) {
  Json j;
  Answer refusal;
  if (!readBody(body, j, refusal)) return refusal;
  if (!j.contains("name") || !j["name"].is_string()) return refuse(400, "\"name\" must be text");
  const std::string name = j["name"].get<std::string>();
  if (const std::string why = ranked::checkPlayerName(name); !why.empty()) return refuse(422, why);

  // Drawn outside the transaction because `transact` may run its body a second time after a broken
  // connection; the id and token in the answer must be the ones stored.
  const std::string id = randomHex(16);
  const std::string token = randomHex(24);
  store_->transact([&](pqxx::work& w) {
    // Only the token's hash is stored, so the answer to this request is the one place the token
    // can be learnt. The secret goes into the seeds of the campaign's steps and is not returned.
    w.exec_params(
        "INSERT INTO campaigns (id, token_hash, secret, name, board) VALUES ($1, $2, $3, $4, $5)",
        id, sha256Hex(token), randomHex(32), name, std::string(ranked::kBoardId));
    return true;
  });
  return {201, {{"id", id}, {"token", token}, {"board", ranked::kBoardId}}};
}

Answer ScoresService::campaignLog(const std::string& id, const std::string& token) {
  if (!isHexId(id)) return refuse(404, "no such campaign");
  Answer answer;
  store_->transact([&](pqxx::work& w) {
    // The left join keeps the campaign in the result while it has no score yet; the score is then
    // null and is left out of the answer.
    const pqxx::result r = w.exec_params(
        "SELECT c.token_hash, c.name, c.finished, s.score FROM campaigns c "
        "LEFT JOIN scores s ON s.campaign_id = c.id WHERE c.id = $1",
        id);
    if (!ownerAsks(r, token, answer)) return false;
    const std::vector<StepRecord> steps = loadSteps(w, id);
    const Progress p = ranked::progressOf(steps);
    Json list = Json::array();
    for (const StepRecord& s : steps) list.push_back(ranked::toJson(s));
    answer.body = {
        {"id", id},         {"name", r[0][1].as<std::string>()}, {"week", p.week},
        {"setUp", p.setUp}, {"workroomOpen", p.workroomOpen},    {"finished", p.finished},
        {"steps", list}};
    if (!r[0][3].is_null()) answer.body["score"] = r[0][3].as<long long>();
    // Nothing was written, so the transaction is rolled back. The answer keeps its default status
    // of 200.
    return false;
  });
  return answer;
}

Answer ScoresService::step(const std::string& id, const std::string& token, const std::string& what,
                           int week, const std::string& body) {
  if (!isHexId(id)) return refuse(404, "no such campaign");
  Json j;
  Answer refusal;
  if (!readBody(body, j, refusal)) return refusal;

  // What the body asks for, read before the campaign is touched.
  std::string error;
  std::optional<ranked::SetupChoices> setup;
  std::optional<ranked::WeekPlan> plan;
  std::optional<std::vector<int>> targets;
  std::optional<int> slot, code, target;
  if (what == "setup") {
    // Each parser returns an empty optional and fills `error` on failure, so assigning inside the
    // condition both stores the value and tests it. Later code dereferences these optionals on the
    // strength of the same `what`.
    if (!(setup = ranked::setupFromJson(j, error))) return refuse(400, error);
  } else if (what == "plan") {
    if (!(plan = ranked::planFromJson(j, error))) return refuse(400, error);
  } else if (what == "press") {
    if (!(targets = ranked::targetsFromJson(j, error))) return refuse(400, error);
  } else if (what == "hint") {
    if (!(slot = ranked::intField(j, "slot", error)) ||
        !(code = ranked::intField(j, "code", error)) ||
        !(target = ranked::intField(j, "target", error)))
      return refuse(400, error);
  } else if (what != "workroom") {
    return refuse(404, "no such step");
  }
  // Setup belongs to no week and arrives with week 0, hence the exemption.
  if (what != "setup" && (week < 1 || week > kWeeks)) return refuse(404, "no such week");

  Answer answer;
  store_->transact([&](pqxx::work& w) {
    // FOR UPDATE makes requests for the same campaign take turns. If two plans for week 3 arrive
    // together, the second waits, then loads the steps with the first one's included and is
    // refused as already resolved.
    const pqxx::result r = w.exec_params(
        "SELECT token_hash, secret, name, board FROM campaigns WHERE id = $1 FOR UPDATE", id);
    if (!ownerAsks(r, token, answer)) return false;
    const std::string secret = r[0][1].as<std::string>();
    const std::vector<StepRecord> steps = loadSteps(w, id);
    const Progress progress = ranked::progressOf(steps);
    auto campaign = std::make_unique<Campaign>();
    Campaign& c = *campaign;
    // Brings the fresh campaign to the point after the last kept step. The rule checks and the run
    // below depend on this state, so it must come before them.
    ranked::rebuild(c, steps);

    // Key, secret and id stay the same throughout a campaign, so the label alone separates one
    // step's seed from another's. Labels must stay unique per draw, and changing their text
    // changes what a step draws.
    const auto seeded = [&](const std::string& label) {
      return stepRandom(stepSeed(config_.key, secret, id, label));
    };
    const auto extraRequest = [&] {
      return w
          .exec_params(
              "UPDATE campaigns SET requests = requests + 1 WHERE id = $1 RETURNING requests",
              id)[0][0]
          .as<long long>();
    };
    const std::string weekLabel = std::to_string(week);

    if (what == "setup") {
      if (progress.setUp) {
        answer = refuse(409, "the campaign is already set up");
        return false;
      }
      if (const std::string why = ranked::checkSetup(*setup); !why.empty()) {
        answer = refuse(422, why);
        return false;
      }
      GameRandom rng = seeded("setup");
      // The recorder sits between the rules and the generator and notes each draw. Its text is
      // both stored with the step and sent to the client, so it is read only after the step has
      // run.
      ranked::DrawRecorder recorder(rng);
      ranked::runSetup(c, recorder, *setup);
      StepRecord s{StepKind::setup, 0, *setup, {}, recorder.text()};
      keepStep(w, id, s);
      answer.body = {{"draws", s.draws}};
      return true;
    }
    // Only the workroom step wants the room still closed; plan, press and hint, as well as an
    // unknown name had it got this far, want it open.
    if (const std::string why = weekRefusal(progress, week, what != "workroom"); !why.empty()) {
      answer = refuse(409, why);
      return false;
    }
    if (what == "workroom") {
      GameRandom rng = seeded("workroom/" + weekLabel);
      ranked::DrawRecorder recorder(rng);
      ranked::runWorkroom(c, recorder, week);
      StepRecord s{StepKind::workroom, week, {}, {}, recorder.text()};
      keepStep(w, id, s);
      answer.body = {{"draws", s.draws}, {"week", week}};
      return true;
    }
    if (what == "plan") {
      // Checked against the rebuilt campaign, before anything is drawn or written, so a refused
      // plan costs nothing and can be corrected and sent again.
      if (const std::string why = ranked::checkPlan(c, *plan); !why.empty()) {
        answer = refuse(422, why);
        return false;
      }
      GameRandom rng = seeded("week/" + weekLabel);
      ranked::DrawRecorder recorder(rng);
      ranked::runWeek(c, recorder, week, *plan);
      StepRecord s{StepKind::week, week, {}, *plan, recorder.text()};
      keepStep(w, id, s);
      answer.body = {{"draws", s.draws}, {"week", week}, {"finished", week == kWeeks}};
      // The last week also writes the score and marks the campaign finished. Both share the step's
      // transaction, so a campaign cannot be left finished without its score or the other way
      // round.
      if (week == kWeeks) {
        const long long score = ranked::scoreOf(c);
        w.exec_params(
            "INSERT INTO scores (campaign_id, board, name, score) VALUES ($1, $2, $3, $4)", id,
            r[0][3].as<std::string>(), r[0][2].as<std::string>(), score);
        w.exec_params("UPDATE campaigns SET finished = true WHERE id = $1", id);
        answer.body["score"] = score;
      }
      return true;
    }
    // The manager's choice and the hint change nothing the service keeps:
    // the plan that follows carries their outcome. Each still draws from a
    // seed of its own.
    std::string why = what == "press" ? ranked::checkTargets(c, *targets)
                                      : ranked::checkHint(c, *slot, *code, *target);
    if (!why.empty()) {
      answer = refuse(422, why);
      return false;
    }
    // Counted only after the checks pass. If the counter stood at 6, a press in week 3 gets 7 and
    // the label `press/3/7`; press and hint share this one counter across all weeks.
    const long long n = extraRequest();
    GameRandom rng = seeded(what + "/" + weekLabel + "/" + std::to_string(n));
    ranked::DrawRecorder recorder(rng);
    if (what == "press")
      ranked::runPress(c, recorder, *targets);
    else
      ranked::runHint(c, recorder, *slot, *code, *target);
    answer.body = {{"draws", recorder.text()}, {"week", week}};
    // Commits although no step is kept: the raised counter has to last, or the next request would
    // get the same number and with it the same draws.
    return true;
  });
  return answer;
}

Answer ScoresService::leaderboard(const std::string& board, const std::string& topText,
                                  const std::string& around, const std::string& campaign) {
  // Every parameter is checked before the database is asked; an empty one counts as not given.
  if (!isBoardId(board)) return refuse(404, "no such leaderboard");
  int top = 10;
  if (!topText.empty()) {
    std::size_t used = 0;
    try {
      top = std::stoi(topText, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    // `used` must cover the whole text, so `10x` fails with 2 of 3 characters read. Text that is
    // no number, or too large for an int, throws and leaves 0, which fails the same comparison.
    if (used != topText.size() || top < 1 || top > 100) return refuse(400, "top must be 1..100");
  }
  if (!around.empty() && !ranked::checkPlayerName(around).empty())
    return refuse(400, "around must be a player's name");
  if (!campaign.empty() && !isHexId(campaign)) return refuse(400, "campaign must be a campaign id");

  // Ties share a rank but not a place. Scores 90, 80, 80, 70 get ranks 1, 2, 2, 4 and places 1, 2,
  // 3, 4, with the earlier achievement first. Ranks are shown; places select rows, so a tie cannot
  // lengthen a list.
  static constexpr const char* kRanked =
      "WITH ranked AS (SELECT campaign_id, name, score, rank() OVER (ORDER BY score DESC) AS rank, "
      "row_number() OVER (ORDER BY score DESC, achieved_at, campaign_id) AS place "
      "FROM scores WHERE board = $1) ";
  Answer answer;
  store_->transact([&](pqxx::work& w) {
    // Relies on the column order rank, name, score, campaign_id, which both queries below must
    // keep. Rows are marked by campaign id, since one player's name can appear several times.
    const auto entries = [&](const pqxx::result& rows, const std::string& mine) {
      Json list = Json::array();
      for (const auto& row : rows) {
        Json e = {{"rank", row[0].as<long long>()},
                  {"name", row[1].as<std::string>()},
                  {"score", row[2].as<long long>()}};
        if (!mine.empty() && row[3].as<std::string>() == mine) e["mine"] = true;
        list.push_back(e);
      }
      return list;
    };
    std::string centre;
    long long place = 0, rank = 0;
    // A campaign id takes precedence over a name. A name can have several scores, and its best
    // place is used. If nothing matches, `centre` stays empty and the answer simply lacks `rank`
    // and `around`.
    if (!campaign.empty() || !around.empty()) {
      const pqxx::result c =
          campaign.empty()
              ? w.exec_params(std::string(kRanked) +
                                  "SELECT campaign_id, place, rank FROM ranked WHERE name = $2 "
                                  "ORDER BY place LIMIT 1",
                              board, around)
              : w.exec_params(
                    std::string(kRanked) +
                        "SELECT campaign_id, place, rank FROM ranked WHERE campaign_id = $2",
                    board, campaign);
      if (!c.empty()) {
        centre = c[0][0].as<std::string>();
        place = c[0][1].as<long long>();
        rank = c[0][2].as<long long>();
      }
    }
    answer.body["entries"] = entries(
        w.exec_params(std::string(kRanked) +
                          "SELECT rank, name, score, campaign_id FROM ranked WHERE place <= $2 "
                          "ORDER BY place",
                      board, top),
        centre);
    // Counts the whole board, not just the entries listed.
    answer.body["count"] =
        w.exec_params("SELECT count(*) FROM scores WHERE board = $1", board)[0][0].as<long long>();
    if (!centre.empty()) {
      answer.body["rank"] = rank;
      // Up to two places on either side: place 5 shows 3 to 7, while place 1 shows 1 to 3 because
      // no lower places exist.
      answer.body["around"] =
          entries(w.exec_params(std::string(kRanked) +
                                    "SELECT rank, name, score, campaign_id FROM ranked "
                                    "WHERE place BETWEEN $2 - 2 AND $2 + 2 ORDER BY place",
                                board, place),
                  centre);
    }
    return false;
  });
  return answer;
}

void ScoresService::routes() {
  httplib::Server& s = *server_;
  s.set_payload_max_length(kMaxBodyBytes);
  s.set_read_timeout(5, 0);
  s.set_write_timeout(5, 0);
  // An open connection occupies a pool thread even while idle, so short timeouts keep slow or
  // silent clients from holding the pool.
  s.set_keep_alive_timeout(2);
  // At least one thread, whatever the configuration says. Store keeps a connection per thread, so
  // this number also governs how many database connections the handlers open.
  const int threads = std::max(1, config_.threads);
  s.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };

  // Every handler answers JSON; a database that does not answer is a 503.
  const auto guarded = [this](httplib::Response& res, const std::function<Answer()>& handler) {
    Answer a;
    try {
      a = handler();
    } catch (const DatabaseUnavailable& e) {
      a = refuse(503, "the database is not reachable");
    } catch (const pqxx::broken_connection&) {
      a = refuse(503, "the database is not reachable");
    } catch (const std::exception& e) {
      // The details go to the log and the client gets a general reason. This handler must stay
      // last, since the two database exceptions above are also std::exception and would otherwise
      // be answered with 500.
      std::fprintf(stderr, "tenweeks-scores: %s\n", e.what());
      a = refuse(500, "the service failed");
    }
    send(res, a);
  };
  // Keeps handlers away from tables that may not exist yet. Health leaves it out because it makes
  // the same check itself.
  const auto ready = [this]() -> std::optional<Answer> {
    if (!store_->migrated()) return refuse(503, "the database is not reachable yet");
    return std::nullopt;
  };

  // `guarded` and `ready` are locals of `routes`, so the handlers hold copies that outlive it. The
  // inner lambda may capture by reference because it runs before the handler returns.
  s.Get("/v1/health", [=, this](const httplib::Request&, httplib::Response& res) {
    guarded(res, [&] { return health(); });
  });
  s.Post("/v1/campaigns", [=, this](const httplib::Request& req, httplib::Response& res,
                                    const httplib::ContentReader& reader) {
    std::string body;
    if (!readJsonBody(req, res, reader, body)) return;
    guarded(res, [&] {
      if (auto no = ready()) return *no;
      return createCampaign(body);
    });
  });
  s.Get(R"(/v1/campaigns/([^/]+))", [=, this](const httplib::Request& req, httplib::Response& res) {
    guarded(res, [&] {
      if (auto no = ready()) return *no;
      return campaignLog(req.matches[1], bearerToken(req));
    });
  });
  s.Post(R"(/v1/campaigns/([^/]+)/setup)",
         [=, this](const httplib::Request& req, httplib::Response& res,
                   const httplib::ContentReader& reader) {
           std::string body;
           if (!readJsonBody(req, res, reader, body)) return;
           guarded(res, [&] {
             if (auto no = ready()) return *no;
             return step(req.matches[1], bearerToken(req), "setup", 0, body);
           });
         });
  // At most two digits reach `std::stoi`, so it cannot overflow; `step` refuses week 0 and weeks
  // past the last. The final part is any lowercase word, and `step` answers 404 for those it does
  // not know.
  s.Post(R"(/v1/campaigns/([^/]+)/weeks/([0-9]{1,2})/([a-z]+))",
         [=, this](const httplib::Request& req, httplib::Response& res,
                   const httplib::ContentReader& reader) {
           std::string body;
           if (!readJsonBody(req, res, reader, body)) return;
           guarded(res, [&] {
             if (auto no = ready()) return *no;
             return step(req.matches[1], bearerToken(req), req.matches[3],
                         std::stoi(req.matches[2]), body);
           });
         });
  s.Get(R"(/v1/leaderboards/([^/]+))",
        [=, this](const httplib::Request& req, httplib::Response& res) {
          guarded(res, [&] {
            if (auto no = ready()) return *no;
            return leaderboard(req.matches[1], req.get_param_value("top"),
                               req.get_param_value("around"), req.get_param_value("campaign"));
          });
        });
  // Refusals httplib makes itself (no such path, a body too large) answer JSON too.
  s.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    // httplib calls this for error statuses set by handlers as well, so without the test a
    // specific reason would be replaced by a general one.
    if (!res.body.empty()) return;  // a refusal of ours, with its reason
    const std::string reason = res.status == 413   ? "the request body is too large"
                               : res.status == 404 ? "no such path"
                                                   : "the request was refused";
    send(res, refuse(res.status, reason));
  });
  if (config_.accessLog)
    s.set_logger([](const httplib::Request& req, const httplib::Response& res) {
      // The path names campaigns but holds no secret; tokens travel in a header.
      std::fprintf(stderr, "%s %s %d\n", req.method.c_str(), req.path.c_str(), res.status);
    });
}

}  // namespace tw::scores
