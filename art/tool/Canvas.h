// A transparent Cairo image together with the context that draws on it.
#pragma once

#include <cairo.h>

#include <stdexcept>

#include "art/tool/Handle.h"

namespace art {

class Canvas {
 public:
  Canvas(int width, int height)
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
        pen_(cairo_create(surface_.get())) {
    check(cairo_status(pen()));
  }

  cairo_surface_t* surface() const { return surface_.get(); }
  cairo_t* pen() const { return pen_.get(); }

  static void check(cairo_status_t status) {
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
  }

 private:
  Handle<cairo_surface_t, cairo_surface_destroy> surface_;
  Handle<cairo_t, cairo_destroy> pen_;
};

}  // namespace art
