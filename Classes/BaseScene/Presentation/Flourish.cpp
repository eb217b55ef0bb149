// The short show over the character when a spec level is bought.

#include "Classes/BaseScene/BaseScene.h"

using namespace engine;

void BaseScene::showSpecUPCharater() {
  const Animation cheer =
      Animation::ofPictures({"Image/up_cht1.png", "Image/up_cht2.png", "Image/up_cht3.png"}, 0.15);
  Sprite* sprite = contentLayer->add(Sprite::create(cheer.frames.front(), {640, 410}), z::windows);
  sprite->setScale(1.2);
  sprite->setOpacity(0);
  sprite->run(sequence(fadeIn(0.2), repeat(animate(cheer), 3), fadeOut(0.2),
                       call([this, sprite] { finishSpecUpCharater(sprite); })));
}
