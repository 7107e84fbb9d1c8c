#include "tests/services/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace services_testing {

namespace {

// A socket bound to 127.0.0.1 at a port of the system's choice; its port in `port`.
int BindLoopback(int& port) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) throw std::runtime_error("no socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    throw std::runtime_error("cannot bind 127.0.0.1");
  }
  socklen_t length = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  return fd;
}

// How long a client may take to send its request's head once connected.
constexpr auto kRequestWait = std::chrono::seconds(20);

const char* Reason(int status) {
  return status == 200 ? "OK" : status == 500 ? "Internal Server Error" : "Status";
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(Answer answer) : answer_(std::move(answer)) {
  listener_ = BindLoopback(port_);
  listen(listener_, 8);
  thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  {
    // Under the lock: a delayed answer about to wait cannot miss the wake-up.
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
  close(listener_);
}

std::string LoopbackHttpServer::Url() const {
  return "http://127.0.0.1:" + std::to_string(port_) + "/config.json";
}

std::string LoopbackHttpServer::RefusedUrl() {
  int port = 0;
  close(BindLoopback(port));  // bound and closed without listening: nobody is there
  return "http://127.0.0.1:" + std::to_string(port) + "/config.json";
}

void LoopbackHttpServer::Serve() {
  while (!stopping_) {
    pollfd waiting{listener_, POLLIN, 0};
    if (poll(&waiting, 1, 20) <= 0) continue;
    int connection = accept(listener_, nullptr, nullptr);
    if (connection < 0) continue;
    Respond(connection);
    close(connection);
  }
}

void LoopbackHttpServer::Respond(int connection) {
  // Reads the request's head (the body of a GET is empty); bounded in size and time. On a loaded
  // machine the client's thread may not run for a long while between connecting and sending,
  // so the bound is generous; stopping the server still ends the wait at once.
  const auto deadline = std::chrono::steady_clock::now() + kRequestWait;
  std::string request;
  char buffer[1024];
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
    if (stopping_ || std::chrono::steady_clock::now() >= deadline) return;
    pollfd readable{connection, POLLIN, 0};
    const int ready = poll(&readable, 1, 20);
    if (ready < 0) return;
    if (ready == 0) continue;
    ssize_t got = read(connection, buffer, sizeof buffer);
    if (got <= 0) return;
    request.append(buffer, static_cast<size_t>(got));
  }
  ++requests_;
  if (answer_.delayMs > 0) {
    std::unique_lock<std::mutex> lock(mutex_);
    wake_.wait_for(lock, std::chrono::milliseconds(answer_.delayMs),
                   [this] { return stopping_.load(); });
    if (stopping_) return;
  }
  std::string reply = "HTTP/1.1 " + std::to_string(answer_.status) + " " + Reason(answer_.status) +
                      "\r\nContent-Type: application/json\r\nContent-Length: " +
                      std::to_string(answer_.body.size()) + "\r\nConnection: close\r\n\r\n" +
                      answer_.body;
  size_t sent = 0;
  while (sent < reply.size()) {
    ssize_t wrote = send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
    if (wrote <= 0) return;
    sent += static_cast<size_t>(wrote);
  }
}

}  // namespace services_testing
