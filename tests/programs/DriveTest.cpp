/*
 * Drives the game through lustrance-drive, which takes commands as lines on its input and answers
 * each with a JSON object. The fixture starts the tool on the test's save with a fixed clock, and
 * each ask() waits for its answer, so commands and answers stay in step. The Kills tests break
 * that rhythm on purpose: they queue far more commands than can be carried out, kill the tool
 * among them, and compare the saved incomes with sums worked out from the saved levels.
 */
#include <fmt/core.h>
#include <sys/resource.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <thread>

#include "tests/programs/ProgramTest.h"
#include "tests/support/Economy.h"

using nlohmann::json;
using testing::Contains;
using testing::HasSubstr;

namespace {

class Drive : public ProgramTest {
 protected:
  // Replaces an earlier tool, which ends with its Process. The tap falls on the continue button
  // and the wait lets play begin; each command leaves one {} in the output.
  void start(const char* stage = "1") {
    tool.emplace(Words{LUSTRANCE_BUILD "/lustrance-drive", "--save", save, "--clock", "77",
                       "--stage", stage},
                 Words{"-uLUSTRANCE_DEBUG"});
    ask("tap 640 205");
    ask("wait 1");
  }

  // Log lines share the stream with the answers, so lines without a brace are skipped.
  json ask(const std::string& command) {
    tool->send(command);
    return json::parse(tool->awaitLine("{"));
  }

  // A key that was never saved counts as level 0.
  int level(const std::string& key) const {
    const std::string value = saved(key);
    return value.empty() ? 0 : std::stoi(value);
  }

  std::optional<Process> tool;
};

TEST_F(Drive, AnswersEveryCommandWithALine) {
  Save{}.writeTo(save);
  start();
  for (const char* command : {"tap 640 350", "grant money 9", "grant fever 2.5", "grant tickets",
                              "pause", "wait 9", "resume", "start options", "drag 1 2 3 4 0.1"}) {
    EXPECT_EQ(ask(command), json::object()) << command;
  }
  for (const char* command : {"", "dance", "tap 1", "tap 1 2 3", "tap x 2", "wait -1", "wait nan",
                              "grant money 1e99", "start prologue", "shot /dev/full", "\xff"}) {
    EXPECT_TRUE(ask(command).contains("error")) << command;
  }
  // The one tap adds 5 to the 500, while the granted 9 stays apart in the balance. The fever is
  // still the full 2.5 because the nine seconds were waited out during the pause.
  EXPECT_EQ(
      ask("state"),
      R"({"money":"505","pay":0,"touchPay":5,"balance":9,"tickets":20,"fever":2.5,"stage":0,"exp":0})"_json);
  EXPECT_EQ(
      ask("events")["events"],
      R"([{"call":"startAd","args":[]}, {"call":"hiddenAd","args":[]}, {"call":"showAd","args":[]},
                                         {"music":"Sound/bgm1.ogg"}, {"sound":"Sound/coins.ogg"}])"_json);
  const json nodes = ask("view")["nodes"];
  EXPECT_THAT(
      nodes,
      Contains(
          R"({"kind":"item","box":[30,415.5,90,89],"picture":"Image/gamble_select.png","tag":6,"enabled":false})"_json));
  EXPECT_THAT(nodes, Contains(R"({"kind":"label","box":[305,647,550,50],"text":"500"})"_json));
  EXPECT_THAT(nodes, Contains(R"({"kind":"colour","box":[0,0,1280,720]})"_json));
  EXPECT_EQ(tool->finish(), 0);
  EXPECT_EQ(saved("totalmoney"), "505");
}

