/*
 * Maps the four COM numbers to device paths: a map starts with the platform's defaults, and
 * FromIni replaces those the INI file names.
 */
#include "base/com_devices.h"

#include "base/ini_file.h"

namespace rp58 {

int ClampComPort(int port) { return port >= 1 && port <= 4 ? port : 1; }

std::optional<int> ParseComName(std::string_view name) {
  if (name.size() != 4) return std::nullopt;
  for (int i = 0; i < 3; ++i) {
    // Setting bit 0x20 lowers ASCII letters: 'C' (0x43) becomes 'c' (0x63).
    if ((name[i] | 0x20) != "com"[i]) return std::nullopt;
  }
  if (name[3] < '1' || name[3] > '4') return std::nullopt;
  return name[3] - '0';
}

ComDeviceMap::ComDeviceMap() {
  for (int i = 0; i < 4; ++i) devices_[i] = DefaultComDevice(i + 1);
}

ComDeviceMap ComDeviceMap::FromIni(const IniFile& ini) {
  ComDeviceMap map;
  for (int port = 1; port <= 4; ++port) {
    const auto value = ini.Value("Devices", "COM" + std::to_string(port));
    // An empty value counts as missing and keeps the default.
    if (value && !value->empty()) map.SetDevice(port, *value);
  }
  return map;
}

const std::string& ComDeviceMap::Device(int port) const {
  // Clamping before subtracting keeps the index within 0..3; port 9 reads slot 0.
  return devices_[static_cast<std::size_t>(ClampComPort(port) - 1)];
}

void ComDeviceMap::SetDevice(int port, std::string device) {
  devices_[static_cast<std::size_t>(ClampComPort(port) - 1)] = std::move(device);
}

std::string ResolveDevice(std::string_view name, const ComDeviceMap& map, int& port) {
  if (const auto com = ParseComName(name)) {
    port = *com;
    return map.Device(*com);
  }
  port = 1;
  return std::string(name);
}

}  // namespace rp58
