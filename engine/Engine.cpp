/*
 * Drives the program one frame at a time and gives the rest of the engine its services through one
 * current instance. After `launch`, `run` paces the frames by the platform's clock; each frame
 * takes in events, serves other threads, changes scenes, moves time on, commits settings and then
 * draws. `finish` comes last, so that the scene can still leave and save.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/MainThread.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// A longer gap between frames means that the process was stopped, and is not made up.
constexpr double kLongestFrame = 0.25;
// How often calls from other threads are served while paused.
constexpr std::chrono::milliseconds kPausedInterval{100};

Engine* currentEngine = nullptr;

}  // namespace

// `platform_` is declared before the other members, so it is ready when they are built from its
// parts.
Engine::Engine(Platform platform)
    : platform_(std::move(platform)),
      settings_(std::move(platform_.settingsFile)),
      textures_(platform_.assets, platform_.onMissingPicture) {
  // Throwing here skips the destructor, so the engine already running stays current.
  if (currentEngine != nullptr) throw std::logic_error("the engine is already running");
  currentEngine = this;
  mainThread::claim();
}

Engine::~Engine() {
  mainThread::release();
  currentEngine = nullptr;
}

Engine& Engine::current() {
  if (currentEngine == nullptr) throw std::logic_error("the engine is not running");
  return *currentEngine;
}

void Engine::launch() {
  Application* const application = Application::current();
  if (application == nullptr) throw std::logic_error("there is no application to launch");
  // Kept before `onLaunch`, so that a view created there gets them.
  contextAttributes_ = application->contextAttributes();
  const bool launched = application->onLaunch();
  // A scene pushed during `onLaunch` is only queued, and the check below would not find it without
  // this.
  director_.applySceneChanges();
  if (!launched || director_.runningScene() == nullptr) {
    throw std::runtime_error("the first screen could not be built");
  }
}

std::unique_ptr<View> Engine::createView(const std::string& name) const {
  return platform_.createView(name, contextAttributes_);
}

void Engine::frame(double seconds) {
  View* const view = director_.view();
  if (view != nullptr) std::ranges::copy(view->takeInput(), std::back_inserter(input_));
  // Taking the queue out first leaves events sent during handling for the next frame.
  for (const InputEvent& event : std::exchange(input_, {})) handle(event);
  mainThread::serve();
  // Before time moves on, so that a scene that is on its way out does nothing more.
  director_.applySceneChanges();

  director_.advance(seconds);
  // Changes asked for while time advanced take effect in this same frame. Only then are removed
  // nodes released, when the callbacks that may have been using them have returned.
  director_.applySceneChanges();
  director_.releaseRemovedNodes();
  settings_.commit();

  if (view != nullptr && view->showsFrames() && director_.animating() && !director_.ended()) {
    view->show(director_.compose());
  }
}

void Engine::handle(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::Pause: setPaused(true); break;
    case InputEvent::Kind::Resume: setPaused(false); break;
    case InputEvent::Kind::Quit: director_.end(); break;
    default: director_.deliver(event);
  }
}

void Engine::setPaused(bool paused) {
  Application* const application = Application::current();
  // A second pause or resume in a row changes nothing and calls nobody.
  if (application == nullptr || paused == std::exchange(paused_, paused)) return;
  if (paused) {
    application->onEnterBackground();
    platform_.host->onPause();
  } else {
    application->onEnterForeground();
    platform_.host->onResume();
  }
}

void Engine::run(const std::function<bool()>& interrupted) {
  const auto& clock = platform_.steadyClock;
  Clock::time_point previous = clock();
  Clock::time_point due = previous;
  while (!director_.ended() && !interrupted()) {
    if (director_.animating()) {
      platform_.sleepUntil(due);
    } else {
      director_.view()->waitForInput(kPausedInterval);
      // Restarting the measure here keeps the time spent paused out of the next frame.
      previous = clock();
    }
    const Clock::time_point now = clock();
    // After a gap of 3 seconds the game moves on by only 0.25.
    frame(std::min(Seconds(now - previous).count(), kLongestFrame));
    previous = now;
    const Seconds interval(director_.display().frameInterval);
    // Counting from the last due time keeps late wake-ups from adding up, and the lower bound of
    // `now` prevents a burst of catching up. With an interval of 10 ms and a frame due at 100,
    // waking at 101 makes the next due at 110, but waking at 130 makes it 130.
    due = std::max(due + std::chrono::round<Clock::duration>(interval), now);
  }
}

bool Engine::finish() {
  mainThread::serve();
  director_.end();
  director_.applySceneChanges();
  director_.releaseRemovedNodes();
  // Flushed last, so that settings changed in `onExit` are included.
  return settings_.flush();
}

void callHost(const std::string& method, const std::vector<std::string>& arguments) {
  Engine::current().platform().host->call(method, arguments);
}

// Two calls within the same second restart the same series of numbers.
void reseedRandom() { std::srand(static_cast<unsigned>(Engine::current().platform().wallClock())); }

int randomBelow(int limit) {
  const int draw = std::rand();
  return limit > 0 ? draw % limit : 0;
}

}  // namespace engine