TEST_F(Drive, TheSameClockSaveAndCommandsGiveTheSamePicture) {
  std::set<std::string> pictures;
  for (int run = 0; run < 2; ++run) {
    Save{}.writeTo(save);
    start("013");
    ask("wait 20");
    // The space in the name shows that the path runs to the end of the command.
    ask("shot " + (folder / "a shot.png").string());
    tool->finish();
    pictures.insert(readFile(folder / "a shot.png"));
  }
  // Equal pictures fall together in the set, so a size of 1 means that both runs agree. The length
  // below rules out two empty files.
  ASSERT_EQ(pictures.size(), 1);
  EXPECT_GT(pictures.begin()->size(), 10'000);
}

TEST_F(Drive, ASaveThatCannotBeWrittenIsReportedAndKeepsWhatItHad) {
  Save{}.writeTo(save);
  start();
  // A limit of zero bytes makes writes to files fail, while the answers still get through. Going
  // over the limit also raises SIGXFSZ, which kills by default, so exit code 1 shows that the tool
  // lived to report the failure.
  const rlimit noRoom{};
  ASSERT_EQ(prlimit(tool->pid(), RLIMIT_FSIZE, &noRoom, nullptr), 0);
  ask("tap 640 350");
  ask("wait 30");
  EXPECT_EQ(tool->finish(), 1);
  EXPECT_THAT(tool->output(), HasSubstr("cannot write the save"));
  EXPECT_EQ(saved("totalmoney"), "500");
}

// Every treasure is owned from the start, so that the order of the purchases does not matter.
class Kills : public Drive {
 protected:
  // The money is a number of 300 digits, still within a double, so that no purchase fails for want
  // of it. Treasures have the tags 2, 5, 8 and so on up to 74.
  void writeStartingSave() {
    Save initial{.money = std::string(300, '9')};
    for (int treasure = 0; treasure < 25; ++treasure) initial.with(lifeKey(3 * treasure + 2), 1);
    initial.with("current_bottom", 4).writeTo(save);
  }

  // Opens a window on each side, and queues more taps and drags than there will be time for.
  void goShopping() {
    ask("tap 120 188");
    ask("tap 1160 188");
    ask(fmt::format("tap 240 {}", 513 - 84 * below(5)));
    ask(fmt::format("tap 1040 {}", 513 - 128 * below(3)));
    std::string script;
    // About one step in twelve drags a list; the others tap somewhere between y 150 and 549. No
    // answer is awaited here, so the tool is still busy when the kill comes.
    for (int step = 0; step < 2000; ++step) {
      const int x = below(2) == 0 ? 240 : 1040;
      script += below(12) == 0
                    ? fmt::format("drag {0} 350 {0} {1} 0.2\nwait 1\n", x, 200 + below(300))
                    : fmt::format("tap {} {}\n", x, 150 + below(400));
    }
    tool->send(script);
  }

  // Answers with the passive income.
  long long expectIncomesToAddUp() {
    long long pay = 0;
    long long touchPay = economy::kStartingTouchPay;
    for (int i = 0; i < 25; ++i) {
      touchPay += economy::jobIncome(i, level(jobKey(i + 1)));
      pay += economy::businessIncome(i, level(businessKey(i + 1)), true);
    }
    for (int pet = 0; pet < 8; ++pet) pay += economy::petIncome(pet, level(petKey(pet + 1)));
    for (int tag = 0; tag < 75; ++tag) pay += level(lifeKey(tag)) * economy::lifeIncome(tag);
    EXPECT_EQ(std::llround(std::stod(saved("pay"))), pay);
    EXPECT_EQ(level("touch_pay"), touchPay);
    return pay;
  }

  // From 0 up to limit - 1; the limit must be above 0. The fixed seed repeats the same choices in
  // each run, so only the timing of the kill varies.
  int below(int limit) { return static_cast<int>(random_() % limit); }

 private:
  std::mt19937 random_{9};
};

TEST_F(Kills, NeverLeaveHalfAPurchase) {
  std::set<long long> incomesSeen;
  for (int round = 0; round < 60; ++round) {
    // Four rounds in a row share one save, so later kills strike a save that has already survived
    // earlier ones.
    if (round % 4 == 0) writeStartingSave();
    start();
    goShopping();
    // Up to 39 answers and then up to 299 microseconds spread the kills over different moments of
    // the work.
    for (int answers = below(40); answers > 0; --answers) tool->awaitLine();
    std::this_thread::sleep_for(std::chrono::microseconds(below(300)));
    tool->signal(SIGKILL);
    ASSERT_EQ(tool->finish(), 128 + SIGKILL);
    EXPECT_THAT(tool->output(), testing::Not(HasSubstr("lustrance-drive:")));

    // The game opens what the kill left before anything else tidies it up.
    start();
    EXPECT_EQ(tool->finish(), 0);
    // Just the two answers to start(): opening the save after the kill brought no complaint.
    EXPECT_EQ(tool->output(), "{}\n{}\n");
    incomesSeen.insert(expectIncomesToAddUp());
  }
  EXPECT_GT(incomesSeen.size(), 30) << "the kills must land among purchases";
}

}  // namespace
