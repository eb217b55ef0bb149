/*
 * Paints frames onto a canvas texture and repaints only what changed. paint() compares the new
 * frame with the last one: a plain scene is redrawn within the area that damageBetween() finds,
 * while a transition paints its two scenes onto canvases of their own and then composes patches of
 * them. Pictures and texts come from images_, which has to prepare a list before it is drawn;
 * scaled_ keeps pictures already brought to their size on screen. The canvas outlives the frame,
 * and copyToOutput() puts it on the renderer's output.
 */
#include "engine/backend/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine::backend {
namespace {

// A second's worth of painted frames, so that one drawn now and then is not scaled anew each time.
constexpr std::uint64_t kScaledFramesKept = 60;

// Halves go up for negative numbers too, so that moving by whole pixels does not change how a
// value rounds: 2.5 gives 3 and -2.5 gives -2, where std::round would give -3.
int rounded(double value) { return static_cast<int>(std::floor(value + 0.5)); }

SDL_Rect wholePixels(const Rect& rect) {
  return {rounded(rect.x), rounded(rect.y), rounded(rect.width), rounded(rect.height)};
}

// From the screen's y up to the canvas's y down.
SDL_Rect onCanvas(const Rect& rect) {
  return wholePixels({rect.x, kScreen.height - rect.y - rect.height, rect.width, rect.height});
}

// Neither turned nor mirrored, though perhaps scaled.
bool isUpright(const Transform& transform) {
  return transform.xAxis.y == 0 && transform.yAxis.x == 0 && transform.xAxis.x > 0 &&
         transform.yAxis.y > 0;
}

// A picture that is turned or mirrored is filtered differently when it is cut, so it is repainted
// whole or not at all. One that is only scaled is scaled whole first, and then may be cut.
bool isTurned(const DrawCommand& command) { return !isUpright(command.transform); }

Uint8 byteOf(double fraction) { return static_cast<Uint8>(rounded(fraction * 255)); }

// The place on the screen is in pixels, the place in the scene a fraction of the texture from 0 to
// 1. Both turn y over, and a corner beyond the scene is held at its edge.
SDL_Vertex vertexOf(const Patch::Corner& corner, SDL_Color tint) {
  const auto point = [](double x, double y) {
    return SDL_FPoint{static_cast<float>(x), static_cast<float>(y)};
  };
  return {point(rounded(corner.onScreen.x), rounded(kScreen.height - corner.onScreen.y)), tint,
          point(std::clamp(corner.inScene.x / kScreen.width, 0.0, 1.0),
                std::clamp(1 - corner.inScene.y / kScreen.height, 0.0, 1.0))};
}

// A fan around the first corner: four corners give the triangles 0 1 2 and 0 2 3, so six vertices;
// fewer than three corners give none.
std::vector<SDL_Vertex> trianglesOf(const Patch& patch, SDL_Color tint) {
  std::vector<SDL_Vertex> vertices;
  for (std::size_t i = 2; i < patch.corners.size(); ++i) {
    for (const std::size_t corner : {std::size_t{0}, i - 1, i}) {
      vertices.push_back(vertexOf(patch.corners[corner], tint));
    }
  }
  return vertices;
}

// A rectangle that is neither turned nor mirrored.
bool isUpright(const Patch& patch) {
  if (patch.corners.size() != 4) return false;
  const Vec2 low = patch.corners[0].onScreen;
  const Vec2 high = patch.corners[2].onScreen;
  return low.x <= high.x && low.y <= high.y && patch.corners[1].onScreen == Vec2{high.x, low.y} &&
         patch.corners[3].onScreen == Vec2{low.x, high.y};
}

// Rounds the edges rather than the size, so that neighbouring patches leave no gap.
SDL_Rect spanning(Vec2 low, Vec2 high) {
  // Patches from 0 to 10.4 and from 10.4 to 20.8 become 0 to 10 and 10 to 21. Rounding each width
  // instead would end the second at 20.
  const int left = rounded(low.x);
  const int top = rounded(kScreen.height - high.y);
  return {left, top, rounded(high.x) - left, rounded(kScreen.height - low.y) - top};
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer), images_(renderer) { startOver(); }

void Painter::startOver() {
  scaled_.clear();
  images_.clear();
  painted_.reset();
  aheadChanged_ = false;
  canvas_ = createCanvas();
  // Ahead of the first transition, whose first frame has every picture to decode as well.
  outgoing_ = createCanvas();
  incoming_ = createCanvas();
}

TextureHandle Painter::createCanvas() const {
  return TextureHandle(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888,
                                         SDL_TEXTUREACCESS_TARGET, rounded(kScreen.width),
                                         rounded(kScreen.height)));
}

