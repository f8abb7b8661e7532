#pragma once

#include <optional>
#include <string>
#include <string_view>

class FunctionalBuildingDescription;
class ItemDescription;

/// The texts that tell what a level improves over the one before.
namespace FunctionalBuildingUtils {

/// None when the first value is 0, for which no share can be told.
std::optional<std::string> CreateValuePercentageIncreaseText(int firstValue, int newValue,
                                                             std::string_view localizationDescriptionKey);
std::string CreateCountIncreaseText(int newCount, std::string_view localizationDescriptionKey);
/// The first that grows of experience, coins and help slots; none when nothing does.
std::optional<std::string> CreateUpgradeDescription(const FunctionalBuildingDescription& firstLevel,
                                                    const FunctionalBuildingDescription& level,
                                                    const FunctionalBuildingDescription& nextLevel);
/// What this level improves over the one below it; none at the first level.
std::optional<std::string> CreateLevelImprovementText(
    const FunctionalBuildingDescription& functionalBuildingDescription);
bool IsPetBuilding(const ItemDescription& buildingItem);

}  // namespace FunctionalBuildingUtils
