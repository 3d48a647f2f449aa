/*
 * Finds the default printer by trying the environment, then the lpoptions files, then a scheduler
 * on this machine. The last step sends one IPP request over HTTP on a plain socket, and a single
 * deadline is handed to the connecting, sending and receiving steps. The flag in the result tells
 * whether the search is settled: true with an empty name means there is no default printer, while
 * false means the print system itself must be asked.
 */
#include "print/default_printer.h"
#include "base/text.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "base/safe_file.h"

namespace rp58 {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t kMaxBody = 1 << 20;  // an answer of one attribute is far smaller

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// The first word after `key` on the last line that starts with it
// (case-insensitive key, as cups reads its files).
std::string LastDirective(const std::string& path, const char* key) {
  std::string text;
  std::string found;
  if (ReadFileCapped(path, kMaxBody, text) != FileRead::Ok) return found;
  std::istringstream in(text);
  std::string line;
  const std::size_t n = std::strlen(key);
  while (std::getline(in, line)) {
    line = Trim(line, " \t\r\n");
    // A blank must follow the key, so a longer word that merely begins with it does not match. A
    // line with the key and no value is skipped and leaves an earlier find in place.
    if (line.size() <= n || strncasecmp(line.c_str(), key, n) != 0 ||
        (line[n] != ' ' && line[n] != '\t'))
      continue;
    std::istringstream words(line.substr(n));
    std::string word;
    if (words >> word) found = word;
  }
  return found;
}

// IPP numbers go high byte first, so 0x4001 is sent as 0x40, 0x01.
void PutShort(std::string& out, std::size_t v) {
  out += static_cast<char>((v >> 8) & 0xff);
  out += static_cast<char>(v & 0xff);
}

void PutAttribute(std::string& out, std::uint8_t tag, const std::string& name,
                  const std::string& value) {
  out += static_cast<char>(tag);
  PutShort(out, name.size());
  out += name;
  PutShort(out, value.size());
  out += value;
}

// A connected stream socket to the scheduler, or -1.
int Connect(const std::string& server, Clock::time_point deadline) {
  if (!server.empty() && server[0] == '/') {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // The path must be shorter than the array, so that the zeroed address keeps a terminating NUL
    // after the copy.
    if (server.size() >= sizeof addr.sun_path) return -1;
    std::memcpy(addr.sun_path, server.c_str(), server.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
  }
  std::string host = server, port = "631";
  if (const auto colon = server.rfind(':'); colon != std::string::npos) {
    host = server.substr(0, colon);
    port = server.substr(colon + 1);
  }
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* list = nullptr;
  if (::getaddrinfo(host.c_str(), port.c_str(), &hints, &list) != 0) return -1;
  int fd = -1;
  for (addrinfo* a = list; a && fd < 0; a = a->ai_next) {
    // Non-blocking, so that connect returns at once with EINPROGRESS and the wait can be limited
    // by the deadline. Each resolved address is tried in turn until one connects.
    fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
    if (fd < 0) continue;
    if (::connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
      bool connected = false;
      if (errno == EINPROGRESS) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd p{fd, POLLOUT, 0};
        int err = 0;
        socklen_t len = sizeof err;
        // A failed connection also makes the socket ready, so poll alone proves nothing; SO_ERROR
        // holds the real outcome.
        connected = left.count() > 0 && ::poll(&p, 1, static_cast<int>(left.count())) == 1 &&
                    ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
      }
      if (!connected) {
        ::close(fd);
        fd = -1;
      }
    }
  }
  ::freeaddrinfo(list);
  return fd;
}

// The deadline is a fixed point in time, so repeated calls share one allowance instead of starting
// a new timeout each. Ready can also mean an error or a hang-up, which the following send or recv
// then reports.
bool WaitFor(int fd, short events, Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  pollfd p{fd, events, 0};
  return left.count() > 0 && ::poll(&p, 1, static_cast<int>(left.count())) == 1;
}

bool SendAll(int fd, const std::string& data, Clock::time_point deadline) {
  std::size_t sent = 0;
  while (sent < data.size()) {
    if (!WaitFor(fd, POLLOUT, deadline)) return false;
    // MSG_NOSIGNAL turns a write to a closed connection into an error return instead of a SIGPIPE
    // that would end the process. A send may take only part of the data, hence the loop.
    const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno != EAGAIN && errno != EINTR) return false;
    if (n > 0) sent += static_cast<std::size_t>(n);
  }
  return true;
}

