#include "scores/store.h"

#include "scores/migrations.h"

namespace tw::scores {

namespace {
// Every instance takes this lock to migrate, so two starting at once do not race.
constexpr long long kMigrationLock = 847017;

thread_local std::unique_ptr<pqxx::connection> tConnection;
thread_local std::string tConninfo;
}  // namespace

Store::Store(std::string conninfo) : conninfo_(std::move(conninfo)) {}

pqxx::connection& Store::connection() {
  if (tConnection && (!tConnection->is_open() || tConninfo != conninfo_)) tConnection.reset();
  if (!tConnection) {
    try {
      tConnection = std::make_unique<pqxx::connection>(conninfo_);
      tConninfo = conninfo_;
    } catch (const pqxx::broken_connection& e) {
      // libpq's reason names the host and what went wrong, never the password.
      throw DatabaseUnavailable(std::string("the database cannot be reached: ") + e.what());
    }
  }
  return *tConnection;
}

void Store::dropConnection() {
  tConnection.reset();
}

void Store::transact(const std::function<bool(pqxx::work&)>& body) {
  for (int attempt = 0;; ++attempt) {
    try {
      pqxx::work work(connection());
      // Without the commit, the destructor of `work` rolls back, also when the body throws.
      if (body(work)) work.commit();
      return;
    } catch (const pqxx::broken_connection&) {
      // The commit's fate is unknown only when the connection broke during
      // the commit itself; the steps' numbering refuses a second resolution.
      dropConnection();
      if (attempt >= 1) throw DatabaseUnavailable("the database connection broke");
    }
  }
}

void Store::migrate() {
  transact([](pqxx::work& w) {
    w.exec_params("SELECT pg_advisory_xact_lock($1)", kMigrationLock);
    w.exec(
        "CREATE TABLE IF NOT EXISTS schema_migrations (version integer PRIMARY KEY, "
        "applied_at timestamptz NOT NULL DEFAULT now())");
    const pqxx::result r = w.exec("SELECT coalesce(max(version), 0) FROM schema_migrations");
    const int applied = r[0][0].as<int>();
    // Versions count from 1, the array from 0: with 2 applied and 4 known, entries 2 and 3 run as
    // versions 3 and 4.
    for (int v = applied + 1; v <= static_cast<int>(kMigrations.size()); ++v) {
      w.exec(kMigrations[static_cast<std::size_t>(v - 1)]);
      w.exec_params("INSERT INTO schema_migrations (version) VALUES ($1)", v);
    }
    return true;
  });
  // Reached only after the commit succeeded.
  migrated_ = true;
}

bool Store::reachable() {
  try {
    transact([](pqxx::work& w) {
      w.exec("SELECT 1");
      return false;
    });
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace tw::scores
