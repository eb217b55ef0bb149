#include "android/jni/JavaActivity.h"

#include "engine/Log.h"

namespace {

constexpr const char* kActivityClass = "com/quorvix/lustrance/jp/AppActivity";

std::string signatureFor(std::size_t textArguments) {
  std::string signature = "(";
  for (std::size_t i = 0; i < textArguments; ++i) signature += "Ljava/lang/String;";
  return signature + ")V";
}

}  // namespace

void JavaActivity::call(const std::string& method, const std::vector<std::string>& arguments) {
  // The frame releases the references to the class and to the strings.
  if (env_->PushLocalFrame(static_cast<jint>(arguments.size()) + 1) == JNI_OK) {
    invoke(method, arguments);
    env_->PopLocalFrame(nullptr);
  }
  if (env_->ExceptionCheck() == JNI_TRUE) {
    env_->ExceptionClear();
    engine::log::debug("the activity's {} is missing, or threw", method);
  }
}

void JavaActivity::invoke(const std::string& method, const std::vector<std::string>& arguments) {
  jclass activity = env_->FindClass(kActivityClass);
  if (activity == nullptr) return;
  jmethodID id =
      env_->GetStaticMethodID(activity, method.c_str(), signatureFor(arguments.size()).c_str());
  if (id == nullptr) return;

  std::vector<jvalue> values;
  for (const std::string& text : arguments) {
    // Java's modified UTF-8 is the same as UTF-8 for all Japanese and Korean that the game has.
    values.push_back({.l = env_->NewStringUTF(text.c_str())});
    if (values.back().l == nullptr) return;
  }
  env_->CallStaticVoidMethodA(activity, id, values.data());
}
