#pragma once

#include <optional>
#include <string>
#include <string_view>

class FoodTruckLevelDescription;
class ItemDescription;
class SceneObject;

namespace FoodTruckUtils {

/// Names the first bonus that grows from one level to the next. None when none does.
std::optional<std::string> CreateUpgradeDescription(const FoodTruckLevelDescription& level,
                                                    const FoodTruckLevelDescription& nextLevel);
std::string CreateValuePercentageIncreaseText(float percentage, std::string_view key);
/// No item leaves the container empty.
void SetItemIcon(SceneObject* container, ItemDescription* item);

}  // namespace FoodTruckUtils
