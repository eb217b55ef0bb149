// The way onto the engine's thread, which owns all state, from any other.
#pragma once

#include <functional>

namespace engine::mainThread {

// On the engine's thread the task runs at once. From any other it waits for the next frame, paused
// or not, even if that is the first. Once the engine has ended, it is dropped.
void run(std::function<void()> task);

// For the engine.
void claim();
void serve();
void release();

}  // namespace engine::mainThread
