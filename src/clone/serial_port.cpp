/*
 * Runs a termios serial port in raw, non-blocking mode and hands out its bytes one at a time along
 * with line errors. Stage only records settings; Open copies them, takes the device exclusively,
 * configures it and sets the starting point for error detection. Incoming bytes go from read
 * through the PARMRK decoder into `pending_`, from which ReadByte serves them. Line errors arrive
 * by two routes, the driver's counters and marks in the data, and `marksToSkip_` keeps one error
 * from being reported twice. When the device disappears MarkGone closes the descriptor, so a
 * negative `fd_` is what tells callers it is gone.
 */
#include "clone/serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#ifdef __linux__
#include <linux/serial.h>
#endif

namespace rp58 {

namespace {

// Sorts errno values into the causes a user can act on; anything not listed becomes kOther, with
// the number itself kept in LastErrno.
PortError ErrorFromErrno(int err) {
  switch (err) {
    case EACCES:
    case EPERM:
      return PortError::kNoPermission;
    case EBUSY:
      return PortError::kBusy;
    case ENOENT:
    case ENODEV:
    case ENXIO:
      return PortError::kNoDevice;
    case ENOTTY:
      return PortError::kNotSerial;
    default:
      return PortError::kOther;
  }
}

// Any rate that is not listed gives B9600.
speed_t SpeedFor(std::uint32_t baud) {
  switch (baud) {
    case 1200:
      return B1200;
    case 2400:
      return B2400;
    case 4800:
      return B4800;
    case 19200:
      return B19200;
    default:
      return B9600;
  }
}

// Errors that mean the device is no longer there.
bool IsGoneErrno(int err) { return err == EIO || err == ENXIO || err == ENODEV || err == EBADF; }

}  // namespace

SerialPort::~SerialPort() { Close(); }

// Records the cause before closing. `err` is passed by value, so the calls in Close cannot
// overwrite the errno, and Close leaves both error fields alone for the caller to read.
bool SerialPort::OpenFailed(PortError error, int err) {
  lastError_ = error;
  lastErrno_ = err;
  Close();
  return false;
}

bool SerialPort::Open() {
  Close();
  // From here on Settings() describes this attempt, even if it fails; a later Stage does not
  // affect the open port.
  settings_ = staged_;
  configured_ = false;
  lastError_ = PortError::kNone;
  lastErrno_ = 0;

  // O_NONBLOCK keeps open from waiting for a carrier signal and makes later reads and writes
  // return at once, so poll can do the waiting. O_NOCTTY stops the port from becoming the
  // controlling terminal of the process.
  fd_ = ::open(settings_.device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) return OpenFailed(ErrorFromErrno(errno), errno);
  if (!::isatty(fd_)) return OpenFailed(PortError::kNotSerial, ENOTTY);
  // From now on other opens of the device fail with EBUSY, except for privileged processes. Close
  // has to undo this.
  if (::ioctl(fd_, TIOCEXCL) != 0) return OpenFailed(ErrorFromErrno(errno), errno);

  // Configure has already closed the port and stored the cause through OpenFailed.
  if (!Configure()) return false;

  // Modem lines and low latency: a pseudo-terminal and some drivers have
  // neither (ENOTTY, EINVAL); the link works without them.
  int lines = TIOCM_DTR | TIOCM_RTS;
  (void)::ioctl(fd_, TIOCMBIS, &lines);
#ifdef TIOCGSERIAL
  serial_struct serial{};
  if (::ioctl(fd_, TIOCGSERIAL, &serial) == 0 && !(serial.flags & ASYNC_LOW_LATENCY)) {
    serial.flags |= ASYNC_LOW_LATENCY;
    (void)::ioctl(fd_, TIOCSSERIAL, &serial);
  }
#endif
  ::tcflush(fd_, TCIFLUSH);
  decoder_.Reset();
  pending_.clear();
  marksToSkip_ = 0;
  // Takes the current counts as the baseline, so errors from before this open are not reported.
  haveCounters_ = ReadCounters(counters_);  // a driver without them is not asked again
  return true;
}

bool SerialPort::Configure() {
  configured_ = false;
  if (fd_ < 0) return false;
  termios tio{};
  if (::tcgetattr(fd_, &tio) != 0) return OpenFailed(ErrorFromErrno(errno), errno);
  ::cfmakeraw(&tio);
  // CSIZE is a field of several bits and must be cleared before CS8 is set.
  tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
  tio.c_cflag |= CS8 | CREAD | CLOCAL;
  tio.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | IGNPAR | ISTRIP | IXON | IXOFF | IXANY);
  // The driver then marks a byte with a framing or parity error as FF 00 followed by the byte, and
  // sends a genuine FF as FF FF; the decoder undoes this. IGNPAR has to stay off, or bad bytes
  // would be dropped without a mark.
  tio.c_iflag |= INPCK | PARMRK;
  // With both at 0 a read returns whatever is there without waiting; the timeouts are kept by
  // poll.
  tio.c_cc[VMIN] = 0;
  tio.c_cc[VTIME] = 0;
  const speed_t speed = SpeedFor(settings_.baudRate);
  ::cfsetispeed(&tio, speed);
  ::cfsetospeed(&tio, speed);
  if (::tcsetattr(fd_, TCSANOW, &tio) != 0) return OpenFailed(PortError::kSettingsRefused, errno);