bool Painter::paint(Frame frame) {
  // Only once a frame has been shown, so that they never hold one up.
  if (std::exchange(aheadChanged_, false)) images_.decodeAhead(painted_->ahead);
  if (frame == painted_) return false;
  aheadChanged_ = !painted_ || painted_->ahead != frame.ahead;
  // The pictures decode while the texts are laid out.
  images_.request({&frame.scene, &frame.outgoing});
  // canvas_ can be patched up only if it holds a scene with the same clear colour; after a
  // transition it holds the collage, and the scene is painted whole.
  const bool wasTransition = painted_ && painted_->collage;
  if (frame.collage) {
    paintTransition(frame, *frame.collage);
  } else if (painted_ && !wasTransition && painted_->clearColor == frame.clearColor) {
    paintScene(canvas_.get(), frame.scene, frame.clearColor,
               damageBetween(painted_->scene, frame.scene));
  } else {
    paintScene(canvas_.get(), frame.scene, frame.clearColor);
  }
  if (wasTransition && !frame.collage) {
    outgoing_.reset();
    incoming_.reset();
  }
  // Replaced before trim(), which drops texts that nobody but the cache holds: the old frame would
  // still hold its own.
  painted_ = std::move(frame);
  images_.trim();
  // A copy last used in paint 100 stays through paint 160 and goes in paint 161.
  std::erase_if(scaled_, [this](const auto& entry) {
    return entry.second.lastUse + kScaledFramesKept < paints_;
  });
  ++paints_;
  return true;
}

void Painter::copyToOutput() {
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetTextureScaleMode(canvas_.get(), SDL_ScaleModeLinear);
  SDL_RenderCopy(renderer_, canvas_.get(), nullptr, nullptr);
}

// In the node's own space. A text's ink may be smaller or larger than its box.
Rect Painter::areaOf(const DrawCommand& command) {
  const auto* text = std::get_if<std::shared_ptr<const TextBlock>>(&command.look);
  if (text == nullptr) return Rect::of(command.size);
  // Lays the text out if it is new. The offset counts down from the top of the box: in a box 40
  // high, ink 30 high with an offset of 5 has its lower edge at 40 - 5 - 30 = 5.
  const Image& image = images_.of(*text);
  return {image.offset.x, command.size.height - image.offset.y - image.size.height,
          image.size.width, image.size.height};
}

// With room for rounding.
Rect Painter::reachOf(const DrawCommand& command) {
  return command.transform.bounds(areaOf(command)).padded(3);
}

// While the game idles, this is mostly no more than the falling ticket.
Rect Painter::damageBetween(std::span<const DrawCommand> before,
                            std::span<const DrawCommand> after) {
  Rect damage;
  // Whatever the lists do not share, place by place from their end or else from their start.
  const std::size_t sharedTail =
      std::mismatch(before.rbegin(), before.rend(), after.rbegin(), after.rend()).first -
      before.rbegin();
  // If X is put into A B C to make A X B C, the shared tail is two long, A matches from the start,
  // and only X adds to the damage.
  const auto addChanges = [&](std::span<const DrawCommand> list,
                              std::span<const DrawCommand> other) {
    for (std::size_t i = 0; i + sharedTail < list.size(); ++i) {
      if (i + sharedTail >= other.size() || list[i] != other[i])
        damage = damage.united(reachOf(list[i]));
    }
  };
  // Both ways, since the old place of a moved item has to be painted over as well as its new one.
  addChanges(before, after);
  addChanges(after, before);

  // Taking in a picture that must be repainted whole may bring the damage up to another.
  std::vector<Rect> stretched;
  for (const DrawCommand& command : after) {
    if (isTurned(command)) stretched.push_back(reachOf(command));
  }
  const auto touches = [&damage](const Rect& rect) { return !rect.intersection(damage).empty(); };
  // Searches from the start each time, as the grown damage may touch a rectangle passed over
  // before. Each round removes one, so the loop ends.
  for (auto next = stretched.begin();
       (next = std::ranges::find_if(stretched, touches)) != stretched.end();) {
    damage = damage.united(*next);
    stretched.erase(next);
  }
  return damage;
}

