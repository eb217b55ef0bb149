/*
 * Queues tasks from other threads until serve() runs them in order on the thread that called
 * claim(); release() drops what is left and refuses more.
 */
#include "engine/MainThread.h"

#include <mutex>
#include <vector>

namespace engine::mainThread {
namespace {

// Each thread has its own copy, so run() can read it without the lock.
thread_local bool isMainThread = false;
std::mutex queueMutex;
std::vector<std::function<void()>> queue;
bool engineHasEnded = false;

}  // namespace

void run(std::function<void()> task) {
  if (isMainThread) {
    task();
    return;
  }
  const std::scoped_lock lock(queueMutex);
  if (!engineHasEnded) queue.push_back(std::move(task));
}

void claim() {
  const std::scoped_lock lock(queueMutex);
  isMainThread = true;
  engineHasEnded = false;
}

void serve() {
  std::vector<std::function<void()>> tasks;
  {
    const std::scoped_lock lock(queueMutex);
    // Swapped out so that tasks run unlocked and other threads can go on queueing.
    tasks.swap(queue);
  }
  for (const auto& task : tasks) task();
}

void release() {
  const std::scoped_lock lock(queueMutex);
  isMainThread = false;
  engineHasEnded = true;
  queue.clear();
}

}  // namespace engine::mainThread
