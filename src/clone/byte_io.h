// The byte helpers every radio protocol talks through, and opening the port.
#pragma once

#include <cstdint>
#include <string>

#include "clone/byte_link.h"

namespace rp58 {

class Prompter;
class ComDeviceMap;
class SerialPort;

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
// `comPort` maps to (a number outside 1..4 means COM1).
bool EnsurePortOpen(SerialPort& port, int comPort, const ComDeviceMap& devices);

// Message 81 with the COM number (1 for a number outside 1..4).
void ReportPortNotConnected(Prompter& prompter, int comPort);

// The line naming the device, why the last Open failed and what to do.
std::string PortOpenFailureLine(const SerialPort& port);
// Message 80 followed by PortOpenFailureLine.
void ReportPortOpenFailure(Prompter& prompter, const SerialPort& port);

}  // namespace rp58
