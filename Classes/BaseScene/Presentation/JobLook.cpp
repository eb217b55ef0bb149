/*
 * Turns a job index into sprite frames and the character's looping idle animation. The job selects
 * a numbered sheet and a list of cell indices; each index is then cut out of the sheet as a
 * square, and the loop strings those squares together. The cell size comes from
 * Config::character_size, so a job's entry there has to agree with the layout of its sheet.
 */
#include "Classes/BaseScene/Presentation/JobLook.h"

#include <fmt/core.h>

#include "Classes/Config/Config.h"
#include "engine/Engine.h"

namespace {

struct Costume {
  int sheet;
  std::vector<int> cells;
};

// Runs forward and back: pingPong(4) gives 4, 5, 6, 7, 6, 5, 4. In a loop the first cell shows
// twice in a row, once at the end and once at the start.
std::vector<int> pingPong(int k) { return {k, k + 1, k + 2, k + 3, k + 2, k + 1, k}; }

std::vector<int> straight(int k) { return {k, k + 1, k + 2, k + 3, k + 4, k + 5, k + 6}; }

const Costume& costumeOf(int job) {
  // The position in the table is the job index, so the order must not change. Several jobs share a
  // sheet and differ in their cells.
  static const std::array<Costume, Config::kJobs> kCostumes{{
      {5, pingPong(0)},                        // 0
      {1, pingPong(0)},                        // 1
      {6, {0, 0, 0, 1, 2, 3, 4, 5, 6, 6, 6}},  // 2
      {1, pingPong(4)},                        // 3
      {1, straight(8)},                        // 4
      {2, pingPong(0)},                        // 5
      {7, straight(0)},                        // 6
      {2, pingPong(4)},                        // 7
      {5, pingPong(4)},                        // 8
      {2, pingPong(8)},                        // 9
      {2, pingPong(12)},                       // 10
      {3, pingPong(0)},                        // 11
      {3, pingPong(4)},                        // 12
      {3, straight(8)},                        // 13
      {8, pingPong(0)},                        // 14
      {4, pingPong(0)},                        // 15
      {4, pingPong(4)},                        // 16
      {8, pingPong(4)},                        // 17
      {4, pingPong(8)},                        // 18
      {4, pingPong(12)},                       // 19
      {9, straight(0)},                        // 20
      {9, pingPong(8)},                        // 21
      {11, pingPong(0)},                       // 22
      {9, pingPong(12)},                       // 23
      {10, pingPong(0)},                       // 24
  }};
  return kCostumes.at(job);
}

}  // namespace

bool JobLook::hasLargeCells() const { return Config::character_size.at(job) != 0; }

double JobLook::scale() const { return hasLargeCells() ? 1.4 : 1.5; }

// Cells are counted row by row, three large or four small ones to a row. Index 5 is column 2, row
// 1 on a large sheet, at (682, 341), but column 1, row 1 on a small one, at (256, 256).
engine::SpriteFrame JobLook::cell(int index) const {
  const double side = hasLargeCells() ? 341 : 256;
  const std::div_t place = std::div(index, hasLargeCells() ? 3 : 4);
  const engine::Texture* characterTexture =
      engine::textures().load(fmt::format("Image/character/{}.png", costumeOf(job).sheet));
  return {characterTexture, {place.rem * side, place.quot * side, side, side}};
}

engine::SpriteFrame JobLook::firstFrame() const { return cell(costumeOf(job).cells.front()); }

engine::Action JobLook::idleLoop(double secondsPerFrame) const {
  engine::Animation characterAnimation{.secondsPerFrame = secondsPerFrame};
  for (const int index : costumeOf(job).cells) characterAnimation.frames.push_back(cell(index));
  const engine::Action characterAnimAction = engine::animate(characterAnimation);
  return engine::repeatForever(characterAnimAction);
}
