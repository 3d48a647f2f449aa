// The cable test: the programming cable returns every byte sent, so sending
// bytes that mean nothing to the radio and checking each echo tells whether
// cable and port work. Shared by the COM-port dialog and rp58-cli.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "clone/byte_link.h"

namespace rp58 {

enum class CableVerdict : std::uint8_t {
  kWorks,      // every byte came back unchanged
  kNoEcho,     // nothing came back: cable not plugged into this port, or not connected
  kWrongEcho,  // bytes missing, changed or line errors: noise, wrong speed, another device
  kGone,       // the device went away
};

struct CableTestResult {
  CableVerdict verdict = CableVerdict::kNoEcho;
  int sent = 0;
  int echoed = 0;   // echoes equal to the byte sent
  int wrong = 0;    // echoes that differ, and line errors
  int missing = 0;  // bytes without an echo within the read timeout
};

// The pattern: none of 0x06, 0x15, 0x20, 0x21, 0x30-0x3B, 0x50, 0x60, 0x70,
// so a radio on the cable ignores it; 0x00 and 0xFF test the extremes.
std::span<const std::uint8_t> CableTestPattern();

// Sends the pattern one byte at a time and checks each echo. Gives up after
// the first two bytes when neither came back, so an unconnected port is
// reported within about a second.
CableTestResult RunCableTest(ByteLink& link);

// The string id of that line ("%1": the device).
int CableTestLineId(const CableTestResult& result);

// One line for `device` saying that cable and port work, or what is wrong.
std::string CableTestLine(const CableTestResult& result, const std::string& device);

}  // namespace rp58