// The body of the HTTP answer (Content-Length or chunked), or empty.
std::string ReceiveBody(int fd, Clock::time_point deadline) {
  std::string in;
  char buf[4096];
  // Appends what has arrived to in; false stands for a timeout, an error or a connection closed by
  // the peer.
  const auto more = [&] {
    if (!WaitFor(fd, POLLIN, deadline)) return false;
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) return false;
    in.append(buf, static_cast<std::size_t>(n));
    return true;
  };
  std::size_t headerEnd;
  while ((headerEnd = in.find("\r\n\r\n")) == std::string::npos)
    if (!more() || in.size() > 65536) return {};
  std::string headers = in.substr(0, headerEnd);
  // Header names are case-insensitive, so a lower-case copy is searched. The body in in keeps its
  // bytes unchanged.
  for (char& c : headers) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (headers.compare(0, 9, "http/1.1 ") != 0 && headers.compare(0, 9, "http/1.0 ") != 0) return {};
  if (headers.compare(9, 3, "200") != 0) return {};
  const std::size_t start = headerEnd + 4;
  if (headers.find("transfer-encoding: chunked") != std::string::npos) {
    std::string out;
    std::size_t at = start;
    for (;;) {
      std::size_t eol;
      while ((eol = in.find("\r\n", at)) == std::string::npos)
        if (!more()) return {};
      const std::size_t size = std::strtoul(in.c_str() + at, nullptr, 16);
      if (size == 0) return out;
      if (size > kMaxBody) return {};
      // Waits for the chunk's data and the line end after it. For "5", CRLF, "hello", CRLF with at
      // = 0, eol is 1, the data starts at 3 and the next size line at 1 + 2 + 5 + 2 = 10.
      while (in.size() < eol + 2 + size + 2)
        if (!more()) return {};
      out.append(in, eol + 2, size);
      at = eol + 2 + size + 2;
    }
  }
  const auto lengthAt = headers.find("content-length:");
  if (lengthAt == std::string::npos) {
    // With no length given, the body ends where the peer closes the connection, which the request
    // asks for with "Connection: close".
    while (in.size() - start <= kMaxBody && more()) {
    }
    return in.substr(start);
  }
  const std::size_t length = std::strtoul(headers.c_str() + lengthAt + 15, nullptr, 10);
  if (length > kMaxBody) return {};
  while (in.size() - start < length)
    if (!more()) return {};
  return in.substr(start, length);
}

enum class Asked { kNoScheduler, kAnswered, kNoAnswer };

// Asks the scheduler at `server` for its default printer.
Asked AskScheduler(const std::string& server, int timeoutMs, std::string& name) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  const int fd = Connect(server, deadline);
  if (fd < 0) return Asked::kNoScheduler;
  const std::string body = CupsGetDefaultRequest(1);
  std::string request = "POST / HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/ipp\r\n";
  request += "Connection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n";
  request += body;
  std::string answer;
  const bool ok = SendAll(fd, request, deadline);
  if (ok) answer = ReceiveBody(fd, deadline);
  ::close(fd);
  // An empty answer covers a failed send, a timeout while reading the headers and any HTTP status
  // other than 200. A body that arrives counts as answered even if it names no printer, so name
  // may be empty then.
  if (answer.empty()) return Asked::kNoAnswer;
  name = PrinterNameFromIppResponse(answer);
  return Asked::kAnswered;
}

bool IsLocalHost(const std::string& server) {
  const std::string host = server.substr(0, server.rfind(':'));
  return host == "localhost" || host == "127.0.0.1" || host == "[::1]" || host == "::1";
}

}  // namespace

PrintSystemPlaces PrintSystemPlaces::FromEnvironment() {
  PrintSystemPlaces p;
  p.lpdest = Env("LPDEST");
  p.printer = Env("PRINTER");
  std::string root = Env("CUPS_SERVERROOT");
  if (root.empty()) root = "/etc/cups";
  const std::string home = Env("HOME");
  // The order matters: FindDefaultPrinter keeps the last default it finds, so the user's file must
  // come after the system-wide one. For the server below it is the other way round, as the first
  // place that gives a name wins.
  p.lpoptionsFiles.push_back(root + "/lpoptions");
  if (!home.empty()) p.lpoptionsFiles.push_back(home + "/.cups/lpoptions");
  p.server = Env("CUPS_SERVER");
  if (p.server.empty() && !home.empty()) p.server = LastDirective(home + "/.cups/client.conf", "ServerName");
  if (p.server.empty()) p.server = LastDirective(root + "/client.conf", "ServerName");
  return p;
}

