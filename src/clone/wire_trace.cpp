/*
 * Passes each byte operation on to the wrapped link first and then records its result, so the
 * caller gets the link's own answer whether or not a trace file works. Files are opened in the
 * constructor, and those that fail are collected as texts rather than stopping the transfer. With
 * no file open, the object still forwards bytes and updates the shared activity time, which other
 * threads may read through an atomic.
 */
#include "clone/wire_trace.h"

#include "document/read_archive.h"

#include <cstdio>
#include <ctime>

namespace rp58 {

namespace {

// The steady clock ignores changes to the system time, so differences between two calls hold; a
// single value has no calendar meaning.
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
  return DirectoryOf(reads) + "/last-transfer.jsonl";
}

WireTrace::WireTrace(ByteLink& link, const std::vector<std::string>& files,
                     const std::string& device, LinkActivity* activity)
    : link_(link), activity_(activity), start_(std::chrono::steady_clock::now()) {
  // Silence is counted from the start of this trace, not from an earlier transfer's last byte.
  if (activity_ != nullptr) activity_->Touch();
  const std::string own = LastTransferTracePath();
  for (const std::string& path : files) {
    // Skipping empty paths first also keeps one from matching own, which is empty when there is no
    // archive folder.
    if (path.empty()) continue;
    // The last-transfer file is the program's own: its folder is made, and a
    // link planted there is refused. Any other file is the user's: no
    // folder is made for it.
    const bool isOwn = path == own;
    AppendResult opened;
    if (isOwn) opened = MakeOwnFolder(DirectoryOf(path), 1);
    Target target{path, LineFile()};
    // For a user's file, opened still has its initial value here; for the program's own file it
    // holds the folder's result, so a folder failure skips the open and is reported below.
    if (opened.Ok()) opened = target.file.Open(path, isOwn ? Links::Refuse : Links::Follow);
    if (!opened.Ok()) {
      failed_.push_back(FileProblemText(path, opened));
      continue;
    }
    files_.push_back(std::move(target));
  }
  // Stays an empty string if the time can't be converted, which keeps the start line valid JSON.
  char when[32] = "";
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  if (gmtime_r(&now, &utc) != nullptr) std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%SZ", &utc);
  const std::string body =
      "\"event\":\"start\",\"device\":\"" + JsonEscaped(device) + "\",\"time\":\"" + when + "\"";
  Line(body.c_str());
}

WireTrace::~WireTrace() = default;

void WireTrace::Line(const char* body) {
  if (files_.empty()) return;
  const double t =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "{\"t\":%.3f,", t);
  const std::string line = std::string(stamp) + body + "}";
  // Each line reaches the kernel at once: a trace must survive a crash.
  for (Target& target : files_) {
    // A failed write is noted and the loop goes on, so one bad file doesn't cost the others their
    // line.
    if (target.file.IsOpen() && !target.file.WriteLine(line))
      failed_.push_back(FileProblemText(target.path, target.file.Status()));
  }
}

void WireTrace::Event(const char* dir, ByteResult r, const std::uint8_t* b) {
  char body[64];
  // The byte is shown only on success; after a failed read, b holds nothing received.
  if (r == ByteResult::kOk && b != nullptr)
    std::snprintf(body, sizeof body, "\"dir\":\"%s\",\"byte\":\"%02X\"", dir, *b);
  else
    std::snprintf(body, sizeof body, "\"dir\":\"%s\",\"event\":\"%s\"", dir, EventName(r));
  Line(body);
}

ByteResult WireTrace::Write(std::uint8_t b) {
  const ByteResult r = link_.Write(b);
  Event("tx", r, &b);
  return r;
}

ByteResult WireTrace::ReadByte(std::uint8_t& b) {
  const ByteResult r = link_.ReadByte(b);
  // Only received bytes count as activity. Writes and timeouts leave the time alone, so the quiet
  // period keeps growing while the program sends without an answer.
  if (r == ByteResult::kOk && activity_ != nullptr) activity_->Touch();
  Event("rx", r, &b);
  return r;
}

void WireTrace::PurgeRx() {
  link_.PurgeRx();
  Line("\"event\":\"purge\"");
}

}  // namespace rp58
