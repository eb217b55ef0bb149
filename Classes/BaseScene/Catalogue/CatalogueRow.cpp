/*
 * Translates between the number a button carries and a row's kind and index, and reads or changes
 * that row through Config. One table of tag ranges serves both directions. A second gives each
 * kind its Config functions, so that only the pet's picture and the job's top level need a test of
 * the kind. No level is kept here: level() asks Config afresh.
 */
#include "Classes/BaseScene/Catalogue/CatalogueRow.h"

#include <stdexcept>

#include "Classes/BaseScene/Pieces.h"
#include "Classes/Config/Saturate.h"

namespace {

using Kind = CatalogueRow::Kind;

struct TagRange {
  int firstTag;
  Kind kind;
  int firstIndex;
  int count;
};

// Ranges must not overlap or leave gaps. The first three end at 46 and the rest start at
// kFirstExtTag, so job 20 has tag 47, not 20.
constexpr std::array<TagRange, 6> kTagRanges{{
    {0, Kind::Job, 0, 20},
    {20, Kind::Business, 0, 20},
    {40, Kind::Pet, 0, 7},
    {47, Kind::Job, 20, 5},
    {52, Kind::Business, 20, 5},
    {57, Kind::Pet, 7, 1},
}};

struct Rules {
  int (*level)(int index);
  void (*setLevel)(int level, int index);
  Amount (*price)(int index);
  Amount (*gain)(int index);
  void (*raiseIncome)(Amount gain);
  std::string_view pictureStem;
};

const Rules& rulesOf(Kind kind) {
  using C = Config;
  // In the order of Kind, whose value is the position here. Only jobs raise the touch pay.
  static constexpr std::array<Rules, 3> kRules{{
      {C::getJLevel, C::setJLevel, C::getJLevelMoney, C::getJGainMoney, C::raiseTouchPay, "job"},
      {C::getBLevel, C::setBLevel, C::getBLevelMoney, C::getBGainMoney, C::raisePay, "business"},
      {C::getPLevel, C::setPLevel, C::getPLevelMoney, C::getPGainMoney, C::raisePay, "pet"},
  }};
  return kRules.at(static_cast<std::size_t>(kind));
}

}  // namespace

std::optional<CatalogueRow> CatalogueRow::withTag(int tag) {
  for (const TagRange& range : kTagRanges) {
    if (tag >= range.firstTag && tag < range.firstTag + range.count) {
      // Tag 49 lies in the range from 47, and 20 + 49 - 47 makes it job 22.
      return CatalogueRow{range.kind, range.firstIndex + tag - range.firstTag};
    }
  }
  return std::nullopt;
}

int CatalogueRow::tag() const {
  const auto range = std::ranges::find_if(kTagRanges, [this](const TagRange& candidate) {
    return candidate.kind == kind && index >= candidate.firstIndex &&
           index < candidate.firstIndex + candidate.count;
  });
  if (range == kTagRanges.end()) {
    throw std::out_of_range(fmt::format("there is no catalogue row {} of its kind", index));
  }
  return range->firstTag + index - range->firstIndex;
}

int CatalogueRow::level() const { return rulesOf(kind).level(index); }

Amount CatalogueRow::price() const { return rulesOf(kind).price(index); }

Amount CatalogueRow::gain() const { return rulesOf(kind).gain(index); }

engine::Pictures CatalogueRow::pictures() const {
  // Each pet takes kPetForms consecutive numbers, offset by the form reached. File names count
  // from 1, so job 0 uses job1.
  const int picture =
      kind == Kind::Pet ? Config::kPetForms * index + Config::petForm(level()) : index;
  return buttonPictures(fmt::format("Image/{}{}", rulesOf(kind).pictureStem, picture + 1));
}

bool CatalogueRow::isFinished() const {
  return kind == Kind::Job && level() >= Config::kTopJobLevel;
}

void CatalogueRow::raiseIncome() const { rulesOf(kind).raiseIncome(gain()); }

void CatalogueRow::storeNextLevel() const {
  // 1LL makes the sum a long long, so a level at int's maximum does not overflow before it is
  // narrowed.
  rulesOf(kind).setLevel(saturatedInt(level() + 1LL), index);
}
