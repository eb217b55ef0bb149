// Stands in for the sound device and the activity, and notes what the game asks of them.
#pragma once

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "desktop/DesktopActivity.h"
#include "engine/Audio.h"

// One entry in the log, kept in the order in which things happened. Only Call fills the arguments;
// Missing carries the path of a file that was asked for and not found.
struct Happening {
  enum class Kind { Sound, Music, Call, Missing };

  Kind kind;
  // A path, or the activity's method.
  std::string name;
  std::vector<std::string> arguments;
};

struct Record {
  enum class Music { Stopped, Playing, Paused };

  std::vector<Happening> happenings;
  Music music = Music::Stopped;
  double musicVolume = 1;
  double effectsVolume = 0;
  // In the order in which they were loaded.
  std::vector<std::string> preloaded;
  bool audioShutDown = false;
};

class RecordingAudio final : public engine::Audio {
 public:
  RecordingAudio(Record& record, std::filesystem::path assets)
      : record_(record), assets_(std::move(assets)) {}

  // The request is noted even when the file is absent, but the music then keeps its former state.
  void playMusic(const std::string& path) override {
    if (play(Happening::Kind::Music, path)) record_.music = Record::Music::Playing;
  }
  void stopMusic() override { record_.music = Record::Music::Stopped; }
  void pauseMusic() override { changeMusic(Record::Music::Paused); }
  void resumeMusic() override { changeMusic(Record::Music::Playing); }
  void setMusicVolume(double volume) override { record_.musicVolume = volume; }

  // A second load of the same path keeps its first place in the list, and an absent file never
  // enters it.
  void preloadEffect(const std::string& path) override {
    if (find(path) && std::ranges::find(record_.preloaded, path) == record_.preloaded.end()) {
      record_.preloaded.push_back(path);
    }
  }
  void unloadEffect(const std::string& path) override { std::erase(record_.preloaded, path); }
  void playEffect(const std::string& path) override { play(Happening::Kind::Sound, path); }
  void setEffectsVolume(double volume) override { record_.effectsVolume = volume; }

  void shutDown() override {
    stopMusic();
    record_.audioShutDown = true;
  }

 private:
  // Notes a missing path only the first time, since a repeated insert reports false, but answers
  // false for it each time.
  bool find(const std::string& path) {
    if (std::filesystem::exists(assets_ / path)) return true;
    if (missing_.insert(path).second)
      record_.happenings.push_back({Happening::Kind::Missing, path});
    return false;
  }

  // Notes the request before looking for the file, so a path first found missing here leaves two
  // entries: the Sound or Music, then Missing. After the shutdown it notes nothing and answers
  // false.
  bool play(Happening::Kind kind, const std::string& path) {
    if (record_.audioShutDown) return false;
    record_.happenings.push_back({kind, path});
    return find(path);
  }

  // Stopped music stays stopped: neither pausing nor resuming can bring it back, only playMusic.
  void changeMusic(Record::Music state) {
    if (record_.music != Record::Music::Stopped) record_.music = state;
  }

  Record& record_;
  std::filesystem::path assets_;
  std::set<std::string> missing_;
};

// Passes every call on to another host: the desktop's stand-in, unless told otherwise.
class RecordingHost final : public engine::Host {
 public:
  // other_ may refer to desktop_, so desktop_ is declared before it. A host that is passed in is
  // not owned and must outlive this object.
  RecordingHost(Record& record, engine::Host* other)
      : record_(record), other_(other != nullptr ? *other : desktop_) {}

  void call(const std::string& method, const std::vector<std::string>& arguments) override {
    record_.happenings.push_back({Happening::Kind::Call, method, arguments});
    other_.call(method, arguments);
  }
  void onPause() override { other_.onPause(); }
  void onResume() override { other_.onResume(); }

 private:
  Record& record_;
  DesktopActivity desktop_;
  engine::Host& other_;
};
