#include "Classes/BaseScene/BaseScene.h"
#include "tests/support/GameTest.h"

namespace {

class Repainting : public GameTest {
 protected:
  // Whether the node puts anything inside its own box.
  bool paintsInItsBox(const Seen& seen) { return !inkOf(*seen.node, seen.box).empty(); }
};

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

// However long the money grows, its label shows it and the save keeps every digit.
TEST_F(Repainting, AMoneyOfAnyLengthIsPaintedAndSavedWhole) {
  for (const std::size_t digits : {20, 2'000, 20'000, 150'000, 200'000}) {
    play(Save{.money = std::string(digits, '9'), .pay = 2});
    tap(kCharacter);
    wait(21);
    ASSERT_EQ(money().size(), digits + 1);
    EXPECT_EQ(saved("totalmoney").size(), digits + 1);
    EXPECT_TRUE(paintsInItsBox(seen(BaseScene::money_unit(money())))) << digits << " digits";
  }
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
