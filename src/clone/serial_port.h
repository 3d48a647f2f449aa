// The serial port to the radio: our own termios backend, because the
// protocols need framing, parity and break errors, a low-latency driver and
// use from any one thread at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "clone/byte_link.h"
#include "clone/parmrk_decoder.h"

namespace rp58 {

// Why the last Open failed.
enum class PortError : std::uint8_t {
  kNone,
  kNoPermission,     // EACCES/EPERM: the user is not in the dialout group
  kBusy,             // EBUSY: another program holds the port
  kNoDevice,         // ENOENT/ENODEV/ENXIO: nothing at that path
  kNotSerial,        // the path is not a terminal device
  kSettingsRefused,  // the driver did not take 9600 8N1 raw
  kOther,
};

// The settings staged for the next Open. The line parameters are fixed by
// the radio; they are kept here so Configure applies one record.
struct PortSettings {
  std::uint8_t portNumber = 1;  // COM1..COM4, for the messages
  std::string device;           // e.g. /dev/ttyS0
  bool namedByPath = false;     // the user gave the device itself, not a COM port
  std::uint32_t baudRate = 9600;
  std::uint8_t dataBits = 8;
  std::uint8_t parity = 0;    // none
  std::uint8_t stopBits = 0;  // one
};

class SerialPort final : public ByteLink {
 public:
  SerialPort() = default;
  ~SerialPort() override;
  SerialPort(const SerialPort&) = delete;
  SerialPort& operator=(const SerialPort&) = delete;

  void Stage(const PortSettings& settings) { staged_ = settings; }

  // Opens the staged device exclusively, configures it and asserts DTR and
  // RTS. False with LastError() set when the device cannot be opened or
  // refuses the line settings (the port is then closed).
  bool Open();
  // Applies the line settings to the open device and reads them back.
  bool Configure();
  // Drops DTR, discards both queues and closes. Safe when closed.
  void Close();
#ifdef _WIN32
  bool IsOpen() const { return handle_ != -1; }
  // The port's HANDLE, for tests that read the device's settings back.
  void* NativeHandle() const { return reinterpret_cast<void*>(handle_); }
#else
  bool IsOpen() const { return fd_ >= 0; }
#endif
  bool Configured() const { return configured_; }

  const PortSettings& Settings() const { return settings_; }
  PortError LastError() const { return lastError_; }
  int LastErrno() const { return lastErrno_; }

  // Writes up to 4096 bytes; false for larger counts (nothing written).
  bool WriteBytes(const std::uint8_t* data, std::size_t count);

  // ByteLink. A device that went away closes the port, so the next
  // EnsurePortOpen tries it again.
  ByteResult Write(std::uint8_t b) override;
  ByteResult ReadByte(std::uint8_t& b) override;
  void PurgeRx() override;

  static constexpr int kReadTimeoutMs = 505;  // 500 ms + 5 ms per byte
  static constexpr int kWriteTimeoutMs = 5100;
  static constexpr std::size_t kMaxWrite = 4096;

 private:
  bool OpenFailed(PortError error, int err);
  void MarkGone();

  PortSettings staged_;
  PortSettings settings_;
  bool configured_ = false;
  PortError lastError_ = PortError::kNone;
  int lastErrno_ = 0;

#ifdef _WIN32
  // The Win32 backend (serial_port_win.cpp): the port's HANDLE, -1
  // (INVALID_HANDLE_VALUE) when closed.
  std::intptr_t handle_ = -1;
#else
  // True when the driver's error counters moved since the last look.
  bool CountersMoved();
  bool ReadCounters(std::uint32_t out[5]) const;

  int fd_ = -1;

  ParmrkDecoder decoder_;
  std::deque<LineEvent> pending_;  // decoded but not yet returned
  // Error counters (frame, parity, break, overrun, buffer overrun) where the
  // driver has them.
  bool haveCounters_ = false;
  std::uint32_t counters_[5] = {};
  // Framing, parity and break errors already reported through the counters
  // whose in-band marks are still to come.
  std::uint32_t marksToSkip_ = 0;
#endif
};

}  // namespace rp58
