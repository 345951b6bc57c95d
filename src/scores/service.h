#pragma once
// tenweeks-scores: ranked campaigns whose weeks the service resolves, and
// the leaderboards of every player, over HTTP and JSON.
#include <atomic>
#include <memory>
#include <string>

#include "ranked/protocol.h"

namespace httplib {
class Server;
}

namespace tw::scores {

class Store;

struct ServiceConfig {
  std::string host = "127.0.0.1";
  int port = 8470;       // 0: any free port
  std::string database;  // libpq connection string; empty: the PG* environment
  std::string key;       // the service's key, shared by every instance
  int threads = 16;
  bool accessLog = false;  // a line per request on standard error: method, path, status
};

// Request bodies larger than this are refused (413).
inline constexpr std::size_t kMaxBodyBytes = 16 * 1024;

// A service's answer: its status and JSON body.
struct Answer {
  int status = 200;
  ranked::Json body = ranked::Json::object();
};

class ScoresService {
 public:
  explicit ScoresService(ServiceConfig config);
  ~ScoresService();
  ScoresService(const ScoresService&) = delete;
  ScoresService& operator=(const ScoresService&) = delete;

  // Binds the address; false (and `error`) when it cannot. `port()` then
  // gives the port bound.
  bool bind(std::string& error);
  int port() const { return port_; }
  // Serves until stop(); the schema is brought up to date as soon as the
  // database answers.
  void serve();
  void stop();

  // The endpoints, apart from HTTP (the id and token as the request gave them).
  Answer health();
  Answer createCampaign(const std::string& body);
  Answer campaignLog(const std::string& id, const std::string& token);
  Answer step(const std::string& id, const std::string& token, const std::string& what, int week,
              const std::string& body);
  Answer leaderboard(const std::string& board, const std::string& top, const std::string& around,
                     const std::string& campaign);

 private:
  void routes();
  void migrateWhenReachable();

  ServiceConfig config_;
  std::unique_ptr<Store> store_;
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
};

}  // namespace tw::scores
