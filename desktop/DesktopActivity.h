// Stands in for the Java activity on the desktop, where there are no ads, offers or market.
#pragma once

#include "engine/Host.h"

class DesktopActivity : public engine::Host {
 public:
  void call(const std::string& method, const std::vector<std::string>& arguments) override;
  void onPause() override;
  void onResume() override;
};
