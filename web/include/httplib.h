#pragma once
// A page has no sockets of its own: in the browser build the scores
// service's client (src/ranked/client.cpp) is built against this stand-in
// for cpp-httplib, whose client is never valid, so the game offers no ranked
// play and every request answers that no service is there.
#include <sys/socket.h>

#include <map>
#include <memory>
#include <string>

// cpp-httplib names the socket type at the top level.
using socket_t = int;

namespace httplib {

using Headers = std::multimap<std::string, std::string>;

enum class Error { Connection };
inline std::string to_string(Error) {
  return "a page reaches no scores service";
}

struct Response {
  int status = 0;
  std::string body;
};

class Result {
 public:
  explicit operator bool() const { return false; }
  const Response* operator->() const { return &response_; }
  Error error() const { return Error::Connection; }

 private:
  Response response_;
};

class Client {
 public:
  explicit Client(const std::string&) {}
  bool is_valid() const { return false; }
  void set_connection_timeout(int, int) {}
  void set_read_timeout(int, int) {}
  void set_write_timeout(int, int) {}
  void set_keep_alive(bool) {}
  template <typename SocketOptions>
  void set_socket_options(SocketOptions&&) {}
  Result Get(const char*, const Headers&) { return {}; }
  Result Post(const char*, const Headers&, const std::string&, const char*) { return {}; }
};

}  // namespace httplib
