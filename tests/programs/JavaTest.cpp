/*
 * Tests the bridge between the game and its Java activity from both sides. JavaLibrary starts a
 * separate JVM that loads the built library, sends words to the activity on its input, and watches
 * the log, the sound file and the save for their effect. JavaCalls creates a JVM within the test
 * process and gives the harness a JavaActivity as its host, then asks the Java side which calls it
 * heard. Both switch on the JVM's own JNI checks and search the output for their warnings.
 */
#include <jni.h>

#include <thread>

#include "android/jni/JavaActivity.h"
#include "tests/programs/ProgramTest.h"
#include "tests/support/GameTest.h"

using testing::HasSubstr;
using testing::Not;

namespace {

// The library in a JVM of its own, with a real window, and its sound written to a file.
class JavaLibrary : public ProgramTest {
 protected:
  // The sound settings come last, so that they win over earlier ones of the same name.
  Words environment() const {
    Words words = display.environment();
    words.insert(words.end(), {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + soundFile});
    return words;
  }

  // Waits for the activity to confirm, so that the next step cannot overtake the grant.
  void grant(const std::string& what) {
    java.send(what);
    java.awaitLine("did " + what);
  }

  // Whether the latest half second of sound is, or comes to be, silent or not as asked.
  bool soundTurns(bool silent) const {
    constexpr std::size_t kHalfSecond = 88'200;
    // Tries for at least 30 seconds, as the change takes time to reach the file. The tail is
    // silent when it holds nothing but zero bytes, and a file no longer than the tail is not
    // judged yet.
    for (int attempt = 0; attempt < 300; ++attempt) {
      const std::string sound = readFile(soundFile);
      if (sound.size() > kHalfSecond &&
          (sound.find_first_not_of('\0', sound.size() - kHalfSecond) == std::string::npos) ==
              silent) {
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }

  // The order of these three matters: java's initialiser uses the display and the sound file's
  // name. On the way out the JVM is killed first, while its display still stands.
  VirtualDisplay display;
  std::string soundFile = folder / "sound.raw";
  Process java{
      {LUSTRANCE_JAVA, "-Xcheck:jni", "-DgrantForReview", "-cp", LUSTRANCE_ACTIVITY_JAR,
       "com.quorvix.lustrance.jp.AppActivity", LUSTRANCE_BUILD "/liblustrance.so", save, kAssets},
      environment()};
};

TEST_F(JavaLibrary, AllSixExportsReachTheRunningGame) {
  startPlay(java, display, kNewButton);
  display.click({1230, 680});
  EXPECT_TRUE(soundTurns(false));
  grant("bgmPause");
  EXPECT_TRUE(soundTurns(true));
  grant("bgmResume");
  EXPECT_TRUE(soundTurns(false));

  // The review, which doubles the money and for which this activity grants 1000.
  display.click({75, 560});
  display.click({640, 335});
  java.awaitLine("heard goToMarket(2)");
  grant("addMoney 234");
  grant("addLottery");
  grant("setFeverTime 1000");
  // Awaited so that the taps come after the fever has begun; the sums accepted below count in
  // steps of 50.
  java.awaitLine("itemTime");
  display.click({500, 300}, 3);
  display.click({780, 300}, 3);
  display.pressEscape();
  display.click(kQuitButton);
  // The 1000 for the review and the granted 234. Only the method's name is awaited, so a wrong
  // amount shows in the comparison instead of as a timeout.
  EXPECT_EQ(java.awaitLine("heard saveScore"), "heard saveScore(1234)");

  java.send("menuClose");
  EXPECT_EQ(java.finish(), 0);
  EXPECT_THAT(java.output(), Not(testing::ContainsRegex("WARNING( in native|: JNI)|FATAL")));
  const std::string output = java.output();
  const std::string entryLine = "lustrance: main: createApplication\n";
  // The first and the last find agree when the line occurs once, but also when it is absent, hence
  // the second check.
  EXPECT_EQ(output.find(entryLine), output.rfind(entryLine)) << "once";
  EXPECT_NE(output.find(entryLine), std::string::npos) << "the native entry's line";
  // The review doubles 500 to 1000, and six taps in the fever add 50 each, 1300 at best. The
  // lowest sum allows for three lost taps.
  EXPECT_THAT(std::stoi(saved("totalmoney")), testing::AnyOf(1150, 1200, 1250, 1300))
      << "a ticket may take some taps";
  EXPECT_GE(std::stoi(saved("lottery_count")), 20);
}

// The other way round: a JVM inside the test, so that the harness can reach every call.
class JavaCalls : public GameTest {
 protected:
  void SetUp() override {
    std::string check = "-Xcheck:jni";
    std::string classPath = "-Djava.class.path=" LUSTRANCE_ACTIVITY_JAR;
    // The options point into the two strings, which must live until the JVM has been created.
    std::array<JavaVMOption, 2> jvmOptions{{{check.data()}, {classPath.data()}}};
    JavaVMInitArgs arguments{JNI_VERSION_10, jvmOptions.size(), jvmOptions.data(), JNI_FALSE};
    JavaVM* jvm = nullptr;
    // A process can hold only one JVM, and this one is not destroyed, so a second test with this
    // fixture would fail here when run in the same process.
    ASSERT_EQ(JNI_CreateJavaVM(&jvm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
    options.host = &activity.emplace(env);
  }

  std::string heard() {
    jclass type = env->FindClass("com/quorvix/lustrance/jp/AppActivity");
    jmethodID method = env->GetStaticMethodID(type, "allHeard", "()Ljava/lang/String;");
    auto* text = static_cast<jstring>(env->CallStaticObjectMethod(type, method));
    EXPECT_FALSE(env->ExceptionCheck());
    std::string utf8(env->GetStringUTFLength(text), '\0');
    // The region is measured in UTF-16 units but written as bytes: a Korean syllable is one unit
    // and three bytes. Hence the two different lengths.
    env->GetStringUTFRegion(text, 0, env->GetStringLength(text), utf8.data());
    return utf8;
  }

  JNIEnv* env = nullptr;
  std::optional<JavaActivity> activity;
};

TEST_F(JavaCalls, EveryMethodArrivesWithItsTextsAndAMissingOneIsSkipped) {
  testing::internal::CaptureStdout();
  play({.pay = 12});
  for (const char* button :
       {"Image/option2_non.png", "Image/option1_non.png", "Image/ranking.png"}) {
    Backstage::start("options");
    tap(button);
  }
  // In the order of the calls expected below, from showUnity to goToMarket. The one that throws
  // comes last, and its exception must not stay pending, or it would spoil the JNI calls that
  // follow.
  for (const int tag : {1, 4, 5, 8, 2, 7, 6}) Backstage::tapOffers(tag);
  EXPECT_FALSE(env->ExceptionCheck()) << "goToMarket throws";
  // Local references left behind by a failed call would pile up over the repeats until the JNI
  // checks warn. Neither call appears in what was heard.
  for (int calls = 0; calls < 100; ++calls) {
    engine::callHost("noSuchMethod");
    engine::callHost("showAd", {"an argument too many"});
  }
  EXPECT_FALSE(env->ExceptionCheck());
  Backstage::start("interview");
  wait(12);
  quitToTitle();
  Backstage::showTitleExtras();
  tap("Image/btn_apps_non.png");
  harness->back();
  EXPECT_THAT(testing::internal::GetCapturedStdout(), Not(HasSubstr("WARNING")));

  EXPECT_EQ(
      heard(),
      "startAd() hiddenAd() showAd() shareApp(대형 PC방 알바, 12, 0) sendEmail() startRank() "
      "showUnity() showADColony() showVungle() showViscuit() startAdPop() startAppPang() "
      "goToMarket(2) showAd() showFullAD() saveScore(0) hiddenAd() appsActivity() appFinish()");
}

}  // namespace
