#include "engine/backend/Mixer.h"

#include <cstdlib>

#include "tests/support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Sound : public EngineTest {
 protected:
  // Everything that the game might ask for, before and after shutting down.
  void exercise(const char* driver, const std::string& music, const std::string& effect) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    const auto audio = engine::backend::openMixer(options.assets);
    for (int round = 0; round < 3; ++round) {
      audio->preloadEffect(effect);
      audio->playMusic(music);
      audio->setMusicVolume(0.5);
      audio->pauseMusic();
      audio->resumeMusic();
      audio->playEffect(effect);
      audio->setEffectsVolume(1);
      audio->unloadEffect(effect);
      audio->playEffect(effect);
      audio->stopMusic();
      if (round > 0) audio->shutDown();
    }
  }
};

TEST_F(Sound, PlaysQuietlyOnADeviceAndIsHarmlessAfterShuttingDown) {
  exercise("dummy", "Sound/bgm1.ogg", "Sound/coins.ogg");
  EXPECT_THAT(takeProblems(), ElementsAre());
}

TEST_F(Sound, AMissingFileOrDeviceCostsOneLine) {
  exercise("dummy", "Sound/no-music.ogg", "Sound/no-effect.ogg");
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("no-effect.ogg"), HasSubstr("no-music.ogg")));
  exercise("no-such-driver", "Sound/bgm1.ogg", "Sound/coins.ogg");
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("no sound device")));
}

}  // namespace
