// The serial port on Windows: the Win32 communications API with the line
// settings, queues and timeouts the radio's link needs, applied as one
// device-control block.
#include <windows.h>

#include <cerrno>

#include "base/win_text.h"
#include "clone/serial_port.h"

namespace rp58 {

namespace {

HANDLE AsHandle(std::intptr_t h) { return reinterpret_cast<HANDLE>(h); }

// The Win32 error as the errno the messages and the doctor know.
int ErrnoFromWin32(DWORD err) {
  switch (err) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
      return EBUSY;
    case ERROR_NOT_READY:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_DEV_NOT_EXIST:
      return ENODEV;
    default:
      return EIO;
  }
}

PortError ErrorFromWin32(DWORD err) {
  switch (err) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
    case ERROR_NOT_READY:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_DEV_NOT_EXIST:
      return PortError::kNoDevice;
    // A COM port opened without sharing by another program answers "access
    // denied": Windows has no per-user rights on serial ports.
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
      return PortError::kBusy;
    default:
      return PortError::kOther;
  }
}

// Errors of an open port that mean the device has gone (adapter pulled).
bool IsGone(DWORD err) {
  return err == ERROR_BAD_COMMAND || err == ERROR_DEVICE_REMOVED || err == ERROR_GEN_FAILURE ||
         err == ERROR_INVALID_HANDLE || err == ERROR_ACCESS_DENIED ||
         err == ERROR_DEVICE_NOT_CONNECTED || err == ERROR_OPERATION_ABORTED;
}

// "COM1" opens as "\\.\COM1", which also reaches COM10 and above; a name
// already in the device namespace is used as it is.
std::wstring DevicePath(const std::string& device) {
  const std::wstring wide = WideFromUtf8(device);
  if (wide.rfind(L"\\\\", 0) == 0) return wide;
  return L"\\\\.\\" + wide;
}

// The line errors ClearCommError reports, as the POSIX backend reports them
// (break, framing, overrun, parity, and the driver's input buffer overflow).
constexpr DWORD kLineErrors = CE_BREAK | CE_FRAME | CE_OVERRUN | CE_RXPARITY | CE_RXOVER;

}  // namespace

SerialPort::~SerialPort() { Close(); }

bool SerialPort::OpenFailed(PortError error, int err) {
  lastError_ = error;
  lastErrno_ = err;
  Close();
  return false;
}

bool SerialPort::Open() {
  Close();
  settings_ = staged_;
  configured_ = false;
  lastError_ = PortError::kNone;
  lastErrno_ = 0;

  // Read and write, not shared, an existing device, no overlapped I/O.
  const HANDLE h = ::CreateFileW(DevicePath(settings_.device).c_str(), GENERIC_READ | GENERIC_WRITE,
                                 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    const DWORD err = ::GetLastError();
    return OpenFailed(ErrorFromWin32(err), ErrnoFromWin32(err));
  }
  handle_ = reinterpret_cast<std::intptr_t>(h);
  // A name whose device takes no serial settings is no serial port, unless
  // the device behind it has gone (Wine opens an unplugged port's name and
  // fails here with "file not found").
  if (!::SetupComm(h, 4096, 4096)) {
    const DWORD err = ::GetLastError();
    if (ErrorFromWin32(err) == PortError::kNoDevice) return OpenFailed(PortError::kNoDevice, ENOENT);
    return OpenFailed(PortError::kNotSerial, ENOTTY);
  }
  if (::GetFileType(h) != FILE_TYPE_CHAR) return OpenFailed(PortError::kNotSerial, ENOTTY);
  COMMTIMEOUTS timeouts{};
  timeouts.ReadIntervalTimeout = 100;
  timeouts.ReadTotalTimeoutMultiplier = 5;
  timeouts.ReadTotalTimeoutConstant = 500;
  timeouts.WriteTotalTimeoutMultiplier = 100;
  timeouts.WriteTotalTimeoutConstant = 5000;
  if (!::SetCommTimeouts(h, &timeouts)) return OpenFailed(PortError::kSettingsRefused, EIO);
  return Configure();
}

