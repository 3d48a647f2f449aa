/*
 * Tests how the default printer is found: first the environment values, then the lpoptions files,
 * then a question to the CUPS scheduler over a Unix socket. A temporary folder stands in for the
 * system's places, and a one-shot scheduler thread plays back a prepared HTTP reply. The lookup
 * result has two parts: known says whether the question was settled, and name may be empty even
 * then, meaning that there is no default printer.
 */
#include "print/default_printer.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace rp58 {
namespace {

namespace fs = std::filesystem;

// An IPP answer: status, then a printer group holding `name` (if any).
std::string IppAnswer(unsigned status, const std::string& name) {
  // The eight header bytes are version 2.0, the status with its high byte first, and request id 1.
  // Status 0x0406 becomes the bytes 04 06.
  std::string b = {'\x02', '\x00', static_cast<char>(status >> 8), static_cast<char>(status & 0xff),
                   0, 0, 0, 1};
  // Writes one attribute: a type tag, then name and value, each behind a two-byte length with the
  // high byte first. "printer-name" has 12 characters, so its length bytes are 00 0C.
  const auto attr = [&b](char tag, const std::string& n, const std::string& v) {
    b += tag;
    b += static_cast<char>(n.size() >> 8);
    b += static_cast<char>(n.size() & 0xff);
    b += n;
    b += static_cast<char>(v.size() >> 8);
    b += static_cast<char>(v.size() & 0xff);
    b += v;
  };
  // Tag 1 opens the operation attributes, 4 the printer attributes, and 3 ends the answer. With an
  // empty name the printer group is left out altogether.
  b += '\x01';
  attr('\x47', "attributes-charset", "utf-8");
  if (!name.empty()) {
    b += '\x04';
    attr('\x45', "printer-uri-supported", "ipp://localhost/printers/x");
    attr('\x42', "printer-name", name);
  }
  b += '\x03';
  return b;
}

// A scheduler on a Unix socket that answers one request with `reply` and
// keeps the request it got.
class FakeScheduler {
 public:
  explicit FakeScheduler(const std::string& path, std::string reply) : path_(path) {
    // The socket is bound and listening before the thread starts, so a client may connect as soon
    // as the constructor returns.
    fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    EXPECT_EQ(::listen(fd_, 1), 0);
    thread_ = std::thread([this, reply = std::move(reply)] {
      const int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      // Reads until the blank line after the HTTP headers and at least eight body bytes, the size
      // of an IPP header, have arrived. A closed connection or a read error ends the loop early.
      char buf[4096];
      // The request is small: headers and body arrive before we answer.
      while (request_.find("\r\n\r\n") == std::string::npos ||
             request_.size() < request_.find("\r\n\r\n") + 4 + 8) {
        const ssize_t n = ::read(c, buf, sizeof buf);
        if (n <= 0) break;
        request_.append(buf, static_cast<std::size_t>(n));
      }
      [[maybe_unused]] const ssize_t w = ::write(c, reply.data(), reply.size());
      ::close(c);
    });
  }
  // On Linux, shutting down the listening socket wakes a blocked accept, so the join also ends
  // when no client ever connected.
  ~FakeScheduler() {
    ::shutdown(fd_, SHUT_RDWR);
    thread_.join();
    ::close(fd_);
  }
  // Joins first, because the thread writes request_ without a lock. The empty thread put in its
  // place keeps the destructor's join valid. Call this only after a client has connected, or it
  // waits in accept.
  std::string Request() {
    thread_.join();
    thread_ = std::thread([] {});
    return request_;
  }

 private:
  std::string path_;
  int fd_ = -1;
  std::thread thread_;
  std::string request_;
};

std::string Http(const std::string& body) {
  return "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + body;
}

class DefaultPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X characters in place, so the template must be a writable array.
    char tmpl[] = "/tmp/rp58-printer-XXXXXX";
    dir = ::mkdtemp(tmpl);
    places.lpoptionsFiles = {dir + "/system-lpoptions", dir + "/user-lpoptions"};
    places.server = dir + "/cups.sock";  // nothing listens unless a test starts a scheduler
  }
  void TearDown() override { fs::remove_all(dir); }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir + "/" + name) << text;
  }

  std::string dir;
  PrintSystemPlaces places;
};

