// Other programs, run and talked to: the real game, an X server, a JVM.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

using Words = std::vector<std::string>;

// Every wait gives up after a minute and throws. The process is killed with this object.
class Process {
 public:
  // `environment` is as for env(1): "NAME=value", or "-uNAME" (first) to unset.
  explicit Process(const Words& command, const Words& environment = {});
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  pid_t pid() const { return pid_; }
  void send(const std::string& line) const;
  void signal(int number) const;

  // Standard output and standard error come as one. Skips to the next line that holds `text`.
  std::string awaitLine(std::string_view text = {});
  // Ends its input, and answers with its exit code, or 128 and the signal that killed it.
  int finish();
  // Everything that it has written, as far as it has been read.
  const std::string& output() const { return output_; }

 private:
  bool readMore();

  pid_t pid_ = 0;
  int socket_ = -1;
  std::string output_;
  std::size_t consumed_ = 0;
};

// An X server with no window manager, just large enough for the game, and a player's hands.
class VirtualDisplay {
 public:
  // With a folder, the screen's pixels are kept there in the file Xvfb_screen0.
  explicit VirtualDisplay(const std::filesystem::path& pixelFolder = {});
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  ~VirtualDisplay();

  const std::string& name() const { return name_; }
  // For a program that is to show here, and to play its sound to nobody.
  Words environment() const;

  // At a point in design units.
  void click(engine::Vec2 at, int times = 1) const;
  void pressEscape() const;
  void resize(engine::Size size);
  // All that minimising does, as far as the window can tell.
  void setMapped(bool mapped) const;
  // As the close button of a window manager does.
  void closeWindow() const;
  void cutConnection() const;

 private:
  std::string xdotool(const Words& arguments) const;
  std::string window() const;

  Process server_;
  std::string name_;
  engine::Size windowSize_ = engine::kScreen;
};