void Painter::paintScene(SDL_Texture* canvas, const DrawList& list, Color clearColor,
                         const Rect& damage) {
  images_.prepare(list);
  clear(canvas, clearColor, damage);
  // Drawing stays inside the damage because nothing outside it was cleared: a translucent item
  // painted there again would come out denser.
  const SDL_Rect limit = onCanvas(damage);
  for (const DrawCommand& command : list) {
    SDL_Rect clip = onCanvas(command.clip);
    if (reachOf(command).intersection(damage).empty() ||
        SDL_IntersectRect(&limit, &clip, &clip) == 0)
      continue;
    SDL_RenderSetClipRect(renderer_, &clip);
    std::visit([&](const auto& look) { draw(look, command); }, command.look);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void Painter::paintTransition(const Frame& frame, const Collage& collage) {
  const auto refresh = [&](TextureHandle& canvas, DrawList Frame::*list) {
    if (painted_ && painted_->collage && (*painted_).*list == frame.*list) return;
    if (!canvas) canvas = createCanvas();
    paintScene(canvas.get(), frame.*list, frame.clearColor);
  };
  refresh(outgoing_, &Frame::outgoing);
  refresh(incoming_, &Frame::scene);
  // Also makes canvas_ the render target again, which the patches below rely on after paintScene()
  // has switched it.
  clear(canvas_.get(), collage.backdrop, Rect::of(kScreen));
  for (const Patch& patch : collage.patches) draw(patch);
}

void Painter::clear(SDL_Texture* canvas, Color color, const Rect& area) {
  const SDL_Rect pixels = onCanvas(area);
  SDL_SetRenderTarget(renderer_, canvas);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, color.red, color.green, color.blue, SDL_ALPHA_OPAQUE);
  SDL_RenderFillRect(renderer_, &pixels);
}

void Painter::draw(const SpriteFrame& frame, const DrawCommand& command) {
  const Image& image = images_.of(frame.texture);
  copy(image, image.placeholder ? Rect::of(image.size) : frame.rect, command);
}

void Painter::draw(const std::shared_ptr<const TextBlock>& text, const DrawCommand& command) {
  const Image& image = images_.of(text);
  copy(image, Rect::of(image.size), command);
}

void Painter::draw(Color color, const DrawCommand& command) {
  const SDL_Rect area = onCanvas(command.transform.bounds(Rect::of(command.size)));
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, color.red, color.green, color.blue, command.opacity);
  SDL_RenderFillRect(renderer_, &area);
}

