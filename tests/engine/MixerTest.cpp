#include "engine/backend/Mixer.h"

#include <sndfile.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <thread>

#include "engine/backend/Handle.h"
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
    // The first two rounds play on an open mixer; the third finds it shut down and then shuts it
    // down again.
    for (int round = 0; round < 3; ++round) {
      audio->preloadEffect(effect);
      audio->playMusic(music);
      audio->setMusicVolume(0.5);
      audio->pauseMusic();
      audio->resumeMusic();
      audio->playEffect(effect);
      audio->setEffectsVolume(1);
      audio->unloadEffect(effect);
      // Asks for an effect that has just been unloaded.
      audio->playEffect(effect);
      audio->stopMusic();
      if (round > 0) audio->shutDown();
    }
  }

  // What a device hears of what is played on it: two seconds of sound, with full scale at 1.
  std::vector<double> heard(const std::function<void(engine::Audio&)>& play,
                            const std::filesystem::path& assets) {
    // Two seconds at 44100 frames, two channels of two bytes each: 352800 bytes.
    constexpr std::uintmax_t kLength = 2 * 44100 * 2 * sizeof(std::int16_t);
    const std::filesystem::path file = folder / "heard.raw";
    // A recording left by an earlier call would otherwise pass for the new one when its size is
    // checked.
    std::filesystem::remove(file);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    // Some five times faster than it would sound.
    setenv("SDL_DISKAUDIODELAY", "5", 1);
    const auto audio = engine::backend::openMixer(assets);
    play(*audio);
    std::error_code unwritten;
    // While the file does not exist, file_size returns the largest number and sets the error, so
    // the size alone would end the wait at once.
    for (int waits = 0; std::filesystem::file_size(file, unwritten) < kLength || unwritten;
         ++waits) {
      // Gives up after 1000 waits of 10 milliseconds, about ten seconds.
      if (waits == 1000) throw std::runtime_error("the device hears nothing");
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    audio->shutDown();
    // The device may have written past the two seconds before it was shut down.
    const std::string bytes = readFile(file).substr(0, kLength);
    std::vector<double> samples(bytes.size() / sizeof(std::int16_t));
    for (std::size_t i = 0; i < samples.size(); ++i) {
      std::int16_t sample = 0;
      // Copied byte by byte because the text buffer promises no alignment for 16-bit numbers.
      std::memcpy(&sample, bytes.data() + i * sizeof sample, sizeof sample);
      samples[i] = sample / 32768.0;
    }
    return samples;
  }

  std::vector<double> heard(const std::function<void(engine::Audio&)>& play) {
    return heard(play, options.assets);
  }

  static double loudest(std::span<const double> samples) {
    double peak = 0;
    for (const double sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
  }

  // The first seconds of a sound file.
  static std::vector<double> opening(const std::filesystem::path& sound, double seconds,
                                     SF_INFO& info) {
    const engine::backend::Handle<SNDFILE, sf_close> file(sf_open(sound.c_str(), SFM_READ, &info));
    const auto frames = static_cast<sf_count_t>(seconds * info.samplerate);
    // Filled with zeros, so a sound shorter than the time asked for ends in silence.
    std::vector<double> samples(static_cast<std::size_t>(frames * info.channels));
    sf_readf_double(file.get(), samples.data(), frames);
    return samples;
  }

  static double loudestIn(const std::filesystem::path& sound, double seconds) {
    SF_INFO info{};
    return loudest(opening(sound, seconds, info));
  }

  // The music's first half second, as a piece of its own.
  static void cutShort(const std::filesystem::path& music, const std::filesystem::path& to) {
    SF_INFO info{};
    // Also fills info with the rate, channels and format, which opening the new file for writing
    // needs.
    const std::vector<double> samples = opening(music, 0.5, info);
    info.frames = 0;
    const engine::backend::Handle<SNDFILE, sf_close> file(sf_open(to.c_str(), SFM_WRITE, &info));
    // Takes a count of frames, not of samples, hence the division by the channels. The file is
    // complete once the handle closes it on return.
    sf_writef_double(file.get(), samples.data(),
                     static_cast<sf_count_t>(samples.size()) / info.channels);
  }
};

TEST_F(Sound, PlaysQuietlyOnADeviceAndIsHarmlessAfterShuttingDown) {
  const std::vector<double> effect = heard([](engine::Audio& audio) {
    audio.preloadEffect("Sound/coins.ogg");
    audio.playEffect("Sound/coins.ogg");
  });
  EXPECT_NEAR(loudest(effect), loudestIn(options.assets / "Sound/coins.ogg", 2), 0.02);
  const std::vector<double> together = heard([](engine::Audio& audio) {
    // Started together, three copies add up; one after another they would be no louder than one.
    for (int times = 0; times < 3; ++times) audio.playEffect("Sound/coins.ogg");
  });
  EXPECT_GT(loudest(together), 1.5 * loudest(effect)) << "effects overlap";
  const std::vector<double> music = heard([](engine::Audio& audio) {
    audio.setMusicVolume(0.5);
    audio.playMusic("Sound/bgm1.ogg");
  });
  EXPECT_NEAR(loudest(music), loudestIn(options.assets / "Sound/bgm1.ogg", 1) / 2, 0.02);
  // A piece shorter than what is heard starts again.
  cutShort(options.assets / "Sound/bgm1.ogg", folder / "short.ogg");
  const std::vector<double> loop =
      heard([](engine::Audio& audio) { audio.playMusic("short.ogg"); }, folder / "");
  // The last quarter runs from 1.5 to 2 seconds, well after the half second piece has first ended,
  // so sound there means that it was repeated.
  EXPECT_GT(loudest(std::span(loop).last(loop.size() / 4)), 0.1);

  exercise("dummy", "Sound/bgm1.ogg", "Sound/coins.ogg");
  EXPECT_THAT(takeProblems(), ElementsAre());
}

TEST_F(Sound, AMissingFileOrDeviceCostsOneLine) {
  exercise("dummy", "Sound/no-music.ogg", "Sound/no-effect.ogg");
  // Three rounds ask for both files again and again, yet each is reported once. The effect comes
  // first because it is preloaded before the music is played.
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("no-effect.ogg"), HasSubstr("no-music.ogg")));
  exercise("no-such-driver", "Sound/bgm1.ogg", "Sound/coins.ogg");
  // Without a device the files are not complained about as well.
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("no sound device")));
}

}  // namespace
