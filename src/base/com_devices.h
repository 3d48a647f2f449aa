// COM1..COM4 keep their meaning in the INI file and the messages; each maps
// to a device path, by default /dev/ttyS0../dev/ttyS3 (on Windows the port
// itself), overridden per port in the INI file's section "Devices" (keys
// "COM1".."COM4").
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace rp58 {

class IniFile;

// 1..4 stay; every other number means COM1.
int ClampComPort(int port);
// "COM1".."COM4" (any case) -> 1..4; anything else -> nullopt.
std::optional<int> ParseComName(std::string_view name);

// The device of COM `port` (1..4) when the INI file names none: the port
// itself on Windows ("COM1"), /dev/ttyS0../dev/ttyS3 elsewhere.
std::string DefaultComDevice(int port);

class ComDeviceMap {
 public:
  ComDeviceMap();  // the defaults
  static ComDeviceMap FromIni(const IniFile& ini);

  // Device of COM `port` (clamped as ClampComPort).
  const std::string& Device(int port) const;
  void SetDevice(int port, std::string device);

 private:
  std::array<std::string, 4> devices_;
};

// `name` as a device path: a COM name resolves through `map`, anything else
// is taken as a path. Sets `port` to the COM number (1 for a plain path).
std::string ResolveDevice(std::string_view name, const ComDeviceMap& map, int& port);

}  // namespace rp58