DefaultPrinterLookup FindDefaultPrinter(const PrintSystemPlaces& places, int timeoutMs) {
  if (!places.lpdest.empty()) return {true, places.lpdest};
  // The value "lp" in PRINTER is passed over and the search goes on with the files.
  if (!places.printer.empty() && places.printer != "lp") return {true, places.printer};
  std::string fromFiles;
  for (const std::string& file : places.lpoptionsFiles) {
    const std::string d = LastDirective(file, "Default");
    if (!d.empty()) fromFiles = d;
  }
  if (!fromFiles.empty()) return {true, fromFiles};

  std::string server = places.server;
  if (server.empty())
    server = ::access(places.defaultSocket.c_str(), R_OK) == 0 ? places.defaultSocket : "127.0.0.1";
  // A server on another host is not contacted; the lookup is left unsettled instead. The name is
  // not empty here, because the step above filled in a socket path or the loopback address.
  if (server[0] != '/' && !IsLocalHost(server)) return {false, {}};
  std::string name;
  switch (AskScheduler(server, timeoutMs, name)) {
    case Asked::kNoScheduler:
      return {true, {}};  // no print system running here: no printer
    case Asked::kAnswered:
      return {true, name};
    case Asked::kNoAnswer:
      break;  // refused, slow or not understood: the print system must be asked
  }
  return {false, {}};
}

// Builds the body that AskScheduler posts. IPP requires the charset attribute first and the
// natural language second, so these two calls must keep their order.
std::string CupsGetDefaultRequest(int requestId) {
  std::string out;
  out += '\x02';  // IPP 2.0
  // Appended as a single character, because a zero byte inside a C string literal would end the
  // text there.
  out += '\x00';
  PutShort(out, 0x4001);  // CUPS-Get-Default
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((requestId >> shift) & 0xff);
  out += '\x01';  // operation attributes
  PutAttribute(out, 0x47, "attributes-charset", "utf-8");
  PutAttribute(out, 0x48, "attributes-natural-language", "en");
  PutAttribute(out, 0x44, "requested-attributes", "printer-name");
  out += '\x03';  // end of attributes
  return out;
}

std::string PrinterNameFromIppResponse(const std::string& body) {
  // version (2), status (2), request id (4), then tagged attributes.
  if (body.size() < 9) return {};
  const unsigned status = (static_cast<unsigned char>(body[2]) << 8) | static_cast<unsigned char>(body[3]);
  if (status >= 0x0100) return {};  // not a successful-ok status
  std::size_t at = 8;
  const auto u16 = [&body](std::size_t i) {
    return (static_cast<std::size_t>(static_cast<unsigned char>(body[i])) << 8) |
           static_cast<unsigned char>(body[i + 1]);
  };
  std::string name;  // of the attribute a value belongs to (empty: more values)
  while (at < body.size()) {
    const auto tag = static_cast<unsigned char>(body[at++]);
    if (tag == 0x03) break;       // end of attributes
    // A group tag is a lone byte with no lengths after it, so the next byte is a tag again.
    if (tag < 0x10) continue;     // a group begins
    if (at + 2 > body.size()) return {};
    const std::size_t nameLength = u16(at);
    at += 2;
    // The extra 2 covers the value length behind the name, so the second u16 call also stays
    // inside the body.
    if (at + nameLength + 2 > body.size()) return {};
    // A zero name length marks a further value of the previous attribute, so the old name is kept.
    if (nameLength > 0) name = body.substr(at, nameLength);
    at += nameLength;
    const std::size_t valueLength = u16(at);
    at += 2;
    if (at + valueLength > body.size()) return {};
    // The scheduler sends printer-name as nameWithoutLanguage.
    if (name == "printer-name" && tag == 0x42) return body.substr(at, valueLength);
    at += valueLength;
  }
  return {};
}

}  // namespace rp58
