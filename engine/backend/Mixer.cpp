/*
 * Plays music and effects on a worker thread. Calls to play, load or set a volume become tasks
 * that post() puts in a queue; work() takes them out one at a time, in order, and runs them on a
 * Device that lives on the worker's own stack. The first post() starts SDL's audio and the thread;
 * if that fails, tasks are dropped and the game goes on silent. mutex_ guards tasks_ alone, so the
 * calls must come from one thread, and shutDown() ends playing for good.
 */
#include "engine/backend/Mixer.h"

#include <SDL_mixer.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include "engine/Log.h"
#include "engine/backend/Sdl.h"

namespace engine::backend {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 32;
// Mix_PlayChannel() takes this as the first free channel, Mix_Volume() as all of them.
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

// From a fraction of 0 to 1 to SDL_mixer's 0 to 128, cut rather than rounded: 0.7 gives 89.
int mixerVolume(double volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

// SDL keeps its error text per thread, so this must run on the thread whose call failed.
void reportNoDevice() {
  log::problem("there is no sound device ({}); playing without sound", SDL_GetError());
}

void ignoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

// Looking for a sound card that is not there makes ALSA fill the terminal with its own complaints.
void hushAlsa() {
  using Handler = decltype(&ignoreAlsaError);
  // Never unloaded: the handler must stay set.
  static void* const alsa = SDL_LoadObject("libasound.so.2");
  void* const setHandler =
      alsa != nullptr ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr;
  if (setHandler == nullptr) return;
  reinterpret_cast<int (*)(Handler)>(setHandler)(ignoreAlsaError);
}

// The open device and what is loaded into it.
class Device {
 public:
  explicit Device(std::filesystem::path assets)
      : assets_(std::move(assets)),
        open_(Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {
    if (open_) Mix_AllocateChannels(kEffectChannels);
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  ~Device() {
    // Freed by hand, since members go only after this body, and SDL_mixer wants its music and
    // chunks freed before the device closes.
    music_.reset();
    effects_.clear();
    if (open_) Mix_CloseAudio();
    Mix_Quit();
  }

  bool open() const { return open_; }

  void playMusic(const std::string& path) {
    // The new file is loaded before reset() frees the old music, which stops it; a failed load
    // therefore ends in silence.
    music_.reset(Mix_LoadMUS((assets_ / path).c_str()));
    if (!music_ || Mix_PlayMusic(music_.get(), kForever) != 0) reportMissing(path);
  }

  void stopMusic() { music_.reset(); }

  Mix_Chunk* effect(const std::string& path) {
    // A failed load leaves an empty handle behind, so the next call tries the file again, though
    // it is reported only once.
    auto& chunk = effects_[path];
    if (!chunk) chunk.reset(Mix_LoadWAV((assets_ / path).c_str()));
    if (!chunk) reportMissing(path);
    return chunk.get();
  }

  void unload(const std::string& path) { effects_.erase(path); }

 private:
  void reportMissing(const std::string& path) {
    if (missing_.insert(path).second) {
      log::problem("the sound {} is missing or broken", (assets_ / path).string());
    }
  }

  std::filesystem::path assets_;
  bool open_;
  Handle<Mix_Music, Mix_FreeMusic> music_;
  std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> effects_;
  std::set<std::string> missing_;
};

class Mixer final : public Audio {
 public:
  explicit Mixer(std::filesystem::path assets) : assets_(std::move(assets)) {}

  void playMusic(const std::string& path) override {
    post([path](Device& device) { device.playMusic(path); });
  }
  void stopMusic() override { post(&Device::stopMusic); }
  void pauseMusic() override {
    post([](Device& /*device*/) { Mix_PauseMusic(); });
  }
  void resumeMusic() override {
    post([](Device& /*device*/) { Mix_ResumeMusic(); });
  }
  void setMusicVolume(double volume) override {
    post([volume](Device& /*device*/) { Mix_VolumeMusic(mixerVolume(volume)); });
  }

  void preloadEffect(const std::string& path) override {
    post([path](Device& device) { device.effect(path); });
  }
  void unloadEffect(const std::string& path) override {
    post([path](Device& device) { device.unload(path); });
  }
  void playEffect(const std::string& path) override {
    post([path](Device& device) {
      if (Mix_Chunk* const chunk = device.effect(path)) Mix_PlayChannel(kAnyChannel, chunk, 0);
    });
  }
  void setEffectsVolume(double volume) override {
    post([volume](Device& /*device*/) { Mix_Volume(kAnyChannel, mixerVolume(volume)); });
  }

  void shutDown() override {
    triedToStart_ = true;
    // Assigning an empty thread asks the old one to stop and joins it. With triedToStart_ set and
    // no thread running, post() drops whatever comes later.
    worker_ = {};
  }

 private:
  using Task = std::function<void(Device&)>;

  void start() {
    hushAlsa();
    if (!subsystem_.emplace(SDL_INIT_AUDIO).started()) {
      reportNoDevice();
      return;
    }
    worker_ = std::jthread([this](const std::stop_token& stop) {
      work(stop);
      // SDL keeps an error buffer for every thread that has called it.
      SDL_TLSCleanup();
    });
  }

  void post(Task task) {
    if (!std::exchange(triedToStart_, true)) start();
    if (!worker_.joinable()) return;
    const std::scoped_lock lock(mutex_);
    tasks_.push_back(std::move(task));
    posted_.notify_one();
  }

  void work(const std::stop_token& stop) {
    Device device(assets_);
    if (!device.open()) reportNoDevice();
    std::unique_lock lock(mutex_);
    // Once a stop is requested, wait() still returns true while tasks are left, so the queue is
    // run to its end before the thread finishes.
    while (posted_.wait(lock, stop, [this] { return !tasks_.empty(); })) {
      const Task task = std::move(tasks_.front());
      tasks_.pop_front();
      // Unlocked while the task runs, so that post() does not wait for a file to load.
      lock.unlock();
      if (device.open()) task(device);
      lock.lock();
    }
  }

  std::filesystem::path assets_;
  bool triedToStart_ = false;
  std::optional<Subsystem> subsystem_;
  std::mutex mutex_;
  std::condition_variable_any posted_;
  std::deque<Task> tasks_;
  // Last, so that it has ended before the rest goes.
  std::jthread worker_;
};

}  // namespace

std::unique_ptr<Audio> openMixer(const std::filesystem::path& assets) {
  return std::make_unique<Mixer>(assets);
}

}  // namespace engine::backend
