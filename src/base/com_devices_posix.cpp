/*
 * Supplies the default device path, counted from zero: COM3 gives /dev/ttyS2.
 */
#include "base/com_devices.h"

namespace rp58 {

std::string DefaultComDevice(int port) {
  return "/dev/ttyS" + std::to_string(ClampComPort(port) - 1);
}

}  // namespace rp58
