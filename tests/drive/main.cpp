// lustrance-drive: the real game without a display, played by commands on standard input, each
// answered with one line of JSON. The commands are listed in docs/architecture.md.

#include <charconv>
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Classes/App/Activity.h"
#include "Classes/App/GameApplication.h"
#include "Classes/Config/Config.h"
#include "desktop/Program.h"
#include "engine/Log.h"
#include "engine/backend/Windowed.h"
#include "tests/harness/Backstage.h"
#include "tests/harness/Harness.h"

namespace {

using Json = nlohmann::ordered_json;

// What follows a command's name.
class Arguments {
 public:
  // The readers below take words from one stream, so they must be called in the order in which a
  // command's arguments stand.
  explicit Arguments(const std::string& line) : words_(line) {}

  std::string word(const char* expected) {
    std::string text;
    if (!(words_ >> text)) fail(expected);
    return text;
  }

  template <typename T>
  T number(const char* expected) {
    // The whole word must be a number that fits T. "12x" stops short of the end, and 3000000000
    // read as a 32-bit integer reports an overflow; both are refused.
    const std::string text = word(expected);
    const char* const last = text.data() + text.size();
    T value{};
    if (std::from_chars(text.data(), last, value) != std::from_chars_result{last, {}})
      fail(expected);
    return value;
  }

  double between(double least, double most, const char* expected) {
    const auto value = number<double>(expected);
    // The condition is negated so that "nan", which from_chars accepts, fails too: every
    // comparison with it is false.
    if (!(value >= least && value <= most)) fail(expected);
    return value;
  }

  double seconds() { return between(0, 1e7, "a number of seconds"); }

  engine::Vec2 point() {
    const auto coordinate = [this] { return between(-1e6, 1e6, "a coordinate"); };
    // Braces evaluate from left to right, so x is read before y. Function arguments would give no
    // such guarantee.
    return {coordinate(), coordinate()};
  }

  // Takes everything up to the end of the line, so a file name may contain spaces. Nothing but
  // blanks counts as missing.
  std::string rest(const char* expected) {
    std::string text;
    if (!std::getline(words_ >> std::ws, text)) fail(expected);
    return text;
  }

  void end() {
    if (std::string extra; words_ >> extra) fail("no more arguments");
  }

 private:
  [[noreturn]] static void fail(const char* expected) {
    throw std::runtime_error(fmt::format("expected {}", expected));
  }

