/*
 * Passes bytes between a protocol and the real link and records each result as a JSON line. Write,
 * ReadByte and PurgeRx first call the wrapped link, then log through Event or Line, and hand the
 * link's result back unchanged. Line stamps the time since construction and writes to every file
 * that could be opened. A LinkActivity, when given, is told of received bytes so that another
 * thread can ask how long the line has been quiet.
 */
#include "clone/wire_trace.h"

#include "document/read_archive.h"

#include <sys/stat.h>

#include <ctime>
#include <filesystem>

namespace rp58 {

namespace {

// The steady clock does not jump when the system time is set; its values mean something only as
// differences.
long long NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::string JsonEscaped(const std::string& s) {
  std::string out;
  for (const char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += c;
    }
  }
  return out;
}

const char* EventName(ByteResult r) {
  switch (r) {
    case ByteResult::kLineError:
      return "line-error";
    case ByteResult::kTimeout:
      return "timeout";
    case ByteResult::kGone:
      return "gone";
    case ByteResult::kOk:
      break;
  }
  return "ok";
}

}  // namespace

void LinkActivity::Touch() { lastMs_.store(NowMs()); }

long long LinkActivity::QuietMs() const { return NowMs() - lastMs_.load(); }

std::string LastTransferTracePath() {
  const std::string reads = DefaultReadArchiveDir();
  if (reads.empty()) return {};
  return std::filesystem::path(reads).parent_path().string() + "/last-transfer.jsonl";
}

WireTrace::WireTrace(ByteLink& link, const std::vector<std::string>& files,
                     const std::string& device, LinkActivity* activity)
    : link_(link), activity_(activity), start_(std::chrono::steady_clock::now()) {
  // Starts the quiet time afresh, so silence before this transfer does not count.
  if (activity_ != nullptr) activity_->Touch();
  for (const std::string& path : files) {
    if (path.empty()) continue;
    // A folder that could not be made shows up as a failed fopen below, which puts the path in
    // failed_; the transfer itself goes on.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    // Mode "w" empties an existing file, so a path holds the latest trace only.
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (f == nullptr) {
      failed_.push_back(path);
      continue;
    }
    files_.push_back(f);
  }
  // Stays empty when the time cannot be converted; the start line is written all the same.
  char when[32] = "";
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  if (gmtime_r(&now, &utc) != nullptr) std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%SZ", &utc);
  const std::string body =
      "\"event\":\"start\",\"device\":\"" + JsonEscaped(device) + "\",\"time\":\"" + when + "\"";
  Line(body.c_str());
}

WireTrace::~WireTrace() {
  for (std::FILE* f : files_) std::fclose(f);
}

void WireTrace::Line(const char* body) {
  if (files_.empty()) return;
  const double t =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  for (std::FILE* f : files_) {
    std::fprintf(f, "{\"t\":%.3f,%s}\n", t, body);
    std::fflush(f);  // a trace must survive a crash or a pulled plug
  }
}

void WireTrace::Event(const char* dir, ByteResult r, const std::uint8_t* b) {
  char body[64];
  // The value is logged only for a successful byte. After a failure the result's name takes its
  // place, since a failed read has no byte to show.
  if (r == ByteResult::kOk && b != nullptr)
    std::snprintf(body, sizeof body, "\"dir\":\"%s\",\"byte\":\"%02X\"", dir, *b);
  else
    std::snprintf(body, sizeof body, "\"dir\":\"%s\",\"event\":\"%s\"", dir, EventName(r));
  Line(body);
}

ByteResult WireTrace::Write(std::uint8_t b) {
  // Logged after the link returns, so the time in the line is when the call ended; a timeout's
  // line includes the wait.
  const ByteResult r = link_.Write(b);
  Event("tx", r, &b);
  return r;
}

ByteResult WireTrace::ReadByte(std::uint8_t& b) {
  const ByteResult r = link_.ReadByte(b);
  // Only bytes that arrive count as activity: writes, timeouts and line errors leave the quiet
  // time running.
  if (r == ByteResult::kOk && activity_ != nullptr) activity_->Touch();
  Event("rx", r, &b);
  return r;
}

void WireTrace::PurgeRx() {
  link_.PurgeRx();
  Line("\"event\":\"purge\"");
}

}  // namespace rp58
