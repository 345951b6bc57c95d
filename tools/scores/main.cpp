// tenweeks-scores: the scores service of ranked campaigns.
#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <thread>

#include "scores/config.h"
#include "scores/service.h"

int main(int argc, char** argv) {
  using namespace tw::scores;
  const ParsedConfig parsed = parseConfig({argv + 1, argv + argc});
  if (parsed.help) {
    std::fputs(scoresUsage(), stdout);
    return 0;
  }
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "tenweeks-scores: %s\n%s", parsed.error.c_str(), scoresUsage());
    return 2;
  }

  // SIGINT and SIGTERM end the service; every thread leaves them to one waiter.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  signal(SIGPIPE, SIG_IGN);

  ScoresService service(parsed.config);
  std::string error;
  if (!service.bind(error)) {
    std::fprintf(stderr, "tenweeks-scores: %s\n", error.c_str());
    return 1;
  }
  std::printf("tenweeks-scores: listening on http://%s:%d\n", parsed.config.host.c_str(),
              service.port());
  std::fflush(stdout);

  std::thread waiter([&] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    service.stop();
  });
  service.serve();
  // serve() also ends when the listener fails; wake the waiter then.
  pthread_kill(waiter.native_handle(), SIGTERM);
  waiter.join();
  return 0;
}