TEST_F(DefaultPrinterTest, EnvironmentThenLpoptionsThenNoScheduler) {
  Write("system-lpoptions", "Default SystemQueue\n");
  Write("user-lpoptions", "Dest Other media=a4\ndefault Old\nDefault Desk/draft sides=one\n");
  struct Case {
    const char* lpdest;
    const char* printer;
    bool files;
    const char* expected;
  } cases[] = {
      {"Front", "Back", true, "Front"},
      {"", "Back", true, "Back"},
      {"", "lp", true, "Desk/draft"},  // PRINTER=lp means unset, as in CUPS
      {"", "", true, "Desk/draft"},    // the user's file, its last Default line
      {"", "", false, ""},             // no scheduler listening: no printer
  };
  for (const Case& c : cases) {
    PrintSystemPlaces p = places;
    p.lpdest = c.lpdest;
    p.printer = c.printer;
    if (!c.files) p.lpoptionsFiles.clear();
    // The user file is listed after the system file and overrides it. From "Default Desk/draft
    // sides=one" the name keeps the instance after the slash and drops the option.
    const DefaultPrinterLookup found = FindDefaultPrinter(p);
    EXPECT_TRUE(found.known) << c.lpdest << "/" << c.printer;
    EXPECT_EQ(found.name, c.expected) << c.lpdest << "/" << c.printer;
  }
  places.lpoptionsFiles = {dir + "/system-lpoptions"};
  EXPECT_EQ(FindDefaultPrinter(places).name, "SystemQueue");
}

TEST_F(DefaultPrinterTest, AsksTheLocalSchedulerForItsDefault) {
  const std::string ok = IppAnswer(0x0000, "Office Laser");
  // Sends the answer in two chunks, splitting off the last five bytes: "aser" and the end tag. The
  // printer name straddles the boundary, so it comes out whole only if the chunks are joined
  // before parsing.
  const std::string chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" +
                              [&] {
                                char size[16];
                                std::snprintf(size, sizeof size, "%zx\r\n", ok.size() - 5);
                                return std::string(size) + ok.substr(0, ok.size() - 5) +
                                       "\r\n5\r\n" + ok.substr(ok.size() - 5) + "\r\n0\r\n\r\n";
                              }();
  // A not-found status is still an answer, so known is true with no name. The 426 reply settles
  // nothing, nor does the reply cut at 60 bytes, which ends inside the Content-Length header.
  struct Case {
    const char* what;
    std::string reply;
    bool known;
    const char* name;
  } cases[] = {
      {"content-length", Http(ok), true, "Office Laser"},
      {"chunked", chunked, true, "Office Laser"},
      {"no default (not found)", Http(IppAnswer(0x0406, "")), true, ""},
      {"refused over plain HTTP", "HTTP/1.1 426 Upgrade Required\r\nContent-Length: 0\r\n\r\n",
       false, ""},
      {"cut short", Http(ok).substr(0, 60), false, ""},
  };
  for (const Case& c : cases) {
    // The socket file of the previous case outlives its socket, and bind fails on a path that
    // exists.
    fs::remove(places.server);
    FakeScheduler scheduler(places.server, c.reply);
    const DefaultPrinterLookup found = FindDefaultPrinter(places, 2000);
    EXPECT_EQ(found.known, c.known) << c.what;
    EXPECT_EQ(found.name, c.name) << c.what;
    const std::string request = scheduler.Request();
    EXPECT_EQ(request.substr(0, 7), "POST / ") << c.what;
    EXPECT_NE(request.find(CupsGetDefaultRequest(1)), std::string::npos) << c.what;
  }
}

TEST_F(DefaultPrinterTest, AnotherMachinesSchedulerIsLeftToThePrintSystem) {
  // A host and port in place of a socket path leaves the result unknown, which differs from
  // knowing that there is no default.
  places.server = "printhost.example:631";
  EXPECT_FALSE(FindDefaultPrinter(places).known);
}

TEST(IppAnswer, MalformedAnswersCarryNoName) {
  const std::string ok = IppAnswer(0x0000, "Office Laser");
  EXPECT_EQ(PrinterNameFromIppResponse(ok), "Office Laser");
  // The loop stops short of the prefix that lacks only the end tag, since that one already holds
  // the complete name.
  for (std::size_t cut = 0; cut < ok.size() - 1; ++cut)
    EXPECT_EQ(PrinterNameFromIppResponse(ok.substr(0, cut)), "") << cut;
  const std::string request = CupsGetDefaultRequest(7);
  // The explicit length 8 is needed because the literal contains zero bytes. They are version 2.0,
  // operation 0x4001 and request id 7.
  EXPECT_EQ(request.substr(0, 8), std::string("\x02\x00\x40\x01\x00\x00\x00\x07", 8));
  EXPECT_NE(request.find("printer-name"), std::string::npos);
}

}  // namespace
}  // namespace rp58