void Painter::draw(const Patch& patch) {
  const Uint8 light = byteOf(patch.brightness);
  const SDL_Color tint{light, light, light, byteOf(patch.opacity)};
  SDL_Texture* const scene =
      (patch.source == Patch::Source::Outgoing ? outgoing_ : incoming_).get();
  SDL_SetTextureBlendMode(scene, patch.opacity < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  // These serve SDL_RenderCopy(); SDL_RenderGeometry() ignores them and takes the tint from the
  // vertices instead.
  SDL_SetTextureColorMod(scene, light, light, light);
  SDL_SetTextureAlphaMod(scene, tint.a);

  if (isUpright(patch)) {
    const SDL_Rect from = spanning(patch.corners[0].inScene, patch.corners[2].inScene);
    const SDL_Rect to = spanning(patch.corners[0].onScreen, patch.corners[2].onScreen);
    if (SDL_RectEmpty(&from) == 0 && SDL_RectEmpty(&to) == 0)
      SDL_RenderCopy(renderer_, scene, &from, &to);
    return;
  }
  const std::vector<SDL_Vertex> triangles = trianglesOf(patch, tint);
  SDL_RenderGeometry(renderer_, scene, triangles.data(), static_cast<int>(triangles.size()),
                     nullptr, 0);
}

void Painter::copy(const Image& image, const Rect& source, const DrawCommand& command) {
  const Rect area = areaOf(command);
  SDL_Texture* const texture = image.texture.get();
  const bool solid = image.opaque && command.opacity == SDL_ALPHA_OPAQUE;
  const Vec2 xAxis = command.transform.xAxis;
  const Vec2 yAxis = command.transform.yAxis;
  // A mirrored picture is flipped across, and then turned by the angle of its flipped x axis.
  const bool mirrored = xAxis.x * yAxis.y - xAxis.y * yAxis.x < 0;
  // With x mirrored, the flip alone does it, at 0 degrees. With y mirrored, an xAxis of (1, 0) is
  // negated to (-1, 0), which gives a half turn on top of the flip. The angle's sign changes
  // because SDL turns clockwise while y points up here.
  const double side = mirrored ? -1 : 1;
  const double degrees = -std::atan2(side * xAxis.y, side * xAxis.x) * 180 / std::numbers::pi;
  SDL_SetTextureBlendMode(texture,
                          solid && degrees == 0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(texture, command.opacity);

  // The axes' lengths are the scales: an area 100 wide with an xAxis of length 2 becomes 200 wide.
  // The rectangle is laid around the transformed centre, the point that SDL_RenderCopyEx() turns
  // about when it is given none.
  const Size size{area.width * std::hypot(xAxis.x, xAxis.y),
                  area.height * std::hypot(yAxis.x, yAxis.y)};
  const Vec2 corner = command.transform.apply(area.centre()) - size.centre();
  const SDL_Rect from = wholePixels(source);
  const SDL_Rect to = onCanvas({corner.x, corner.y, size.width, size.height});
  if (SDL_RectEmpty(&from) != 0 || SDL_RectEmpty(&to) != 0) return;
  if (degrees == 0 && !mirrored && (from.w != to.w || from.h != to.h)) {
    SDL_Texture* const scaled = scaledCopy(image, from, to);
    SDL_SetTextureBlendMode(scaled, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(scaled, command.opacity);
    SDL_RenderCopy(renderer_, scaled, nullptr, &to);
    return;
  }
  SDL_RenderCopyEx(renderer_, texture, &from, &to, degrees, nullptr,
                   mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

SDL_Texture* Painter::scaledCopy(const Image& image, const SDL_Rect& from, const SDL_Rect& to) {
  SDL_Texture* const texture = image.texture.get();
  // The key leaves out the place on the canvas and the opacity, so a picture that moves or fades
  // reuses its copy; the serial keeps a new image at an old address from matching.
  const ScaledKey key{image.serial, from.x, from.y, from.w, from.h, to.w, to.h};
  auto [entry, isNew] = scaled_.try_emplace(key);
  entry->second.lastUse = paints_;
  if (!isNew) return entry->second.texture.get();

  // Kept to be put back: this runs in the middle of a scene, and switching the target loses the
  // clip.
  SDL_Texture* const target = SDL_GetRenderTarget(renderer_);
  SDL_Rect clip{};
  SDL_RenderGetClipRect(renderer_, &clip);
  entry->second.texture.reset(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, to.w, to.h));
  SDL_SetRenderTarget(renderer_, entry->second.texture.get());
  // Plain copying keeps the pixels' own alpha; the opacity is applied when the copy is drawn.
  // copy() sets both modes anew for each use of the texture.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureAlphaMod(texture, SDL_ALPHA_OPAQUE);
  SDL_RenderCopy(renderer_, texture, &from, nullptr);
  SDL_SetRenderTarget(renderer_, target);
  SDL_RenderSetClipRect(renderer_, SDL_RectEmpty(&clip) != 0 ? nullptr : &clip);
  return entry->second.texture.get();
}

}  // namespace engine::backend
