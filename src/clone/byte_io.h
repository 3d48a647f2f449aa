// The byte helpers every radio protocol talks through, and opening the port.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "clone/byte_link.h"

namespace rp58 {

class Prompter;
class ComDeviceMap;
class SerialPort;
struct PortSettings;

// Writes `b` and reads its echo (the cable returns every byte sent); the
// echo's value is not compared. kOk; kLineError when the byte could not be
// written or no echo came within the read timeout; kGone.
ByteResult SendByte(ByteLink& link, std::uint8_t b);

// Like SendByte, but gives the echo (`b` when none came) and the link's own
// result for it: kOk, kLineError, kTimeout or kGone. For callers that must
// tell a wrong echo (a stray byte from the radio) from a missing one.
ByteResult SendByteEcho(ByteLink& link, std::uint8_t b, std::uint8_t& echo);

// kOk with `b` set; kLineError for a line error; kTimeout when nothing came
// within 505 ms; kGone.
ByteResult ReceiveByte(ByteLink& link, std::uint8_t& b);

// Like ReceiveByte, but silence is kOk with `b` unchanged.
ByteResult PollByte(ByteLink& link, std::uint8_t& b);

// True at once when `port` is open; otherwise opens the device that COM
// `comPort` maps to (a number outside 1..4 means COM1). `namedByPath`: the
// user gave that device's path rather than a COM port.
bool EnsurePortOpen(SerialPort& port, int comPort, const ComDeviceMap& devices,
                    bool namedByPath = false);

// Message 81 with the COM number (1 for a number outside 1..4); message 4007
// with `devicePath` when the user named the device by its path.
void ReportPortNotConnected(Prompter& prompter, int comPort, const std::string& devicePath = {});

// The port as the user chose it: "COM2 (/dev/ttyUSB0)", or the path alone
// when it was given as a path.
std::string ChosenPortName(const PortSettings& settings);

// Why the last Open failed: message 4001..4006, each message 80 followed by
// a line naming the port (PortOpenFailureArg), the reason and what to do.
int PortOpenFailureId(const SerialPort& port);
std::string PortOpenFailureArg(const SerialPort& port);
// `message` without its first line (the reason line alone).
std::string ReasonLine(std::string_view message);
// The reason line of PortOpenFailureId, for one-line displays.
std::string PortOpenFailureLine(const SerialPort& port);
// Shows PortOpenFailureId with PortOpenFailureArg.
void ReportPortOpenFailure(Prompter& prompter, const SerialPort& port);

}  // namespace rp58
