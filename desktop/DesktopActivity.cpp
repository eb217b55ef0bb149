/*
 * Answers the game's requests to its host by calling straight back into the game. A request for a
 * video grants its fever at once, finishing closes the menu, and other methods are only logged.
 * Pausing and resuming act on the music.
 */
#include "desktop/DesktopActivity.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "Classes/App/Activity.h"
#include "engine/Log.h"

namespace {

constexpr std::array kVideoMethods{"showUnity", "showADColony", "showVungle", "showViscuit"};
// As if the video had been watched.
constexpr float kFeverPerVideo = 15;

}  // namespace

void DesktopActivity::call(const std::string& method, const std::vector<std::string>& arguments) {
  engine::log::debug("activity: {}({})", method, fmt::join(arguments, ", "));
  if (method == "appFinish") {
    activity::menuClose();
  } else if (std::ranges::find(kVideoMethods, method) != kVideoMethods.end()) {
    activity::setFeverTime(kFeverPerVideo);
  }
}

void DesktopActivity::onPause() { activity::bgmPause(); }

void DesktopActivity::onResume() { activity::bgmResume(); }
