#include "tests/support/GameTest.h"

namespace {

using Repainting = GameTest;

TEST_F(Repainting, FrameByFrameEndsInTheSamePixelsAsPaintingAfresh) {
  play(Save{.money = kRich, .pay = 7}.withJobs(3, 10), 1);
  harness->afterFrame = [this, frame = 0]() mutable {
    const auto pixels = harness->shoot().pixels();
    if (++frame % 70 != 0) return;
    engine::backend::Camera fresh;
    EXPECT_TRUE(std::ranges::equal(pixels, fresh.shoot(engine::director().compose()).pixels()))
        << frame;
  };
  Backstage::start("coin-shower");
  openWindow("earth");
  tapRow(6);
  closeWindow();
  openWindow("job");
  tapRow(3);
  wait(9);
}

}  // namespace
