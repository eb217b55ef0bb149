// The yardstick: opens a window as the game does, and only paints the main screen's pictures sixty
// times a second. It reads them from a file, a line each: the crop, the place, and the path.

#include <SDL_image.h>

#include <chrono>
#include <fstream>
#include <thread>
#include <utility>
#include <vector>

#include "engine/backend/Screen.h"

using namespace engine::backend;

namespace {

struct Picture {
  SDL_Rect crop{};
  SDL_Rect place{};
  TextureHandle texture;
};

std::istream& operator>>(std::istream& in, SDL_Rect& rect) {
  return in >> rect.x >> rect.y >> rect.w >> rect.h;
}

std::vector<Picture> load(SDL_Renderer* renderer, const char* listFile) {
  std::vector<Picture> pictures;
  std::ifstream list(listFile);
  Picture picture;
  for (std::string path; std::getline(list >> picture.crop >> picture.place >> std::ws, path);) {
    picture.texture.reset(IMG_LoadTexture(renderer, path.c_str()));
    SDL_SetTextureScaleMode(picture.texture.get(), SDL_ScaleModeLinear);
    pictures.push_back(std::exchange(picture, {}));
  }
  return pictures;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return EXIT_FAILURE;
  const Screen screen("Bare", {8, 8, 8, 8, 24, 8});
  SDL_ShowWindow(screen.window());
  SDL_Renderer* const renderer = screen.renderer();
  const std::vector<Picture> pictures = load(renderer, argv[1]);

  for (auto due = std::chrono::steady_clock::now(); SDL_QuitRequested() == 0;) {
    SDL_SetRenderDrawColor(renderer, 143, 214, 245, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    for (const Picture& picture : pictures)
      SDL_RenderCopy(renderer, picture.texture.get(), &picture.crop, &picture.place);
    SDL_RenderPresent(renderer);
    due += std::chrono::microseconds(16'667);
    std::this_thread::sleep_until(due);
  }
}