  std::istringstream words_;
};

Json toJson(const Seen& seen) {
  // Rounds to thousandths, so that 239.50004 is written as 239.5.
  const auto tidy = [](double value) { return std::round(value * 1000) / 1000; };
  const engine::Rect& box = seen.box;
  Json node{{"kind", seen.kind},
            {"box", {tidy(box.x), tidy(box.y), tidy(box.width), tidy(box.height)}}};
  if (!seen.picture.empty()) node["picture"] = seen.picture;
  if (seen.kind == "label") node["text"] = seen.text;
  // Tag, like picture, text and enabled, is left out where it does not apply, so a reader must not
  // count on the key.
  if (const std::optional<int> tag = seen.node->tag()) node["tag"] = *tag;
  if (seen.kind == "item" || seen.kind == "button") node["enabled"] = seen.node->takesTouches();
  return node;
}

Json toJson(const Happening& happening) {
  // With no default here, compilers can warn when a new kind is not handled. A call leaves the
  // switch because it alone carries arguments.
  switch (happening.kind) {
    case Happening::Kind::Sound: return {{"sound", happening.name}};
    case Happening::Kind::Music: return {{"music", happening.name}};
    case Happening::Kind::Missing: return {{"missing", happening.name}};
    case Happening::Kind::Call: break;
  }
  return {{"call", happening.name}, {"args", happening.arguments}};
}

template <typename T>
Json listOf(const char* name, const std::vector<T>& items) {
  // Made an array explicitly, since a default Json is null and an empty list would be written as
  // null instead of [].
  Json list = Json::array();
  for (const T& item : items) list.push_back(toJson(item));
  return {{name, list}};
}

// The stage is reported as Config counts it, from zero: a game started with --stage 3 answers 2.
Json state() {
  return {{"money", Config::getTotalMoney()},     {"pay", Config::getPay()},
          {"touchPay", Config::getTouchPay()},    {"balance", Config::getTotalM()},
          {"tickets", Config::getLotteryCount()}, {"fever", Config::getFeverTime()},
          {"stage", Config::getStage()},          {"exp", Config::getExp()}};
}

// A command is read whole before any of it is carried out.
using Deed = std::function<void()>;

// The amount is read and checked here, while bind_front puts off the call itself. Tickets take no
// amount.
Deed readGrant(Arguments& arguments) {
  const auto what = arguments.word("money, fever or tickets");
  if (what == "money")
    return std::bind_front(activity::addMoney, arguments.number<std::int32_t>("a 32-bit amount"));
  if (what == "fever")
    return std::bind_front(activity::setFeverTime, arguments.number<float>("a number of seconds"));
  if (what == "tickets") return activity::addLottery;
  throw std::runtime_error("expected money, fever or tickets");
}

// Arguments are read while the deed is being built, in the lambdas' captures, and the game is
// touched only when the deed runs. Deeds that report hold a reference to answer, so it must
// outlive them.
Deed readCommand(Harness& game, Arguments& arguments, Json& answer) {
  const auto name = arguments.word("a command");
  if (name == "tap") return [&game, at = arguments.point()] { game.tap(at); };
  if (name == "drag") {
    // Separate statements fix the order: start, end, then the seconds in the capture.
    const engine::Vec2 from = arguments.point();
    const engine::Vec2 to = arguments.point();
    return [&game, from, to, seconds = arguments.seconds()] { game.drag(from, to, seconds); };
  }
  if (name == "back") return [&game] { game.back(); };
  if (name == "pause") return [&game] { game.setPaused(true); };
  if (name == "resume") return [&game] { game.setPaused(false); };
  if (name == "wait") return [&game, seconds = arguments.seconds()] { game.wait(seconds); };
  if (name == "shot")
    return [&game, file = arguments.rest("a file")] { game.shoot().savePng(file); };
  if (name == "view") return [&] { answer = listOf("nodes", game.view()); };
  if (name == "state") return [&] { answer = state(); };
  if (name == "events")
    return [&] { answer = listOf("events", std::exchange(game.record().happenings, {})); };
  if (name == "grant") return readGrant(arguments);
  if (name == "start") return std::bind_front(Backstage::start, arguments.word("what to start"));
  throw std::runtime_error(fmt::format("there is no command '{}'", name));
}

// A failure while reading or carrying out a command becomes its answer, and the game goes on.
// Commands with nothing to report answer {}.
Json obey(Harness& game, const std::string& line) {
  Json answer = Json::object();
  try {
    Arguments arguments(line);
    const Deed deed = readCommand(game, arguments, answer);
    // Checked before the deed runs, so "tap 1 2 3" is refused without tapping.
    arguments.end();
    deed();
  } catch (const std::runtime_error& error) {
    answer = {{"error", error.what()}};
  }
  return answer;
}

// CLI11 would read "010" as 8.
std::string notOctal(std::string number) { return number.erase(0, number.find_first_not_of('0')); }

bool drive(const Harness::Options& options) {
  engine::backend::requireAssets(options.assets);
  GameApplication application;
  Harness game(options);
  game.engine().launch();
  // Whether the game has ended is asked first, so no further line is read from the input after
  // that. The end of the input stops the loop as well.
  for (std::string line; !game.ended() && std::getline(std::cin, line);) {
    // An indent of -1 keeps the answer on one line, and replace turns invalid UTF-8, as in an
    // echoed unknown command, into a substitute character instead of throwing. The flush matters
    // to a caller that waits for each answer before it sends more.
    std::cout << obey(game, line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
  return game.engine().finish();
}

}  // namespace

int main(int argc, char** argv) {
  // These defaults stand unless an option overwrites them.
  Harness::Options options{.assets = assetsBesideProgram(), .clock = std::time(nullptr)};
  int stageNumber = 1;
  CLI::App app("Plays the game without a display, by commands on standard input.",
               "lustrance-drive");
  app.add_option("--save", options.save, "The save")->type_name("FILE")->required();
  app.add_option("--assets", options.assets, "The folder that holds Image/ and Sound/")
      ->type_name("DIR");
  app.add_option("--clock", options.clock, "The wall clock at the start")->type_name("SECONDS");
  app.add_option("--stage", stageNumber, "The stage that the title opens")
      ->check(CLI::Range(1, Config::kStages))
      ->transform(notOctal);
  // A value here means that the program should stop now with that exit code.
  if (const std::optional<int> exitCode = parseCommandLine(app, argc, argv)) return *exitCode;

  surviveFailedWrites();
  // The option counts stages from 1 and Config from 0. It must be set before drive launches the
  // game.
  Config::setStage(stageNumber - 1);
  try {
    return drive(options) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    engine::log::problem("{}", error.what());
    return EXIT_FAILURE;
  }
}
