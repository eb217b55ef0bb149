// Stage 8: truck loading.

#include "Classes/Stages/Stages.h"
#include "engine/Engine.h"

using namespace engine;
using namespace stage;

namespace {

// clang-format off
const Definition kDefinition{
    .number = 8,
    .setUp = {Step::Background, Step::ContentLayer, Step::Character, Step::Layout},
    .worker = {
        .cell = {332, 407},
        .frames = {
            {"Image/7_1.png", {{5, 5}, {338, 5}, {673, 5}, {5, 413}, {338, 413}, {673, 413}}},
        },
        .position = {320, 400},
    },
    .item = {
        .field = {200, 220, 850, 400},
        .itemRects = {{0, 561, 131, 70}},
        .frameAfterTap = {0, 0, 0, 0},
        .overlap = Overlap::CollectThrough,
        .tapAnimation = shake,
        .removalAnimation = pop,
        .playSound = Config::playObjEffect8,
    },
    .events = {{
        {kNpc1, "B구역 누가 담당할래?", {{
            {"너요", "오~패기좋네. 나도 패기 있게 너 시급 -1000삭감", Effect::Income, -1000},
            {"저요?", "좋은 자세야~ 너 시급 +1000인상", Effect::Income, +1000},
        }}},
        {kNpc2, "오빠 일이 넘힘들엉ㅠㅠ", {{
            {"못들은척 한다", "참 좋은 방법이네~! +100000", Effect::Balance, +100'000},
            {"두시간만 쉬다올까?", "귀싸대기를 맞음... -50000", Effect::Balance, -50'000},
        }}},
    }},
};
// clang-format on

}  // namespace

// Here Layout comes last in the set-up, so setUI() runs after the content layer has its worker and
// scenery. The six frames are all different: the loop of 0.9 s goes from the sixth straight to the
// first.
Stage8Scene::Stage8Scene() : StageScene(kDefinition) {}

// The worker stands between two pieces of scenery.
void Stage8Scene::setCharater() {
  const Texture* scenery = textures().load("Image/7.png");
  // This strip, the worker and the piece below share z::background, so the order of the add calls
  // decides which covers which.
  contentLayer->add(Sprite::create({scenery, {0, 820, 1015, 80}}, {790, 220}), z::background);
  StageScene::setCharater();
  scenerySprite =
      contentLayer->add(Sprite::create({scenery, {22, 2, 420, 616}}, {150, 410}), z::background);
  // Shrinks the 420 by 616 cut to 336 by about 493.
  scenerySprite->setScale(0.8);
}
