// The audio player: one looping piece of music, and effects that may overlap.
#pragma once

#include <string>

namespace engine {

// Paths are relative to the assets, and volumes run from 0 to 1. No call fails: without a device,
// without the file or after `shutDown` there is only silence.
class Audio {
 public:
  virtual ~Audio() = default;

  virtual void playMusic(const std::string& path) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual void setMusicVolume(double volume) = 0;

  virtual void preloadEffect(const std::string& path) = 0;
  virtual void unloadEffect(const std::string& path) = 0;
  // Once, at its own pitch, in the centre and at full gain.
  virtual void playEffect(const std::string& path) = 0;
  virtual void setEffectsVolume(double volume) = 0;

  virtual void shutDown() = 0;
};

}  // namespace engine
