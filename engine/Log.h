// The log: problems always reach the terminal, debug lines only when asked for.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine::log {

enum class Level { Debug, Problem };

using Sink = std::function<void(Level, std::string_view line)>;

// Writes to standard error, each line led by `program`. Debug lines are included if the
// environment variable `debugVariable` is set.
Sink terminal(std::string_view program, const char* debugVariable);

// Until a sink is set, lines are dropped. Lines may be written from any thread.
void setSink(Sink sink);
void write(Level level, std::string_view line);

template <typename... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void problem(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Problem, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::log
