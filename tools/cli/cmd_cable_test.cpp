/*
 * Runs the cable test on the chosen port, prints its result and exits Ok just for a working cable.
 */
#include "cli_transfer.h"
#include "clone/cable_test.h"
#include "commands.h"

namespace rp58::cli {

Exit RunCableTest(const Arguments& args, Context& context) {
  std::string device;
  int comPort = 1;
  if (!ResolveDeviceOption(*FindCommand("cable-test"), args, context, device, comPort)) {
    return Exit::Usage;
  }
  SerialPort port;
  if (!OpenPort(port, device, comPort, context)) return Exit::Failure;
  // The qualifier picks the test in the outer namespace, not this function of the same name.
  const CableTestResult result = rp58::RunCableTest(port);
  context.out << CableTestLine(result, device) << "\n";
  return result.verdict == CableVerdict::kWorks ? Exit::Ok : Exit::Failure;
}

}  // namespace rp58::cli
