// Stage 12: logging.

#include "Classes/Stages/Stages.h"

using namespace stage;

namespace {

// clang-format off
const Definition kDefinition{
    .number = 12,
    .setUp = {Step::Background, Step::Layout, Step::ContentLayer, Step::Character},
    .worker = {
        .cell = {320, 490},
        .frames = {
            {"Image/8.png", {{0, 0}, {324, 0}, {655, 0}, {0, 494}, {655, 0}, {324, 0}}},
        },
        .position = {640, 380},
    },
    .item = {
        .field = {200, 220, 850, 400},
        .itemRects = {{228, 215, 157, 60}, {387, 215, 184, 113}, {573, 215, 184, 113},
                      {759, 215, 184, 113}, {0, 330, 184, 113}},
        .frameAfterTap = {1, 2, 3, 4},
        .overlap = Overlap::FirstOnly,
        .tapAnimation = smallShake,
        .removalAnimation = pop,
        .playSound = Config::playObjEffect12,
    },
    .events = {{
        {kNpc1, "반성문이 영어로 뭐게? 글로벌ㅋㅋㅋㅋㅋ..왜 노잼?", {{
            {"ㅇㅇ", "이게 감히 사장 유머를!!! 시급 -1000 삭감", Effect::Income, -1000},
            {"당신의 유머에 OO을 탁! 치고갑니다", "그치 웃기지~ 기분좋다 자 여기 보너스~  +200000", Effect::Balance, +200'000},
        }}},
        {kNpc4, "봉봉아~ 주차의 왕이 뭐게? 파킹! ㅋㅋㅋ ..왜 정색해?", {{
            {"일루왕 너이새킹", "우리 봉봉이 완전 개그맨이네! 내가 밥 살게~ 체력 +1", Effect::JobLevel, +1},
            {"우왕 키킹", "봉봉아 웃겼다! 기분 좋으니까 용돈 줄게~ +200000", Effect::Balance, +200'000},
        }}},
    }},
};
// clang-format on

}  // namespace

// Four taps step through cells 1 to 4 and the fifth collects. `tapItems` looks the cells up with
// `at()`, so an index in `frameAfterTap` without a matching rectangle would throw. The worker's
// last two frames repeat earlier corners, leading the motion back to its start. In the second
// event both answers are gains; the job level also raises the item cap by two and can shorten the
// spawn wait.
Stage12Scene::Stage12Scene() : StageScene(kDefinition) {}
