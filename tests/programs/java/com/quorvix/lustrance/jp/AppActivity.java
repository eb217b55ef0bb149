package com.quorvix.lustrance.jp;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.util.ArrayList;
import java.util.List;

/** A small activity for the tests. It notes the game's calls, and grants what its input says. */
public final class AppActivity {
  private static final List<String> heard = new ArrayList<>();

  static native boolean runEngine(String save, String assets);

  static native void addMoney(int amount);
  static native void setFeverTime(float seconds);
  static native void addLottery();
  static native void menuClose();
  static native void bgmPause();
  static native void bgmResume();

  /** Takes the paths of the library, the save and the assets. */
  public static void main(String[] arguments) {
    System.load(arguments[0]);
    Thread second = new Thread(AppActivity::obeyInput);
    second.setDaemon(true);
    second.start();
    boolean wentWell = runEngine(arguments[1], arguments[2]);
    // A late grant finds no engine, and must do no harm.
    addLottery();
    System.exit(wentWell ? 0 : 1);
  }

  private static void obeyInput() {
    try (BufferedReader input = new BufferedReader(new InputStreamReader(System.in))) {
      for (String line; (line = input.readLine()) != null; System.out.println("did " + line)) {
        String[] words = line.split(" ");
        switch (words[0]) {
          case "addMoney" -> addMoney(Integer.parseInt(words[1]));
          case "setFeverTime" -> setFeverTime(Float.parseFloat(words[1]));
          case "addLottery" -> addLottery();
          case "menuClose" -> menuClose();
          case "bgmPause" -> bgmPause();
          case "bgmResume" -> bgmResume();
          default -> throw new IllegalArgumentException(line);
        }
      }
    } catch (IOException e) {
      throw new IllegalStateException(e);
    }
  }

  private static void hear(String method, String... arguments) {
    String call = method + "(" + String.join(", ", arguments) + ")";
    heard.add(call);
    System.out.println("heard " + call);
  }

  static String allHeard() { return String.join(" ", heard); }

  static void startAd() { hear("startAd"); }
  static void hiddenAd() { hear("hiddenAd"); }
  static void showAd() { hear("showAd"); }
  static void showFullAD() { hear("showFullAD"); }
  static void appsActivity() { hear("appsActivity"); }
  static void appFinish() { hear("appFinish"); }
  static void sendEmail() { hear("sendEmail"); }
  static void startRank() { hear("startRank"); }
  static void showUnity() { hear("showUnity"); }
  static void showADColony() { hear("showADColony"); }
  static void showVungle() { hear("showVungle"); }
  static void showViscuit() { hear("showViscuit"); }
  static void startAppPang() { hear("startAppPang"); }
  static void saveScore(String score) { hear("saveScore", score); }
  static void shareApp(String stage, String pay, String score) { hear("shareApp", stage, pay, score); }
  static void startAdPop() { hear("startAdPop"); }

  /** Grants on the engine's own thread, in the middle of the game's call, and then fails. */
  static void goToMarket(String page) {
    hear("goToMarket", page);
    if (System.getProperty("grantForReview") != null) addMoney(1000);
    throw new IllegalStateException("there is no market");
  }
}
