/*
 * Supplies the port's own name as default; 7 gives "COM1".
 */
#include "base/com_devices.h"

namespace rp58 {

std::string DefaultComDevice(int port) { return "COM" + std::to_string(ClampComPort(port)); }

}  // namespace rp58
