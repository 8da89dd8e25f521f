// fernway-content-server: serves the embedded asset store over HTTP on 127.0.0.1, through the
// same resolver as the program, so that browser tests load the very bytes the program ships.
//
//   fernway-content-server --port N      (N = 0 picks a free port)
//
// Prints "http://127.0.0.1:<port>" once listening, then serves until SIGTERM or SIGINT.
#include <arpa/inet.h>
#include <errno.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include "asset_store.hpp"
#include "content_resolver.hpp"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kMaxHead = 64 * 1024;
// A request head (or an unwanted body) must arrive, and an answer be taken, within this time:
// a client that trickles bytes or never reads cannot hold a connection for ever.
constexpr auto kDeadline = std::chrono::seconds(30);
// Connections served at once; more wait in the listen queue until one ends.
constexpr int kMaxConnections = 128;
std::atomic<int> g_connections{0};

// Closes a socket on scope exit.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

int g_signal_pipe[2] = {-1, -1};

void on_signal(int) {
  char c = 1;
  [[maybe_unused]] auto n = ::write(g_signal_pipe[1], &c, 1);
}

// Waits until `fd` is ready for `events` or the deadline passes.
bool wait_for(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, events, 0};
    int n = ::poll(&p, 1, static_cast<int>(left.count()));
    if (n > 0) return true;
    if (n < 0 && errno != EINTR) return false;
  }
}

