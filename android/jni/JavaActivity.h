// Calls from the game into the static methods of the Java activity.
#pragma once

#include <jni.h>

#include "engine/Host.h"

class JavaActivity final : public engine::Host {
 public:
  // `env` is that of the thread that runs the engine.
  explicit JavaActivity(JNIEnv* env) : env_(env) {}

  // Looks the method up anew each time. No exception is left pending, whatever happens.
  void call(const std::string& method, const std::vector<std::string>& arguments) override;

 private:
  void invoke(const std::string& method, const std::vector<std::string>& arguments);

  JNIEnv* env_;
};
