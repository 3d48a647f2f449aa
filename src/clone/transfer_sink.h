// What a clone transfer tells its progress display, and how it learns of a
// cancel request. Called from the transfer's thread; an implementation for a
// window forwards each call to the window's thread without waiting for it.
#pragma once

namespace rp58 {

class TransferSink {
 public:
  virtual ~TransferSink() = default;

  // Window title: a string table id.
  virtual void SetTitle(int stringId) = 0;
  // Creates the bar with position 0 and the range 0..range.
  virtual void SetRange(int range) = 0;
  virtual void SetPosition(int position) = 0;
  // Status line: the string with "%1" replaced by `number` in decimal.
  virtual void SetStatus(int stringId, int number) = 0;
  // The transfer has ended (success or failure); the window may close.
  virtual void Done() = 0;
  // Whether the user asked to cancel since the last call; the request is
  // consumed by the call that reports it. Never waits.
  virtual bool CancelRequested() = 0;
};

}  // namespace rp58
