#pragma once
// The service's database: one connection per serving thread, opened when
// first needed and again after it broke, and the schema brought up to date.
#include <atomic>
#include <functional>
#include <memory>
#include <pqxx/pqxx>
#include <string>

namespace tw::scores {

// Thrown when the database cannot be reached or its schema is not ready.
class DatabaseUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Store {
 public:
  // `conninfo` is a libpq connection string or URI; empty takes libpq's
  // defaults (the PG* environment).
  explicit Store(std::string conninfo);

  // Runs `body` in one transaction on this thread's connection and commits
  // it when `body` returns true. A connection found broken is opened anew
  // and the body run again once.
  void transact(const std::function<bool(pqxx::work&)>& body);

  // Applies every migration not yet applied, under a lock shared by every
  // instance. Throws DatabaseUnavailable when the database does not answer.
  void migrate();
  bool migrated() const { return migrated_; }
  // Whether a query gets through now.
  bool reachable();

 private:
  pqxx::connection& connection();
  void dropConnection();

  std::string conninfo_;
  std::atomic<bool> migrated_{false};
};

}  // namespace tw::scores
