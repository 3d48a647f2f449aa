// The worker-to-GUI queue: one wake-up per batch, nothing lost or reordered
// between a worker pushing and the GUI thread taking.
#include "base/posted_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace rp58 {
namespace {

TEST(PostedQueue, OnlyTheFirstPushAfterATakeWakes) {
  PostedQueue<int> q;
  EXPECT_TRUE(q.Push(1));
  EXPECT_FALSE(q.Push(2));
  EXPECT_EQ(q.TakeAll(), (std::deque<int>{1, 2}));
  EXPECT_TRUE(q.TakeAll().empty());
  EXPECT_TRUE(q.Push(3));
}

TEST(PostedQueue, AWorkersMessagesArriveInOrderWithAWakeForEachBatch) {
  PostedQueue<int> q;
  constexpr int kCount = 20000;
  std::atomic<int> wakes{0};
  std::thread worker([&] {
    for (int i = 0; i < kCount; ++i)
      if (q.Push(i)) wakes.fetch_add(1);
  });
  std::vector<int> seen;
  int batches = 0;
  while (static_cast<int>(seen.size()) < kCount) {
    const std::deque<int> batch = q.TakeAll();
    if (!batch.empty()) ++batches;
    seen.insert(seen.end(), batch.begin(), batch.end());
  }
  worker.join();
  for (int i = 0; i < kCount; ++i) ASSERT_EQ(seen[i], i);
  // Every batch was announced by exactly one wake.
  EXPECT_EQ(wakes.load(), batches);
}

}  // namespace
}  // namespace rp58
