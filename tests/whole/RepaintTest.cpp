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

// Every new text is a new texture, and the money label is a new text at every tick. Painted every
// quarter of a minute, an hour holds four times what would fill the budget if nothing were let go.
TEST_F(Repainting, AnHourOfPlayKeepsThePicturesItHoldsWithinTheirBudget) {
  play(Save{.money = "1000000000000000000000000000000", .pay = 7e15}.withJobs(3, 10), 1);
  for (int quarter = 1; quarter <= 4 * 60; ++quarter) {
    wait(15);
    harness->shoot();
    ASSERT_LE(harness->camera().pixelsHeld(), engine::backend::Camera::pixelBudget())
        << quarter / 4 << " minutes";
  }
  EXPECT_EQ(harness->camera().framesPainted(), 4 * 60);
}

}  // namespace