  // tcsetattr succeeds if any one change was taken; check them all.
  termios back{};
  if (::tcgetattr(fd_, &back) != 0) return OpenFailed(PortError::kSettingsRefused, errno);
  // Only the bits set or cleared above are compared, so other flags a driver changes by itself do
  // not fail the check.
  const tcflag_t cmask = CSIZE | PARENB | CSTOPB | CRTSCTS | CREAD | CLOCAL;
  const tcflag_t imask = IGNBRK | BRKINT | IGNPAR | ISTRIP | IXON | IXOFF | IXANY | INPCK | PARMRK;
  const bool same = (back.c_cflag & cmask) == (tio.c_cflag & cmask) &&
                    (back.c_iflag & imask) == (tio.c_iflag & imask) &&
                    ::cfgetispeed(&back) == speed && ::cfgetospeed(&back) == speed &&
                    back.c_cc[VMIN] == 0 && back.c_cc[VTIME] == 0;
  // No system call failed here, so there is no errno to pass on.
  if (!same) return OpenFailed(PortError::kSettingsRefused, 0);
  configured_ = true;
  return true;
}

void SerialPort::Close() {
  if (fd_ >= 0) {
    int dtr = TIOCM_DTR;
    (void)::ioctl(fd_, TIOCMBIC, &dtr);
    ::tcflush(fd_, TCIOFLUSH);
    // The exclusive flag belongs to the device, not to our descriptor: drop
    // it, or the port stays locked while anyone else still holds it open.
    (void)::ioctl(fd_, TIOCNXCL);
    ::close(fd_);
    // Makes a second Close, such as the one from the destructor, skip the device calls.
    fd_ = -1;
  }
  configured_ = false;
  pending_.clear();
  decoder_.Reset();
}

// Unlike Close it sends no ioctl or flush to the lost device. It does not set LastError, which
// describes Open alone.
void SerialPort::MarkGone() {
  // The descriptor is useless now; closing it lets a re-plugged adapter be
  // opened again by the next EnsurePortOpen.
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  configured_ = false;
  pending_.clear();
  decoder_.Reset();
}

// The order matters: CountersMoved treats the first three entries as errors that leave a mark in
// the data and the last two as errors that do not.
bool SerialPort::ReadCounters(std::uint32_t out[5]) const {
#ifdef TIOCGICOUNT
  serial_icounter_struct ic{};
  if (fd_ < 0 || ::ioctl(fd_, TIOCGICOUNT, &ic) != 0) return false;
  out[0] = static_cast<std::uint32_t>(ic.frame);
  out[1] = static_cast<std::uint32_t>(ic.parity);
  out[2] = static_cast<std::uint32_t>(ic.brk);
  out[3] = static_cast<std::uint32_t>(ic.overrun);
  out[4] = static_cast<std::uint32_t>(ic.buf_overrun);
  return true;
#else
  (void)out;
  return false;
#endif
}

// Several errors since the last look give one true. If frame goes from 3 to 5 and overrun from 0
// to 1, two marks are to be skipped, because the overrun leaves none. The unsigned differences
// stay right when a counter wraps.
bool SerialPort::CountersMoved() {
  std::uint32_t now[5];
  if (!haveCounters_ || !ReadCounters(now)) return false;
  bool moved = false;
  for (int i = 0; i < 5; ++i) moved = moved || now[i] != counters_[i];
  // Framing, parity and break errors also leave a mark in the data; it must
  // not be reported a second time.
  if (moved)
    marksToSkip_ += (now[0] - counters_[0]) + (now[1] - counters_[1]) + (now[2] - counters_[2]);
  for (int i = 0; i < 5; ++i) counters_[i] = now[i];
  return moved;
}

