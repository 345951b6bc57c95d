/*
 * Serves HTTP connections while capping the time and the bytes that reading a request may cost.
 * process_and_close_socket wraps the socket in one BoundedStream, waits for a request to begin,
 * renews the limits with nextRequest and hands the stream to httplib's process_request, repeating
 * while the connection stays open. httplib pulls the request through read, and its calls share one
 * deadline and one budget. Bytes received but not yet taken stay in the stream's buffer, so one
 * stream must last as long as its connection.
 */
#include "scores/bounded_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tw::scores {

namespace {

using Clock = std::chrono::steady_clock;

// Waits until `sock` is ready for `events` or `timeout` passes.
bool ready(socket_t sock, short events, std::chrono::milliseconds timeout) {
  pollfd p{sock, events, 0};
  for (;;) {
    // poll takes a negative timeout as a wait without end, so a deadline already passed becomes 0,
    // which only looks at the present state.
    const int n = ::poll(&p, 1, static_cast<int>(std::max<long long>(0, timeout.count())));
    if (n < 0 && errno == EINTR) continue;
    // A hang-up or a socket error counts as ready too; the recv or send that follows reports it.
    return n > 0;
  }
}

void addressOf(const sockaddr_storage& a, std::string& ip, int& port) {
  char text[INET6_ADDRSTRLEN] = "";
  if (a.ss_family == AF_INET) {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(a);
    inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
    port = ntohs(v4.sin_port);
  } else if (a.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(a);
    inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
    port = ntohs(v6.sin6_port);
  }
  ip = text;
}

// The connection as httplib reads and writes it, with the deadline and the
// budget of the request being read.
class BoundedStream final : public httplib::Stream {
 public:
  BoundedStream(socket_t sock, RequestBounds bounds, std::chrono::seconds writeTimeout)
      : sock_(sock), bounds_(bounds), writeTimeout_(writeTimeout) {}

  // A new request begins: a fresh deadline and budget.
  void nextRequest() {
    deadline_ = Clock::now() + bounds_.readDeadline;
    budget_ = bounds_.readBudget;
  }

  // Buffered bytes come first: the socket may stay silent when the rest of the request has already
  // been received.
  bool is_readable() const override { return buffered() > 0 || ready(sock_, POLLIN, remaining()); }
  bool is_writable() const override {
    return ready(sock_, POLLOUT,
                 std::chrono::duration_cast<std::chrono::milliseconds>(writeTimeout_));
  }

  ssize_t read(char* ptr, size_t size) override {
    if (buffered() == 0) {
      if (budget_ == 0 || !ready(sock_, POLLIN, remaining())) return -1;
      ssize_t n;
      do {
        // Asks for no more than the budget leaves: the default 65536 bytes are spent after sixteen
        // full buffers of 4096, and with 100 left at most 100 are taken.
        n = ::recv(sock_, buffer_, std::min(sizeof buffer_, budget_), 0);
      } while (n < 0 && errno == EINTR);
      // 0 is the peer's orderly close and a negative value an error; either way the buffer stays
      // empty.
      if (n <= 0) return n;
      budget_ -= static_cast<std::size_t>(n);
      begin_ = 0;
      end_ = static_cast<std::size_t>(n);
    }
    const std::size_t n = std::min(size, buffered());
    std::copy_n(buffer_ + begin_, n, ptr);
    begin_ += n;
    return static_cast<ssize_t>(n);
  }

  ssize_t write(const char* ptr, size_t size) override {
    if (!is_writable()) return -1;
    ssize_t n;
    do {
      // MSG_NOSIGNAL makes a send to a closed peer fail with an error; otherwise SIGPIPE would by
      // default end the process. The count returned may be less than size.
      n = ::send(sock_, ptr, size, MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR);
    return n;
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    sockaddr_storage a{};
    socklen_t len = sizeof a;
    if (::getpeername(sock_, reinterpret_cast<sockaddr*>(&a), &len) == 0) addressOf(a, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    sockaddr_storage a{};
    socklen_t len = sizeof a;
    if (::getsockname(sock_, reinterpret_cast<sockaddr*>(&a), &len) == 0) addressOf(a, ip, port);
  }
  socket_t socket() const override { return sock_; }

  // Whether the next request has begun to arrive within `wait`.
  bool awaitRequest(std::chrono::milliseconds wait) const {
    return buffered() > 0 || ready(sock_, POLLIN, wait);
  }

 private:
  std::size_t buffered() const { return end_ - begin_; }
  std::chrono::milliseconds remaining() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
  }

  socket_t sock_;
  RequestBounds bounds_;
  std::chrono::seconds writeTimeout_;
  Clock::time_point deadline_ = Clock::now();
  std::size_t budget_ = 0;
  char buffer_[4096];
  // The unread bytes are buffer_[begin_, end_). read refills only when the two are equal, so
  // unread bytes are not overwritten.
  std::size_t begin_ = 0, end_ = 0;
};

}  // namespace

bool BoundedServer::process_and_close_socket(socket_t sock) {
  BoundedStream stream(sock, bounds_, std::chrono::seconds(write_timeout_sec_));
  bool ok = false;
  // The wait for each request, the first included, is the keep-alive
  // timeout, checked in slices so a stopping server is not held up.
  const auto idle = std::chrono::seconds(keep_alive_timeout_sec_);
  for (std::size_t count = keep_alive_max_count_; count > 0; --count) {
    bool arrived = false;
    for (auto waited = std::chrono::milliseconds(0); svr_sock_ != INVALID_SOCKET && waited < idle;
         waited += std::chrono::milliseconds(100)) {
      if ((arrived = stream.awaitRequest(std::chrono::milliseconds(100)))) break;
    }
    if (!arrived || svr_sock_ == INVALID_SOCKET) break;
    // The limits start only once bytes are there, so the idle wait before them does not use up the
    // deadline.
    stream.nextRequest();
    bool closed = false;
    // At count 1 httplib is told that this is the connection's last request.
    ok = process_request(stream, count == 1, closed, nullptr);
    if (!ok || closed) break;
  }
  ::shutdown(sock, SHUT_RDWR);
  ::close(sock);
  return ok;
}

}  // namespace tw::scores
