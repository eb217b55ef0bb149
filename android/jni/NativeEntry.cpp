// The way into the library: the activity hands a thread to the engine, until the engine ends.

#include <jni.h>

#include <string>

#include "Classes/App/GameApplication.h"
#include "android/jni/JavaActivity.h"
#include "engine/Log.h"
#include "engine/backend/Windowed.h"

namespace {

// The native entry hook, run once. The application lives as long as the process.
void createApplication(JNIEnv* /*env*/, jobject /*activity*/) {
  engine::log::debug("main: {}", __func__);
  static GameApplication application;
}

// By way of real UTF-8, since a path may hold any character.
std::string pathFrom(JNIEnv* env, jstring text) {
  if (text == nullptr) return {};
  std::u16string units(env->GetStringLength(text), u'\0');
  env->GetStringRegion(text, 0, static_cast<jsize>(units.size()),
                       reinterpret_cast<jchar*>(units.data()));
  try {
    return std::filesystem::path(units).string();
  } catch (const std::filesystem::filesystem_error&) {
    return {};
  }
}

}  // namespace

// static native boolean runEngine(String save, String assets);
extern "C" JNIEXPORT jboolean JNICALL Java_com_quorvix_lustrance_jp_AppActivity_runEngine(
    JNIEnv* env, jobject caller, jstring save, jstring assets) {
  engine::log::setSink(engine::log::terminal("lustrance", "LUSTRANCE_DEBUG"));
  if (engine::Application::current() == nullptr) createApplication(env, caller);
  JavaActivity activity(env);
  const bool wentWell = engine::backend::runWindowed({pathFrom(env, save), pathFrom(env, assets)},
                                                     activity, [] { return false; });
  return wentWell ? JNI_TRUE : JNI_FALSE;
}
