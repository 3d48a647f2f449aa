// Messages from a worker thread to the GUI thread. The worker pushes; the
// GUI thread takes everything pushed so far in one batch. A push tells the
// caller when the GUI thread has to be woken: only the first push after a
// take does, so one queued call carries a whole burst.
#pragma once

#include <deque>
#include <mutex>

namespace rp58 {

template <class Message>
class PostedQueue {
 public:
  // True when no wake-up is pending yet: the caller then wakes the GUI
  // thread, which takes the batch.
  bool Push(const Message& message) {
    std::lock_guard lock(mutex_);
    queue_.push_back(message);
    if (wakePending_) return false;
    wakePending_ = true;
    return true;
  }

  // Everything pushed since the last take, in order; the next push wakes.
  std::deque<Message> TakeAll() {
    std::deque<Message> taken;
    std::lock_guard lock(mutex_);
    taken.swap(queue_);
    wakePending_ = false;
    return taken;
  }

 private:
  std::mutex mutex_;
  std::deque<Message> queue_;  // guarded by mutex_
  bool wakePending_ = false;   // guarded by mutex_
};

}  // namespace rp58
