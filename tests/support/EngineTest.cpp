/*
 * Ties a test's verdict to the log and the harness's record: problems logged or files found
 * missing while the engine ran fail the test when it is stopped.
 */
#include "tests/support/EngineTest.h"

#include "engine/Log.h"

namespace engine {

void PrintTo(Vec2 point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

void PrintTo(const Rect& rect, std::ostream* out) {
  *out << fmt::format("({}, {}, {} x {})", rect.x, rect.y, rect.width, rect.height);
}

}  // namespace engine

LogCapture::LogCapture() {
  // The sink holds this object's address, so the destructor has to take it out again.
  engine::log::setSink([this](engine::log::Level level, std::string_view line) {
    (level == engine::log::Level::Problem ? problems : debugLines).emplace_back(line);
  });
}

LogCapture::~LogCapture() { engine::log::setSink(nullptr); }

void EngineTest::TearDown() {
  // Stopped before the log is judged, so that problems met while finishing count too.
  stopEngine();
  EXPECT_THAT(log.problems, testing::IsEmpty());
}

void EngineTest::stopEngine() {
  // Lets a test stop the engine itself before TearDown does.
  if (!harness) return;
  EXPECT_TRUE(harness->engine().finish());
  for (const Happening& happening : harness->record().happenings) {
    EXPECT_NE(happening.kind, Happening::Kind::Missing) << happening.name;
  }
  harness.reset();
}

engine::Scene& EngineTest::runEmptyScene() {
  if (!harness) startEngine();
  engine::director().pushScene(std::make_shared<engine::Scene>());
  engine::director().applySceneChanges();
  return *engine::director().runningScene();
}
