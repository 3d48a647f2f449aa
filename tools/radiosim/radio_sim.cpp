/*
 * Plays the radio in a single event loop on the master end of the pseudo-terminal. Serve reads the
 * tool's bytes and hands them to Receive, which echoes them, applies the configured faults and
 * steps through the poll, read and write exchanges. Answers are not written directly but queued
 * with a due time, and Serve sends them when that time comes. Open must succeed before Serve. The
 * image is behind a mutex and the counters are atomic so other threads can read them; the queue
 * and the protocol state have no lock and belong to the serving thread.
 */
#include "radio_sim.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "image/image_layout.h"
#include "clone/clone_protocol.h"
#include "image/general_settings.h"

namespace rp58 {

namespace {

using namespace clone;
// Bytes that mean nothing to the protocols, 0xFF among them (doubled on the
// way in when the port marks line errors).
constexpr std::uint8_t kJunk[] = {0xFF, 0x00, 0x55, 0xAA, 0x13, 0xFE};

// Wire time of one byte at 9600 baud with start and stop bit.
constexpr auto kByteTime = std::chrono::nanoseconds(1'000'000'000LL * 10 / 9600);

}  // namespace

RadioSim::RadioSim(const RadioImage& image, const RadioSimOptions& options)
    : options_(options),
      image_(image),
      align_(options.align),
      silentWritesLeft_(options.silentWrites) {
  // Patched before fleetBase_ is copied, so the fleet's radios inherit the changed identity too.
  if (options_.identity) {
    for (std::size_t i = 0; i < layout::kIdentitySize; ++i) image_[kIdentityOffsets[i]] = (*options_.identity)[i];
  }
  fleetBase_ = image_;
}

RadioImage FleetRadioImage(const RadioImage& image, int number) {
  RadioImage out = image;
  MarketingInfo marketing;
  marketing.Unpack(out);
  std::string& serial = marketing.serialNumber;
  if (serial.size() == 8) {
    const int tail = std::atoi(serial.substr(4).c_str());
    char digits[8];
    // Radio 1 keeps the image's own number: a tail of 0001 gives 0001 for radio 1 and 0003 for
    // radio 3. The modulo keeps four digits, so 9999 is followed by 0000.
    std::snprintf(digits, sizeof digits, "%04d", (tail + number - 1) % 10000);
    serial = serial.substr(0, 4) + digits;
  }
  char production[8];
  std::snprintf(production, sizeof production, "%04d", number % 10000);
  marketing.productionNumber = production;
  marketing.Pack(out);
  // Must follow Pack, which changes bytes of the image.
  StoreChecksum(out);
  return out;
}

// Without a fleet the radio number stays 0, which faults numbered from 1 do not match, so the
// result is kNone.
FleetFault RadioSim::CurrentFleetFault() const {
  const auto it = options_.fleet.faults.find(fleetRadio_.load());
  return it == options_.fleet.faults.end() ? FleetFault::kNone : it->second;
}

// Changes radios here, on a read request, and not when a turn ends. Until then the old radio stays
// on the cable, so a tool that repeats a refused write still meets the same one.
bool RadioSim::FleetReadRequest() {
  const int radios = options_.fleet.radios;
  if (radios <= 0) return true;
  if (fleetRadio_.load() == 0 || fleetTurnOver_) {
    const int next = fleetRadio_.load() + 1;
    fleetRadio_.store(next);
    fleetTurnOver_ = false;
    readsSinceWrite_ = -1;
    // The number is left one above the fleet's size, so later read requests also go unanswered.
    if (next > radios) return false;
    RadioImage image = FleetRadioImage(fleetBase_, next);
    // Flipping one bit makes the byte differ from the base image whatever its value was.
    if (CurrentFleetFault() == FleetFault::kOtherHardware) image[layout::kDividerB.offset + 1u] ^= 0x01;
    std::lock_guard lock(mutex_);
    image_ = image;
  }
  return fleetRadio_.load() <= radios;
}

// Just marks the turn as over; FleetReadRequest acts on it. Does nothing without a fleet, so
// callers need not check.
void RadioSim::FleetTurnEnds() {
  if (options_.fleet.radios > 0) fleetTurnOver_ = true;
}

RadioSim::~RadioSim() {
  Vanish();
  for (int& fd : stopPipe_) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

bool RadioSim::Open(const std::string& linkPath) {
  // Non-blocking, so Stop cannot hang in a signal handler on a full pipe.
  if (stopPipe_[0] < 0 && ::pipe2(stopPipe_, O_CLOEXEC | O_NONBLOCK) != 0) return false;
  if (!pty_.Open()) return false;
  if (!linkPath.empty()) {
    struct stat st {};
    // lstat looks at the link itself, so a dangling link left by an earlier run is found and
    // replaced.
    if (::lstat(linkPath.c_str(), &st) == 0) {
      if (!S_ISLNK(st.st_mode)) return false;  // never replace a real file
      ::unlink(linkPath.c_str());
    }
    if (::symlink(pty_.SlavePath().c_str(), linkPath.c_str()) != 0) return false;
    linkPath_ = linkPath;
  }
  return true;
}

std::string RadioSim::DevicePath() const {
  return linkPath_.empty() ? pty_.SlavePath() : linkPath_;
}

RadioImage RadioSim::Image() const {
  std::lock_guard lock(mutex_);
  return image_;
}

// Serve does not read the byte back out, so a stop lasts: one sent before Serve starts ends it at
// its first wait.
void RadioSim::Stop() {
  if (stopPipe_[1] >= 0) {
    const char c = 's';
    (void)!::write(stopPipe_[1], &c, 1);
  }
}

void RadioSim::Vanish() {
  pty_.Close();
  if (!linkPath_.empty()) {
    // Only our own link goes; another simulator may have replaced it.
    char target[256];
    const ssize_t n = ::readlink(linkPath_.c_str(), target, sizeof target - 1);
    // readlink adds no terminating zero, so the string is built from the returned length.
    if (n > 0 && std::string(target, static_cast<std::size_t>(n)) == pty_.SlavePath()) {
      ::unlink(linkPath_.c_str());
    }
    linkPath_.clear();
  }
}

// With pacing, bytes line up behind each other: three queued at once fall due about 1.04, 2.08 and
// 3.12 ms later. After a quiet spell lastDue_ is in the past and counting restarts from `now`. A
// vanish goes through the same queue, so bytes queued earlier leave first.
void RadioSim::Queue(std::uint8_t b, Clock::time_point now, bool vanish) {
  Clock::time_point due = now;
  if (options_.pace) {
    due = (lastDue_ > now ? lastDue_ : now) + kByteTime;
    lastDue_ = due;
  }
  out_.push_back(Out{due, b, vanish});
}

BlockFault::Kind RadioSim::FaultAt(bool write, int index) {
  const BlockFault& f = options_.fault;
  if (faultUsed_ || f.kind == BlockFault::Kind::kNone || f.write != write || f.position != index) {
    return BlockFault::Kind::kNone;
  }
  // Never reset: asking about the matching position uses the fault up, so each position should be
  // asked about once, when its byte is handled.
  faultUsed_ = true;
  return f.kind;
}

void RadioSim::QueueReadBlock(Clock::time_point now) {
  const RadioImage image = Image();
  for (int i = 0; i < options_.junkBytes; ++i) Queue(kJunk[i % sizeof kJunk], now);
  std::vector<std::uint8_t> block{kBlockStart, options_.header2, options_.header3};
  block.insert(block.end(), image.bytes.begin(), image.bytes.end());
  std::uint8_t sum = 0;
  for (const std::uint8_t b : block) sum = static_cast<std::uint8_t>(sum + b);
  block.push_back(options_.badSum ? static_cast<std::uint8_t>(sum + 1) : sum);
  readBlocks_.fetch_add(1);
  // Counting starts once a write has set this to 0. With readsAfterWrite 1 the next read ends the
  // turn, though its block still comes from the current radio.
  if (readsSinceWrite_ >= 0 && ++readsSinceWrite_ >= options_.fleet.readsAfterWrite)
    FleetTurnEnds();
  if (CurrentFleetFault() == FleetFault::kOtherHardware) FleetTurnEnds();
  for (std::size_t i = 0; i < block.size(); ++i) {
    // Three header bytes come first, so image byte 0 is block byte 3. With vanishAfter 10, 13
    // bytes leave before the device goes.
    const int imageIndex = static_cast<int>(i) - 3;
    if (imageIndex >= 0 && imageIndex == options_.vanishAfter) {
      Queue(0, now, true);
      return;
    }
    if (imageIndex >= 0 && imageIndex == options_.silenceAfter && !silenceUsed_) {
      silenceUsed_ = true;
      return;
    }
    switch (FaultAt(false, static_cast<int>(i))) {
      case BlockFault::Kind::kSilence:
        return;
      case BlockFault::Kind::kVanish:
        Queue(0, now, true);
        return;
      case BlockFault::Kind::kRefuse:
        Queue(kNak, now);
        return;
      case BlockFault::Kind::kJunk:
        Queue(kJunk[2], now);
        break;
      case BlockFault::Kind::kWrongByte:
        // The sum was computed before this, so changing a byte now makes the block fail the tool's
        // check.
        ++block[i];
        break;
      case BlockFault::Kind::kNone:
        break;
    }
    Queue(block[i], now);
  }
  // Reached just when the block was queued to its end; a cut block expects no answer.
  readAnswerDue_ = true;
}

void RadioSim::FinishWrite(Clock::time_point now) {
  const bool silent = writeSilent_, refused = writeRefused_, spoiled = writeSpoiled_;
  // Cleared together before the early return, so one block's fault does not leak into the next.
  writeSilent_ = writeRefused_ = writeSpoiled_ = false;
  if (silent || refused) return;
  std::uint8_t answer = kAck;
  switch (FaultAt(true, static_cast<int>(kBlockSize) + 1)) {
    case BlockFault::Kind::kSilence:
      return;
    case BlockFault::Kind::kVanish:
      Queue(0, now, true);
      return;
    case BlockFault::Kind::kRefuse:
      Queue(kNak, now);
      return;
    case BlockFault::Kind::kJunk:
      Queue(kJunk[2], now);
      break;
    case BlockFault::Kind::kWrongByte:
      answer = kAck + 1;
      break;
    case BlockFault::Kind::kNone:
      break;
  }
  std::uint8_t sum = 0;
  for (std::size_t i = 0; i + 1 < kBlockSize; ++i) {
    sum = static_cast<std::uint8_t>(sum + writeBlock_[i]);
  }
  const FleetFault fleetFault = CurrentFleetFault();
  if (sum != writeBlock_.back() || options_.refuseWrite || spoiled ||
      fleetFault == FleetFault::kRefuseWrite) {
    Queue(kNak, now);
    FleetTurnEnds();
    return;
  }
  // Comes after the sum check, so a bad block does not use up a silent write. The block is neither
  // stored nor counted.
  if (silentWritesLeft_ > 0) {
    --silentWritesLeft_;
    return;
  }
  RadioImage written;
  for (std::size_t i = 0; i < kImageSize; ++i) written[i] = writeBlock_[3 + i];
  // The counter still excludes this write: with storeWrongWrites 1 the first sees 0 < 1 and is
  // spoiled, the second sees 1 < 1 and is kept as sent.
  const bool faultLeft =
      options_.storeWrongWrites <= 0 || acceptedWrites_.load() < options_.storeWrongWrites;
  const int wrong = fleetFault == FleetFault::kStoreWrong ? 30 : faultLeft ? options_.storeWrong : -1;
  // An offset beyond the image is ignored, so the write is stored unchanged.
  if (wrong >= 0 && wrong < static_cast<int>(kImageSize)) {
    auto& kept = written[static_cast<std::size_t>(wrong)];
    kept = static_cast<std::uint8_t>(kept + 1);
  }
  readsSinceWrite_ = 0;
  if (options_.fleet.readsAfterWrite <= 0) FleetTurnEnds();
  {
    std::lock_guard lock(mutex_);
    image_ = written;
  }
  acceptedWrites_.fetch_add(1);
  // Called outside the lock, so the handler may call Image() without deadlock, and before the
  // answer is queued, so the tool sees the acknowledgement after the handler is done.
  if (onWrite) onWrite(written);
  Queue(answer, now);
}

void RadioSim::Receive(std::uint8_t b, Clock::time_point now) {
  // Faults on the tool's bytes: the answer to a read block, or a byte of a
  // write block (the request included).
  BlockFault::Kind fault = BlockFault::Kind::kNone;
  // The request byte counts as part of the write, although state_ changes further down.
  const bool inWrite = state_ == State::kWriting || b == kWriteRequest;
  if (readAnswerDue_) {
    readAnswerDue_ = false;
    fault = FaultAt(false, static_cast<int>(kBlockSize));
  } else if (inWrite) {
    const int index = state_ == State::kWriting ? 1 + static_cast<int>(writeBlock_.size()) : 0;
    fault = FaultAt(true, index);
  }
  switch (fault) {
    case BlockFault::Kind::kVanish:
      Queue(0, now, true);
      return;
    case BlockFault::Kind::kSilence:
      if (inWrite) writeSilent_ = true;
      break;
    case BlockFault::Kind::kJunk:
      Queue(kJunk[2], now);
      break;
    case BlockFault::Kind::kWrongByte:
      if (inWrite) writeSpoiled_ = true;
      break;
    case BlockFault::Kind::kRefuse:
    case BlockFault::Kind::kNone:
      break;
  }
  const bool silent = fault == BlockFault::Kind::kSilence || (inWrite && writeSilent_);
  if (!silent) Queue(b, now);  // the cable's echo
  // The echo goes first, then the refusal. The rest of the block is still collected and echoed, so
  // its bytes are not taken for new requests; FinishWrite then stays quiet.
  if (fault == BlockFault::Kind::kRefuse && inWrite) {
    Queue(kNak, now);
    writeRefused_ = true;
  }
  // Offered just when idle, so image bytes inside a write block cannot be mistaken for alignment
  // commands.
  if (state_ == State::kIdle && TakeAlignmentByte(b, now)) return;
  switch (state_) {
    case State::kWriting:
      writeBlock_.push_back(b);
      if (writeBlock_.size() == kBlockSize) {
        state_ = State::kIdle;
        FinishWrite(now);
      }
      return;
    case State::kPollAnswered:
      // The second read request of the polled exchange. It skips FleetReadRequest because the
      // first one already chose the radio.
      if (b == kReadRequest) {
        state_ = State::kIdle;
        QueueReadBlock(now);
        return;
      }
      state_ = State::kPolled;
      break;
    case State::kPolled:
      if (b == kPollAnswer) {
        state_ = State::kPollAnswered;
        return;
      }
      break;
    case State::kIdle:
      break;
  }
  if (b == kWriteRequest) {
    // Drops a poll still waiting, which would otherwise land in the middle of the block.
    pollAt_.reset();
    writeBlock_.clear();
    state_ = State::kWriting;
  } else if (b == kReadRequest) {
    if (!FleetReadRequest()) return;  // no radio left on the cable
    if (options_.answer == RadioSimOptions::Answer::kDirect) {
      QueueReadBlock(now);
    } else {
      pollAt_ = now + std::chrono::milliseconds(options_.pollDelayMs);
      state_ = State::kPolled;
    }
  }
}

bool RadioSim::Serve() {
  const int master = pty_.Master();
  if (master < 0) return false;
  std::vector<std::uint8_t> batch;
  for (;;) {
    auto now = Clock::now();
    if (pollAt_ && now >= *pollAt_) {
      pollAt_.reset();
      Queue(kPoll, now);
    }
    AlignmentTick(now);

    // Everything due goes out; unpaced bytes leave in one write.
    bool blocked = false;
    // A batch stops before a vanish marker; the next pass finds the marker at the front and closes
    // the device.
    while (!out_.empty() && out_.front().due <= now) {
      if (out_.front().vanish) {
        Vanish();
        return true;
      }
      batch.clear();
      while (!out_.empty() && out_.front().due <= now && !out_.front().vanish) {
        batch.push_back(out_.front().byte);
        out_.pop_front();
      }
      const ssize_t n = ::write(master, batch.data(), batch.size());
      const std::size_t written = n > 0 ? static_cast<std::size_t>(n) : 0;
      // Pushed back last byte first to keep the order: if 2 of 5 were written, bytes 4, 3 and 2 go
      // back and byte 2 is at the front again.
      for (std::size_t i = batch.size(); i > written; --i) {
        out_.push_front(Out{now, batch[i - 1], false});
      }
      if (n < 0 && errno != EAGAIN && errno != EINTR) return false;
      if (written < batch.size()) {
        blocked = true;
        break;
      }
    }

    // Sleep until input, a stop, the next due byte or the poll.
    std::optional<Clock::time_point> wake;
    // When blocked, the front byte is already due and would give a zero timeout and a busy loop;
    // POLLOUT does the waking instead.
    if (!out_.empty() && !blocked) wake = out_.front().due;
    if (pollAt_ && (!wake || *pollAt_ < *wake)) wake = pollAt_;
    if (alignPollAt_ && (!wake || *alignPollAt_ < *wake)) wake = alignPollAt_;
    timespec ts{};
    timespec* timeout = nullptr;
    if (wake) {
      const auto left = *wake - Clock::now();
      // Clamped at zero because ppoll refuses a negative timeout.
      const long long ns =
          left.count() > 0 ? std::chrono::duration_cast<std::chrono::nanoseconds>(left).count() : 0;
      ts.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
      ts.tv_nsec = static_cast<long>(ns % 1'000'000'000);
      timeout = &ts;
    }
    pollfd fds[2] = {{master, static_cast<short>(POLLIN | (blocked ? POLLOUT : 0)), 0},
                     {stopPipe_[0], POLLIN, 0}};
    const int r = ::ppoll(fds, 2, timeout, nullptr);
    if (r < 0) {
      // A signal handler may have just written to the stop pipe; the next ppoll sees that.
      if (errno == EINTR) continue;
      return false;
    }
    if (fds[1].revents & POLLIN) return true;
    if (fds[0].revents & POLLIN) {
      std::uint8_t buf[512];
      const ssize_t n = ::read(master, buf, sizeof buf);
      if (n < 0 && errno != EAGAIN && errno != EINTR) return false;
      // Taken again after the sleep, or paced echoes would be timed from before the bytes arrived.
      now = Clock::now();
      for (ssize_t i = 0; i < n; ++i) Receive(buf[i], now);
    }
  }
}

}  // namespace rp58
