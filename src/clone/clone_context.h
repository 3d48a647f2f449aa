// What one clone transfer talks through.
#pragma once

#include <string>

namespace rp58 {

class ByteLink;
class WorkerPrompter;
class TransferSink;

struct CloneContext {
  ByteLink& link;
  TransferSink& sink;
  WorkerPrompter& prompter;  // the protocols may run on a transfer thread
  int comPort = 1;  // named by message 81
  // The device, when the user named it by its path instead of a COM port;
  // the message then names the path.
  std::string devicePath = {};
};

}  // namespace rp58