// Repeats partial writes until all bytes are accepted or the deadline passes. After false some
// bytes may already have gone out. True means the driver took them, not that they have left the
// wire.
bool SerialPort::WriteBytes(const std::uint8_t* data, std::size_t count) {
  if (fd_ < 0 || count > kMaxWrite) return false;
  using Clock = std::chrono::steady_clock;
  // One byte gets 5000 + 100 = 5100 ms; the largest write, 4096 bytes, gets 414600 ms. The
  // deadline covers the whole call and is not restarted by progress.
  const auto deadline =
      Clock::now() + std::chrono::milliseconds(5000 + 100 * static_cast<int>(count));
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::write(fd_, data + done, count - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // EAGAIN means the output queue is full; it falls through to poll, which waits for room within
    // the time left.
    if (n < 0 && errno != EAGAIN) {
      if (IsGoneErrno(errno)) MarkGone();
      return false;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd p{fd_, POLLOUT, 0};
    const int r = ::poll(&p, 1, static_cast<int>(left));
    if (r < 0 && errno != EINTR) return false;
    if (r > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) {
      MarkGone();
      return false;
    }
  }
  return true;
}

ByteResult SerialPort::Write(std::uint8_t b) {
  if (fd_ < 0) return ByteResult::kGone;
  if (WriteBytes(&b, 1)) return ByteResult::kOk;
  // WriteBytes gives just false; a descriptor closed by MarkGone tells a lost device from a
  // timeout or another failure.
  return fd_ < 0 ? ByteResult::kGone : ByteResult::kLineError;
}

// Looks at the counters first, then at bytes already decoded, and only then waits for the device.
// `b` is set only when the result is kOk.
ByteResult SerialPort::ReadByte(std::uint8_t& b) {
  if (fd_ < 0) return ByteResult::kGone;
  if (CountersMoved()) return ByteResult::kLineError;

  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(kReadTimeoutMs);
  for (;;) {
    while (!pending_.empty()) {
      const LineEvent e = pending_.front();
      pending_.pop_front();
      if (!e.lineError) {
        b = e.data;
        return ByteResult::kOk;
      }
      // This mark belongs to an error the counters have already reported, so it is dropped and the
      // next event is tried.
      if (marksToSkip_ > 0) {
        --marksToSkip_;  // already reported through the counters
        continue;
      }
      return ByteResult::kLineError;
    }

    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd p{fd_, POLLIN, 0};
    // With no time left poll still looks once without waiting, so a byte that has already arrived
    // is returned instead of a timeout.
    const int r = ::poll(&p, 1, left > 0 ? static_cast<int>(left) : 0);
    if (r < 0) {
      if (errno == EINTR) continue;
      MarkGone();
      return ByteResult::kGone;
    }
    if (r == 0) return ByteResult::kTimeout;
    // Tested before the hang-up flags, so that bytes still queued when the device hangs up are
    // read first.
    if (p.revents & POLLIN) {
      std::uint8_t raw[256];
      const ssize_t n = ::read(fd_, raw, sizeof raw);
      if (n > 0) {
        decoder_.Decode(raw, static_cast<std::size_t>(n), pending_);
        // The error is reported ahead of the bytes just decoded. They stay in `pending_` for the
        // next calls, where the matching marks are skipped.
        if (CountersMoved()) return ByteResult::kLineError;
        // Back to the queue; if the chunk ended inside a mark and gave no event yet, the loop
        // polls again within the same deadline.
        continue;
      }
      if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
      // A read of 0 after POLLIN, or EIO: the device has gone.
      MarkGone();
      return ByteResult::kGone;
    }
    if (p.revents & (POLLHUP | POLLERR | POLLNVAL)) {
      MarkGone();
      return ByteResult::kGone;
    }
  }
}

// Clears all three places where input can wait: the driver's queue, the decoded events and a
// half-read mark in the decoder, which would otherwise swallow the first new bytes.
void SerialPort::PurgeRx() {
  if (fd_ >= 0) ::tcflush(fd_, TCIFLUSH);
  pending_.clear();
  decoder_.Reset();
}

}  // namespace rp58
