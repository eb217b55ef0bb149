// The way onto the engine's thread, which owns all state, from any other.
#pragma once

#include <functional>

namespace engine::mainThread {

// On the engine's thread the task runs at once. From any other it waits for the next frame, paused
// or not; with no engine, for the first frame of the next one.
void run(std::function<void()> task);

// For the engine.
void claim();
void serve();
void release();

}  // namespace engine::mainThread
