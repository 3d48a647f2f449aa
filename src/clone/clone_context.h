// What one clone transfer talks through.
#pragma once

namespace rp58 {

class ByteLink;
class ClonePrompter;
class TransferSink;

struct CloneContext {
  ByteLink& link;
  TransferSink& sink;
  ClonePrompter& prompter;
  int comPort = 1;  // named by message 81
};

}  // namespace rp58
