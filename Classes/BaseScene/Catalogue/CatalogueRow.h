// One of the 58 rows of the job, business and pet windows, and the tag that its button carries.
#pragma once

#include <optional>

#include "Classes/Config/Config.h"
#include "engine/Widgets.h"

struct CatalogueRow {
  enum class Kind { Job, Business, Pet };

  // The last few rows of each kind have their tags after all the others.
  static constexpr int kFirstExtTag = 47;
  static constexpr int kExtTags = 11;

  Kind kind;
  int index;

  static CatalogueRow job(int index) { return {Kind::Job, index}; }
  static CatalogueRow business(int index) { return {Kind::Business, index}; }
  static CatalogueRow pet(int index) { return {Kind::Pet, index}; }
  static std::optional<CatalogueRow> withTag(int tag);

  int tag() const;
  // These read the stored level, and so also set the spec level of the row's kind.
  int level() const;
  Amount price() const;
  Amount gain() const;
  // A pet's are those of the form that it has reached.
  engine::Pictures pictures() const;

  // Only jobs have a top level.
  bool isFinished() const;
  // Adds the next level's gain to the income.
  void raiseIncome() const;
  void storeNextLevel() const;
};
