#pragma once
// An HTTP server that no client can hold for long: each request (its line,
// headers and body) must arrive whole within a deadline and within a byte
// budget, however slowly or at whatever length it is sent, and a connection
// that sends nothing is closed after the keep-alive wait.
#include <httplib.h>

#include <chrono>
#include <cstddef>

namespace tw::scores {

struct RequestBounds {
  std::chrono::milliseconds readDeadline{5000};  // from a request's first byte to its last
  std::size_t readBudget = 64 * 1024;            // bytes a request may take, framing included
};

class BoundedServer : public httplib::Server {
 public:
  explicit BoundedServer(RequestBounds bounds) : bounds_(bounds) {}

 private:
  bool process_and_close_socket(socket_t sock) override;

  RequestBounds bounds_;
};

}  // namespace tw::scores
