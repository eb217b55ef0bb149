// How the player character looks in each job, and how he changes into it.
#pragma once

#include "engine/Action.h"

// The cut-scenes take turns, by the new job's index.
enum class JobChangeEffectKind { Hole = 0, FittingRoom = 1, Beam = 2, Transform = 3 };

inline constexpr int kJobChangeEffectKinds = 4;

struct JobLook {
  int job;

  // Makes up for the size of the sheet's cells.
  double scale() const;
  engine::SpriteFrame cell(int index) const;
  engine::SpriteFrame firstFrame() const;
  engine::Action idleLoop(double secondsPerFrame) const;
  JobChangeEffectKind changeEffect() const {
    return static_cast<JobChangeEffectKind>(job % kJobChangeEffectKinds);
  }

 private:
  bool hasLargeCells() const;
};
