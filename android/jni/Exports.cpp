// The six functions through which the Java activity calls the game, on any thread.

#include <jni.h>

#include "Classes/App/Activity.h"

extern "C" {

// The JVM finds this function by its name, which spells out package, class and method, so renaming
// any of these in Java means renaming it here. The short form of the name says nothing of the
// argument types; a changed Java signature must be matched by hand.
JNIEXPORT void JNICALL Java_com_quorvix_lustrance_jp_AppActivity_addMoney(JNIEnv* /*env*/,
                                                                          jobject /*caller*/,
                                                                          jint amount) {
  // Hands on the signed 32-bit amount as it is; any limit is up to activity::addMoney.
  activity::addMoney(amount);
}

JNIEXPORT void JNICALL Java_com_quorvix_lustrance_jp_AppActivity_setFeverTime(JNIEnv* /*env*/,
                                                                              jobject /*caller*/,
                                                                              jfloat seconds) {
  // The jfloat arrives as a plain C++ float and needs no conversion.
  activity::setFeverTime(seconds);
}

JNIEXPORT void JNICALL Java_com_quorvix_lustrance_jp_AppActivity_addLottery(JNIEnv* /*env*/,
                                                                            jobject /*caller*/) {
  activity::addLottery();
}

JNIEXPORT void JNICALL Java_com_quorvix_lustrance_jp_AppActivity_menuClose(JNIEnv* /*env*/,
                                                                           jobject /*caller*/) {
  activity::menuClose();
}

JNIEXPORT void JNICALL Java_com_quorvix_lustrance_jp_AppActivity_bgmPause(JNIEnv* /*env*/,
                                                                          jobject /*caller*/) {
  // Counterpart of bgmResume below.
  activity::bgmPause();
}

JNIEXPORT void JNICALL Java_com_quorvix_lustrance_jp_AppActivity_bgmResume(JNIEnv* /*env*/,
                                                                           jobject /*caller*/) {
  activity::bgmResume();
}
}
