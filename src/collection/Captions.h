#pragma once

#include "collection/data/CollectionData.h"
#include "ui/widgets/CommonNGUINumberLabel.h"

namespace luminar {

/// A daily picture keeps its name a secret until it is completed.
inline std::string TitleOf(const CollectionData& picture) {
    return picture.type() == CollectionType::DAILY && !picture.CanUse() ? "？？？" : picture.mst->collectionName;
}

/// The "/64" that follows a count which is aligned to the right.
constexpr NumberParam GoalOf(NumberParam count, int goal) {
    count.value = goal;
    count.pivot = Pivot::LEFT;
    count.unit = NumberUnit::SLASH;
    return count;
}

}  // namespace luminar
