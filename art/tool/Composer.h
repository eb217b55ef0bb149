// Turns the source language (parts, repeats, conditions, variables) into plain SVG.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "art/tool/Library.h"

namespace art {

// Where in a chain of nested parts an element is being drawn.
struct Context {
  struct Call;

  std::shared_ptr<const Scope> scope;
  std::shared_ptr<const Call> call;  // The <part> whose children a <content/> stands for.
  int depth = 0;
};

// One output file, not yet composed.
struct Picture {
  std::string path;
  int width;
  int height;
  const Element* element;
  Context context;
};

std::vector<Picture> listPictures(const Library& library);

// The picture as an SVG document. Safe to call from several threads.
std::string compose(const Picture& picture, const Library& library);

}  // namespace art
