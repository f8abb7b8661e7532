/*
 * Turns the numbers of building levels into localized sentences about what a level gains.
 * CreateLevelImprovementText finds the neighbouring levels in the chain and hands them to
 * CreateUpgradeDescription, which picks one gain and has it worded as a percentage or a count.
 * Replacement values are set in the localization utilities just before the text that uses them is
 * fetched.
 */
#include "game/production/functional/FunctionalBuildingUtils.h"

#include <cmath>

#include "game/avatars/pets/PetHouseDescription.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/items/ItemDescription.h"
#include "game/production/functional/FunctionalBuildingDescription.h"

namespace FunctionalBuildingUtils {

namespace Texts = Utils::LocalizationUtils;

namespace {

constexpr int kPercentStep = 5;
constexpr double kPercent = 100;

}  // namespace

std::optional<std::string> CreateValuePercentageIncreaseText(int firstValue, int newValue,
                                                             std::string_view localizationDescriptionKey) {
    // A missing reward reads as 0, and there is no share of nothing.
    if (firstValue == 0) {
        return std::nullopt;
    }
    // The floating-point division keeps the fraction until the result is rounded down to a
    // multiple of kPercentStep: from 30 to 47 is 56.7 percent, told as 55. A change of less than 5
    // percent is told as 0.
    const double share = std::abs(newValue - firstValue) / static_cast<double>(firstValue) * kPercent;
    const auto percentage = static_cast<std::int64_t>(std::floor(share / kPercentStep)) * kPercentStep;
    Texts::SetTempReplacementText("percentage", percentage);
    return Texts::Get(localizationDescriptionKey);
}

std::string CreateCountIncreaseText(int newCount, std::string_view localizationDescriptionKey) {
    Texts::SetTempReplacementText("count", newCount);
    return Texts::Get(localizationDescriptionKey);
}

std::optional<std::string> CreateUpgradeDescription(const FunctionalBuildingDescription& firstLevel,
                                                    const FunctionalBuildingDescription& level,
                                                    const FunctionalBuildingDescription& nextLevel) {
    // Growth is judged against the level before, but the percentage is measured from the first
    // level: with 20, 30 and 40 the text says 100. When the first level gives 0, no text results
    // and the next kind of gain is tried.
    if (nextLevel.GetExpReward() > level.GetExpReward()) {
        if (auto text = CreateValuePercentageIncreaseText(firstLevel.GetExpReward(), nextLevel.GetExpReward(),
                                                          "FunctionalBuildingUpgradeXP")) {
            return text;
        }
    }
    if (nextLevel.GetCoinReward() > level.GetCoinReward()) {
        if (auto text = CreateValuePercentageIncreaseText(firstLevel.GetCoinReward(), nextLevel.GetCoinReward(),
                                                          "FunctionalBuildingUpgradeCoin")) {
            return text;
        }
    }
    if (nextLevel.socialHelpCount > level.socialHelpCount) {
        return CreateCountIncreaseText(nextLevel.socialHelpCount, "FunctionalBuildingUpgradeSocialHelp");
    }
    return std::nullopt;
}

std::optional<std::string> CreateLevelImprovementText(
    const FunctionalBuildingDescription& functionalBuildingDescription) {
    // At level 1 this asks for level 0, which lies outside the chain and gives null, hence no
    // text.
    const FunctionalBuildingDescription* previous =
        functionalBuildingDescription.GetLevelDescription(functionalBuildingDescription.level - 1);
    const FunctionalBuildingDescription* first = functionalBuildingDescription.GetFirstLevelDescription();
    if (!previous || !first) {
        return std::nullopt;
    }
    return CreateUpgradeDescription(*first, *previous, functionalBuildingDescription);
}

bool IsPetBuilding(const ItemDescription& buildingItem) {
    return buildingItem.GetItemComponentDescription<PetHouseDescription>() != nullptr;
}

}  // namespace FunctionalBuildingUtils
