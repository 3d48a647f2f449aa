// String ids and texts of the clone link (serial port, read, write, cable
// test). Kept here until they join the program's one string table.
#pragma once

#include <string>
#include <string_view>

namespace rp58::clone_sid {

inline constexpr int kPortError = 80;        // "串口错误"
inline constexpr int kCheckConnection = 81;  // "%1": COM number
inline constexpr int kReadComplete = 83;
inline constexpr int kHardwareMismatch = 87;
inline constexpr int kWriteComplete = 89;
inline constexpr int kReadTitle = 90;
inline constexpr int kWriteTitle = 91;
inline constexpr int kPowerCycle = 94;  // status
inline constexpr int kPleaseWait = 95;  // status
inline constexpr int kCommError = 96;
inline constexpr int kImageByteError = 97;
inline constexpr int kChecksumByteError = 98;
inline constexpr int kBccError = 99;
inline constexpr int kOverwriteData = 100;  // question
inline constexpr int kDataError = 101;
inline constexpr int kRetry = 102;  // status, "%1": retry number

// Message 80 followed by the reason line ("%1").
inline constexpr int kPortErrorWithReason = 4000;
// Reason lines for a port that cannot be opened; "%1": the device path.
inline constexpr int kPortNoPermission = 4001;
inline constexpr int kPortBusy = 4002;
inline constexpr int kPortNoDevice = 4003;
inline constexpr int kPortNotSerial = 4004;
inline constexpr int kPortSettingsRefused = 4005;
inline constexpr int kPortOtherError = 4006;
// Cable test verdicts; "%1": the device path.
inline constexpr int kCableOk = 4010;
inline constexpr int kCableNoEcho = 4011;
inline constexpr int kCableWrongEcho = 4012;
inline constexpr int kCableGone = 4013;

}  // namespace rp58::clone_sid

namespace rp58 {

// The text of a clone-link id, or an empty view for an unknown id.
std::string_view CloneStringText(int id);
// CloneStringText(id) with every "%1" replaced by `arg`.
std::string FormatCloneString(int id, std::string_view arg = {});

}  // namespace rp58
