/*
 * Passes lines to one replaceable sink, under a mutex that keeps lines from different threads
 * apart.
 */
#include "engine/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace engine::log {
namespace {

std::mutex sinkMutex;
Sink currentSink;

}  // namespace

Sink terminal(std::string_view program, const char* debugVariable) {
  // Read once, when the sink is made; even an empty value counts as set.
  const bool withDebugLines = std::getenv(debugVariable) != nullptr;
  return [name = std::string(program), withDebugLines](Level level, std::string_view line) {
    if (level == Level::Debug && !withDebugLines) return;
    // Not fmt::print, which throws once the terminal is gone.
    std::fputs(fmt::format("{}: {}\n", name, line).c_str(), stderr);
  };
}

void setSink(Sink sink) {
  const std::scoped_lock lock(sinkMutex);
  currentSink = std::move(sink);
}

void write(Level level, std::string_view line) {
  const std::scoped_lock lock(sinkMutex);
  // The sink runs with the lock held, so it must not log or call setSink itself.
  if (currentSink) currentSink(level, line);
}

}  // namespace engine::log