// Some bytes from the client into `buffer`; false on end, error or deadline.
bool receive(int fd, std::string& buffer, Clock::time_point deadline) {
  char chunk[8192];
  for (;;) {
    if (!wait_for(fd, POLLIN, deadline)) return false;
    ssize_t n = ::recv(fd, chunk, sizeof chunk, MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
    if (n <= 0) return false;
    buffer.append(chunk, static_cast<std::size_t>(n));
    return true;
  }
}

bool send_all(int fd, std::string_view data, Clock::time_point deadline) {
  while (!data.empty()) {
    if (!wait_for(fd, POLLOUT, deadline)) return false;
    ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

struct Request {
  std::string method;
  std::string target;
  bool keep_alive = true;
  std::size_t body_length = 0;
};

std::optional<Request> parse_head(std::string_view head) {
  Request req;
  auto line_end = head.find("\r\n");
  std::string_view line = head.substr(0, line_end);
  auto sp1 = line.find(' ');
  auto sp2 = line.rfind(' ');
  if (sp1 == std::string_view::npos || sp1 == sp2) return std::nullopt;
  req.method = line.substr(0, sp1);
  req.target = line.substr(sp1 + 1, sp2 - sp1 - 1);
  std::string_view version = line.substr(sp2 + 1);
  if (version == "HTTP/1.0") {
    req.keep_alive = false;
  } else if (version != "HTTP/1.1") {
    return std::nullopt;
  }
  std::string_view rest = line_end == std::string_view::npos ? "" : head.substr(line_end + 2);
  while (!rest.empty()) {
    auto end = rest.find("\r\n");
    std::string_view field = rest.substr(0, end);
    rest = end == std::string_view::npos ? "" : rest.substr(end + 2);
    auto colon = field.find(':');
    if (colon == std::string_view::npos) continue;
    std::string name = lower(trim(field.substr(0, colon)));
    std::string value = lower(trim(field.substr(colon + 1)));
    if (name == "connection") {
      if (value.find("close") != std::string::npos) req.keep_alive = false;
      if (value.find("keep-alive") != std::string::npos) req.keep_alive = true;
    } else if (name == "content-length") {
      // GET and HEAD have no body; a long or unreadable length is not worth waiting for.
      char* end = nullptr;
      unsigned long long length = std::strtoull(value.c_str(), &end, 10);
      if (value.empty() || *end != '\0' || value.front() == '-' || length > kMaxHead) {
        return std::nullopt;
      }
      req.body_length = static_cast<std::size_t>(length);
    }
  }
  return req;
}

std::string status_line(int status) {
  switch (status) {
    case 200:
      return "HTTP/1.1 200 OK\r\n";
    case 400:
      return "HTTP/1.1 400 Bad Request\r\n";
    case 404:
      return "HTTP/1.1 404 Not Found\r\n";
    default:
      return "HTTP/1.1 405 Method Not Allowed\r\nAllow: GET, HEAD\r\n";
  }
}

void serve_connection(int raw_fd, std::string origin) {
  Fd fd(raw_fd);
  std::string buffer;
  for (;;) {
    // Idle keep-alive connections are dropped after the deadline too.
    auto deadline = Clock::now() + kDeadline;
    std::size_t head_end;
    std::size_t searched = 0;
    while ((head_end = buffer.find("\r\n\r\n", searched)) == std::string::npos) {
      if (buffer.size() > kMaxHead) return;
      searched = buffer.size() < 3 ? 0 : buffer.size() - 3;
      if (!receive(fd.get(), buffer, deadline)) return;
    }
    auto req = parse_head(std::string_view(buffer).substr(0, head_end));
    buffer.erase(0, head_end + 4);
    if (!req) {
      send_all(fd.get(), status_line(400) + "Content-Length: 0\r\nConnection: close\r\n\r\n",
               Clock::now() + kDeadline);
      return;
    }
    // GET and HEAD carry no body; skip one if a client sends it anyway.
    while (buffer.size() < req->body_length) {
      if (!receive(fd.get(), buffer, deadline)) return;
    }
    buffer.erase(0, req->body_length);

    const bool head_only = req->method == "HEAD";
    std::string response;
    fernway::Answer answer;
    if (req->method != "GET" && !head_only) {
      answer.status = 405;
    } else {
      // Origin-form targets are paths on our origin; absolute-form ones are taken whole.
      std::string url = req->target.starts_with("/") ? origin + req->target : req->target;
      answer = fernway::answer_request(fernway::embedded_assets(), url, origin);
    }
    response = status_line(answer.status);
    for (const auto& [name, value] : answer.headers) response += name + ": " + value + "\r\n";
    response += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
    if (!req->keep_alive) response += "Connection: close\r\n";
    response += "\r\n";
    if (!head_only) response.append(answer.body.begin(), answer.body.end());
    if (!send_all(fd.get(), response, Clock::now() + kDeadline) || !req->keep_alive) return;
  }
}

int run(int port) {
  if (::pipe(g_signal_pipe) != 0) return 1;
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGTERM, on_signal);
  std::signal(SIGINT, on_signal);

  Fd listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (listener.get() < 0) return 1;
  int yes = 1;
  ::setsockopt(listener.get(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<std::uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(listener.get(), reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listener.get(), 64) != 0) {
    std::perror("fernway-content-server: cannot listen");
    return 1;
  }
  socklen_t len = sizeof addr;
  ::getsockname(listener.get(), reinterpret_cast<sockaddr*>(&addr), &len);
  const std::string origin = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port));
  std::cout << origin << std::endl;

  for (;;) {
    // When every connection slot is taken, only the signal pipe is watched, for a moment.
    const bool full = g_connections.load() >= kMaxConnections;
    pollfd fds[2] = {{g_signal_pipe[0], POLLIN, 0}, {listener.get(), POLLIN, 0}};
    if (::poll(fds, full ? 1 : 2, full ? 50 : -1) < 0) continue;  // EINTR: the pipe tells
    if (fds[0].revents != 0) return 0;
    if (full || (fds[1].revents & POLLIN) == 0) continue;
    int client = ::accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) {
      // Out of descriptors or memory: wait a little instead of spinning on the listener.
      if (errno != EINTR && errno != ECONNABORTED) ::poll(nullptr, 0, 50);
      continue;
    }
    try {
      ++g_connections;
      std::thread([client, origin] {
        try {
          serve_connection(client, origin);
        } catch (const std::exception&) {
          // Out of memory for one client's request: that connection ends, the server goes on.
        }
        --g_connections;
      }).detach();
    } catch (const std::system_error&) {
      --g_connections;
      ::close(client);  // no thread to spare: the client may try again
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  int port = -1;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--port" && i + 1 < argc) {
      char* end = nullptr;
      long value = std::strtol(argv[++i], &end, 10);
      if (*end == '\0' && value >= 0 && value <= 65535) port = static_cast<int>(value);
    }
  }
  if (port < 0) {
    std::cerr << "usage: fernway-content-server --port N   (0 picks a free port)\n";
    return 2;
  }
  return run(port);
}