bool SerialPort::Configure() {
  configured_ = false;
  if (handle_ == -1) return false;
  const HANDLE h = AsHandle(handle_);
  DCB dcb{};
  dcb.DCBlength = sizeof dcb;
  if (!::GetCommState(h, &dcb)) return OpenFailed(PortError::kNotSerial, ENOTTY);
  dcb.BaudRate = settings_.baudRate;
  dcb.ByteSize = settings_.dataBits;
  dcb.Parity = settings_.parity;
  dcb.StopBits = settings_.stopBits;
  dcb.fBinary = TRUE;
  dcb.fParity = FALSE;
  dcb.fOutxCtsFlow = FALSE;
  dcb.fOutxDsrFlow = FALSE;
  dcb.fDtrControl = DTR_CONTROL_ENABLE;
  dcb.fRtsControl = RTS_CONTROL_ENABLE;
  dcb.fOutX = FALSE;
  dcb.fInX = FALSE;
  dcb.XonChar = 0x11;
  dcb.XoffChar = 0x13;
  dcb.XonLim = 100;
  dcb.XoffLim = 100;
  // fDsrSensitivity, fTXContinueOnXoff, fErrorChar, fNull and fAbortOnError
  // stay as the device reports them.
  if (!::SetCommState(h, &dcb)) return OpenFailed(PortError::kSettingsRefused, EIO);
  configured_ = true;
  return true;
}

void SerialPort::Close() {
  if (handle_ != -1) {
    const HANDLE h = AsHandle(handle_);
    ::EscapeCommFunction(h, CLRDTR);
    ::PurgeComm(h, PURGE_RXABORT | PURGE_TXABORT | PURGE_RXCLEAR | PURGE_TXCLEAR);
    ::SetCommMask(h, 0);
    ::CloseHandle(h);
    handle_ = -1;
  }
  configured_ = false;
}

void SerialPort::MarkGone() {
  // The handle is useless now; closing it lets a re-plugged adapter be
  // opened again by the next EnsurePortOpen.
  if (handle_ != -1) {
    ::CloseHandle(AsHandle(handle_));
    handle_ = -1;
  }
  configured_ = false;
}

bool SerialPort::WriteBytes(const std::uint8_t* data, std::size_t count) {
  if (handle_ == -1 || count > kMaxWrite) return false;
  DWORD written = 0;
  if (!::WriteFile(AsHandle(handle_), data, static_cast<DWORD>(count), &written, nullptr)) {
    if (IsGone(::GetLastError())) MarkGone();
    return false;
  }
  return written >= count;
}

ByteResult SerialPort::Write(std::uint8_t b) {
  if (handle_ == -1) return ByteResult::kGone;
  if (WriteBytes(&b, 1)) return ByteResult::kOk;
  return handle_ == -1 ? ByteResult::kGone : ByteResult::kLineError;
}

ByteResult SerialPort::ReadByte(std::uint8_t& b) {
  if (handle_ == -1) return ByteResult::kGone;
  const HANDLE h = AsHandle(handle_);
  // Fetching the pending line errors also clears them: the next call reads.
  DWORD errors = 0;
  if (!::ClearCommError(h, &errors, nullptr)) {
    if (IsGone(::GetLastError())) {
      MarkGone();
      return ByteResult::kGone;
    }
  } else if (errors & kLineErrors) {
    return ByteResult::kLineError;
  }
  std::uint8_t got = 0;
  DWORD n = 0;
  if (!::ReadFile(h, &got, 1, &n, nullptr)) {
    if (IsGone(::GetLastError())) {
      MarkGone();
      return ByteResult::kGone;
    }
    return ByteResult::kTimeout;
  }
  if (n == 0) return ByteResult::kTimeout;
  b = got;
  return ByteResult::kOk;
}

void SerialPort::PurgeRx() {
  if (handle_ != -1) ::PurgeComm(AsHandle(handle_), PURGE_RXABORT | PURGE_RXCLEAR);
}

}  // namespace rp58
