// A pseudo-terminal pair standing in for a serial device: the program under
// test opens the slave path, the virtual radio reads and writes the master.
#pragma once

#include <string>

namespace rp58 {

class PseudoTerminal {
 public:
  PseudoTerminal() = default;
  ~PseudoTerminal() { Close(); }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  // Opens the pair and sets the slave raw (no echo of its own). The slave
  // stays open here too, so the master keeps working while the program
  // under test closes and reopens the device.
  bool Open();
  // Closes both ends: to the program under test, the device has gone.
  void Close();

  int Master() const { return master_; }
  const std::string& SlavePath() const { return slavePath_; }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string slavePath_;
};

}  // namespace rp58
