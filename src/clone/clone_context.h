// What one clone transfer talks through.
#pragma once

namespace rp58 {

class ByteLink;
class Prompter;
class TransferSink;

struct CloneContext {
  ByteLink& link;
  TransferSink& sink;
  Prompter& prompter;
  int comPort = 1;  // named by message 81
};

}  // namespace rp58
