/*
 * Runs programs under test and a virtual X display for them. A Process has its three standard
 * streams on one socket: lines go in, and everything it prints gathers in one text that
 * awaitLine() walks through and finish() reads to the end. VirtualDisplay keeps an Xvfb server as
 * such a Process, hands out the environment that leads programs to it, and works their window
 * through short runs of xdotool or through Xlib.
 */
#include "tests/harness/Process.h"

#include <fmt/core.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <csignal>
#include <stdexcept>
#include <utility>

// Last, for its macros.
#include <X11/Xlib.h>

namespace {

// Bounds each single wait for output, and, as 60 seconds, the loops in awaitLine() and finish(). A
// loop tests its limit between waits, so it can overrun by one wait.
constexpr int kPatienceMs = 60'000;

Words joined(Words first, const Words& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

std::string whole(double value) { return std::to_string(std::lround(value)); }

}  // namespace

Process::Process(const Words& command, const Words& environment) {
  // Going through env lets the environment hold both NAME=value and -uNAME entries; the rest is
  // inherited.
  Words words = joined(joined({"env"}, environment), command);
  std::vector<char*> argv;
  // These pointers lead into the strings of words, which must stay unchanged until the spawn. The
  // list has to end in null.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  std::array<int, 2> ends{};
  // Both ends close on exec, while the copies made for the three streams do not. Otherwise another
  // child could hold an end open, and reading would never come to its end.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
    throw std::runtime_error("no socket pair");
  socket_ = ends[0];
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_adddup2(&streams, ends[1], stream);
  }
  const int failure = posix_spawnp(&pid_, "env", &streams, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  // The child has its own copies. With this one left open, its exit would not show as the end of
  // the output.
  close(ends[1]);
  if (failure != 0) throw std::runtime_error("cannot start " + command.front());
}

// After finish() the pid is 0 and there is nothing left to kill or wait for.
Process::~Process() {
  signal(SIGKILL);
  if (pid_ > 0) waitpid(pid_, nullptr, 0);
  close(socket_);
}

void Process::send(const std::string& line) const {
  const std::string bytes = line + '\n';
  ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void Process::signal(int number) const {
  // kill() with a pid of 0 would reach the whole process group of the caller.
  if (pid_ > 0) kill(pid_, number);
}

// True if bytes came, false once the output has ended. Silence for the whole wait throws, with all
// the output so far.
bool Process::readMore() {
  pollfd waiting{.fd = socket_, .events = POLLIN};
  if (poll(&waiting, 1, kPatienceMs) <= 0)
    throw std::runtime_error("gave up waiting, after:\n" + output_);
  std::array<char, 4096> buffer{};
  const ssize_t count = read(socket_, buffer.data(), buffer.size());
  if (count > 0) output_.append(buffer.data(), count);
  return count > 0;
}

// Lines that do not match are passed over for good. With "a", "b" and "c" printed, waiting for "b"
// uses up the first two lines and leaves "c" to the next call. An unfinished last line is never
// answered.
std::string Process::awaitLine(std::string_view text) {
  const std::time_t deadline = std::time(nullptr) + kPatienceMs / 1000;
  while (std::time(nullptr) < deadline) {
    const std::size_t end = output_.find('\n', consumed_);
    if (end == std::string::npos) {
      if (!readMore()) break;
      continue;
    }
    std::string line = output_.substr(consumed_, end - consumed_);
    consumed_ = end + 1;
    if (line.find(text) != std::string::npos) return line;
  }
  throw std::runtime_error(fmt::format("no line with '{}' in:\n{}", text, output_));
}

int Process::finish() {
  // Ends the program's input but leaves its output readable. It must be read to the end before the
  // wait, as a program stuck on a full socket would never exit.
  shutdown(socket_, SHUT_WR);
  const std::time_t deadline = std::time(nullptr) + kPatienceMs / 1000;
  while (readMore()) {
    if (std::time(nullptr) > deadline) throw std::runtime_error("it does not end:\n" + output_);
  }
  int status = 0;
  // Once waited for, the number may go to another process, so it is forgotten here and the
  // destructor leaves it alone.
  waitpid(std::exchange(pid_, 0), &status, 0);
  // As a shell reports it: an exit with 3 gives 3, and a death by signal 9 gives 128 + 9 = 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

VirtualDisplay::VirtualDisplay(const std::filesystem::path& pixelFolder)
    : server_(joined({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
                      "1280x720x24"},
                     pixelFolder.empty() ? Words{} : Words{"-fbdir", pixelFolder})) {
  // It prints the number that it chose once it is ready, perhaps after some warnings.
  std::string line;
  while (line.empty() || line.find_first_not_of("0123456789") != std::string::npos)
    line = server_.awaitLine();
  name_ = ":" + line;
}

VirtualDisplay::~VirtualDisplay() {
  // Gently, so that it takes its socket away.
  server_.signal(SIGTERM);
  siginfo_t ignored{};
  // Waits for the end but leaves the process unreaped, so its pid still belongs to it when the
  // server's own destructor kills and reaps it.
  waitid(P_PID, server_.pid(), &ignored, WEXITED | WNOWAIT);
}

Words VirtualDisplay::environment() const {
  // The -u options must stand before the assignments, as env stops reading options at the first of
  // those. The window class is the one that window() searches for.
  return {"-uWAYLAND_DISPLAY",     "-uSDL_VIDEODRIVER",
          "DISPLAY=" + name_,      "SDL_VIDEO_X11_WMCLASS=under-test",
          "SDL_AUDIODRIVER=dummy", "LUSTRANCE_DEBUG=1"};
}

std::string VirtualDisplay::xdotool(const Words& arguments) const {
  Process tool(joined({"xdotool"}, arguments), environment());
  if (tool.finish() != 0) throw std::runtime_error("xdotool failed: " + tool.output());
  return tool.output();
}

std::string VirtualDisplay::window() const {
  // Waits until the window is there. Converting to a number and back drops the line end and takes
  // the first window if several are listed.
  return std::to_string(std::stol(xdotool({"search", "--sync", "--class", "under-test"})));
}

void VirtualDisplay::click(engine::Vec2 at, int times) const {
  // The engine counts y from the bottom and xdotool from the top. A point a quarter of the way up
  // a window 720 high is clicked at (1 - 0.25) * 720 = 540.
  xdotool({"mousemove", "--window", window(),
           whole(at.x / engine::kScreen.width * windowSize_.width),
           whole((1 - at.y / engine::kScreen.height) * windowSize_.height), "click", "--repeat",
           std::to_string(times), "--delay", "30", "1"});
}

void VirtualDisplay::pressEscape() const { xdotool({"windowfocus", window(), "key", "Escape"}); }

void VirtualDisplay::resize(engine::Size size) {
  xdotool({"windowsize", "--sync", window(), whole(size.width), whole(size.height)});
  // Clicks are scaled by this size, so it changes only after the window has.
  windowSize_ = size;
}

void VirtualDisplay::setMapped(bool mapped) const {
  xdotool({mapped ? "windowmap" : "windowunmap", "--sync", window()});
}

// Sends the message that a window manager sends for its close button, so the program can end in
// its own way. Closing the display also flushes the event, which XSendEvent only queues.
void VirtualDisplay::closeWindow() const {
  Display* const display = XOpenDisplay(name_.c_str());
  if (display == nullptr) throw std::runtime_error("cannot reach the display");
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = std::stoul(window());
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
  XCloseDisplay(display);
}

// Unlike closeWindow(), this gives the program no request to answer: the server drops its
// connection.
void VirtualDisplay::cutConnection() const { xdotool({"windowkill", window()}); }
