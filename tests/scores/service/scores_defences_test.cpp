// The service reached directly, with no proxy in front, against clients
// that try to hold it: headers sent a line at a time, bodies that never end
// or say they are huge, bodies that are not JSON.
#include "harness.h"
#include "raw_connection.h"

namespace tw::scores::test {
namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t0) {
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

TEST(ScoresDefences, AClientSendingItsHeadersALineAtATimeIsCutOffAtTheRequestsDeadline) {
  ServiceProcess service(0, 2);
  RawConnection slow(service.port());
  ASSERT_TRUE(slow.open());
  ASSERT_TRUE(slow.send("GET /v1/health HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
  // A line every 400 ms would keep a per-line timeout waiting for ever.
  const auto t0 = Clock::now();
  bool cut = false;
  for (int line = 0; line < 40 && !cut; ++line) {
    cut = !slow.send("X-Slow-" + std::to_string(line) + ": y\r\n") ||
          !slow.receive(std::chrono::milliseconds(400)) || slow.status() != 0;
  }
  EXPECT_TRUE(cut);
  EXPECT_LT(secondsSince(t0), 9.0) << "held well past the request's deadline";
  EXPECT_NE(slow.status(), 200);
  // The service still answers everyone else.
  EXPECT_TRUE(ScoresClient(service.url()).health().ok());
}

TEST(ScoresDefences, BodiesPastTheCapAreRefusedAsTheyArriveHoweverTheyAreFramed) {
  ServiceProcess service;
  const long long rest = residentBytes(service.pid());
  struct Case {
    const char* what;
    std::string head;    // the request line and headers
    std::string repeat;  // sent over and over after the head
  };
  const std::string chunk = std::string("4000\r\n") + std::string(0x4000, ' ') + "\r\n";
  const Case cases[] = {
      {"an endless chunked body",
       "POST /v1/campaigns HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
       "Transfer-Encoding: chunked\r\n\r\n",
       chunk},
      {"a body said to be 100 MB long",
       "POST /v1/campaigns HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
       "Content-Length: 104857600\r\n\r\n",
       std::string(0x4000, ' ')},
      {"an endless header line",
       "POST /v1/campaigns HTTP/1.1\r\nX-Long: ", std::string(0x4000, 'x')},
  };
  constexpr std::size_t kGiveUp = 100u << 20;
  for (const Case& c : cases) {
    RawConnection upload(service.port());
    ASSERT_TRUE(upload.send(c.head)) << c.what;
    std::size_t sent = 0;
    bool refused = false;
    while (!refused && sent < kGiveUp) {
      const ssize_t n = upload.sendSome(c.repeat);
      if (n < 0) break;  // closed or reset: refused
      sent += static_cast<std::size_t>(n);
      refused = !upload.receive(std::chrono::milliseconds(n == 0 ? 5 : 0)) || upload.status() != 0;
    }
    // Socket buffers hold a few megabytes; the service stopped long before the end.
    EXPECT_LT(sent, 32u << 20) << c.what;
    if (upload.status() != 0) {
      EXPECT_TRUE(upload.status() == 413 || upload.status() == 400) << c.what;
    }
  }
  EXPECT_LT(residentBytes(service.pid()) - rest, 50ll << 20);

  // A chunked body within the cap is read as any other.
  RawConnection chunked(service.port());
  const std::string body = R"({"name": "Berkeping"})";
  char size[16];
  std::snprintf(size, sizeof size, "%zx", body.size());
  ASSERT_TRUE(
      chunked.send("POST /v1/campaigns HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                   "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n" +
                   std::string(size) + "\r\n" + body + "\r\n0\r\n\r\n"));
  while (chunked.receive(std::chrono::milliseconds(2000)) && chunked.status() == 0) {
  }
  EXPECT_EQ(chunked.status(), 201) << chunked.received();
}

TEST(ScoresDefences, RequestBodiesMustSayTheyAreJson) {
  ServiceProcess service;
  struct Case {
    const char* headers;
    int status;
  };
  const Case cases[] = {
      {"", 415},
      {"Content-Type: text/plain\r\n", 415},
      {"Content-Type: application/x-www-form-urlencoded\r\n", 415},
      {"Content-Type: multipart/form-data; boundary=x\r\n", 415},
      {"Content-Type: application/json\r\nContent-Encoding: gzip\r\n", 415},
      {"Content-Type: application/json\r\n", 201},
      {"Content-Type: Application/JSON; charset=utf-8\r\n", 201},
  };
  const std::string body = R"({"name": "Json"})";
  for (const Case& c : cases) {
    RawConnection request(service.port());
    ASSERT_TRUE(request.send("POST /v1/campaigns HTTP/1.1\r\nHost: x\r\nConnection: close\r\n" +
                             std::string(c.headers) +
                             "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body));
    while (request.receive(std::chrono::milliseconds(2000)) && request.status() == 0) {
    }
    EXPECT_EQ(request.status(), c.status) << c.headers;
  }
}

}  // namespace
}  // namespace tw::scores::test
