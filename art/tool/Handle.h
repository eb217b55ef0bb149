// Smart pointers for the handles of the C libraries that the tool draws and writes with.
#pragma once

#include <glib.h>

#include <stdexcept>

#include "engine/backend/Handle.h"

namespace art {

using engine::backend::Handle;

// Calls a GLib-style function that reports through a GError, and throws what it reports.
template <typename Call>
void orThrow(Call call) {
  GError* reported = nullptr;
  call(&reported);
  if (const Handle<GError, g_error_free> error{reported}) throw std::runtime_error(error->message);
}

}  // namespace art
