// The fixture under most tests: an engine in a harness, with its log and a folder of its own.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/harness/Harness.h"
#include "tests/support/TempFolder.h"

namespace engine {
void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
}  // namespace engine

MATCHER_P2(IsAt, x, y, "") { return std::abs(arg.x - x) < 1e-3 && std::abs(arg.y - y) < 1e-3; }

// Collects the log while it lives.
class LogCapture {
 public:
  LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture();

  std::vector<std::string> problems;
  std::vector<std::string> debugLines;
};

// A problem in the log, such as a missing picture, fails the test unless the test takes it out.
class EngineTest : public testing::Test {
 protected:
  void TearDown() override;

  void startEngine() { harness.emplace(options); }
  // In order, as the player would.
  void stopEngine();
  // An empty scene, running.
  engine::Scene& runEmptyScene();

  void wait(double seconds) { harness->wait(seconds); }
  void frames(int count) { wait(count * Harness::kFrame); }
  std::vector<std::string> takeProblems() { return std::exchange(log.problems, {}); }

  LogCapture log;
  TempFolder folder;
  Harness::Options options{
      .save = folder / "save.db", .assets = LUSTRANCE_BUILD "/assets", .clock = 1000};
  std::optional<Harness> harness;
};
