#pragma once
// The deployment as scripts/scores.sh builds it, on free ports: instances
// of the service over the tests' cluster and nginx in front of them from
// deploy/nginx.conf, started by scripts/proxy.sh in a run folder of the
// stack's own.
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "harness.h"

namespace tw::scores::test {

// A loopback port nothing listens on now.
inline int freePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(fd);
  return ntohs(a.sin_port);
}

class ProxyStack {
 public:
  explicit ProxyStack(int instances = 2) {
    std::vector<std::string> ports;
    for (int i = 0; i < instances; ++i) {
      instances_.push_back(std::make_unique<ServiceProcess>());
      ports.push_back(std::to_string(instances_.back()->port()));
    }
    run_ = std::string(TENWEEKS_SCORES_CLUSTER) + "/../proxy-" + std::to_string(getpid());
    port_ = freePort();
    std::string command = proxyScript() + " start '" + run_ + "' " + std::to_string(port_);
    for (const std::string& p : ports) command += " " + p;
    started_ = std::system(command.c_str()) == 0;
    url_ = "http://127.0.0.1:" + std::to_string(port_);
  }
  ~ProxyStack() {
    const std::string command = proxyScript() + " stop '" + run_ + "'";
    if (std::system(command.c_str()) == 0) std::filesystem::remove_all(run_);
  }
  ProxyStack(const ProxyStack&) = delete;
  ProxyStack& operator=(const ProxyStack&) = delete;

  bool started() const { return started_; }
  const std::string& url() const { return url_; }
  int port() const { return port_; }
  ServiceProcess& instance(std::size_t i) { return *instances_.at(i); }
  std::size_t instances() const { return instances_.size(); }

 private:
  static std::string proxyScript() {
    return std::string("bash '") + TENWEEKS_SOURCE_DIR + "/scripts/proxy.sh'";
  }

  std::vector<std::unique_ptr<ServiceProcess>> instances_;
  std::string run_, url_;
  int port_ = 0;
  bool started_ = false;
};

}  // namespace tw::scores::test
