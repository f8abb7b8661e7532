/*
 * Fills one reward's entry in an offer with its icons, count and name. SetLootReward decides which
 * icons appear from the containers that the template has and whether an icon template is named,
 * and leaves the reward's own icon to CreateRewardIcon.
 */
#include "game/monetization/menus/IapLootEntry.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/market/shop/info/FunctionalItemInfoPanel.h"
#include "game/production/functional/FunctionalBuildingUtils.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/world/catalogue/ShopItemDescription.h"

void IapLootEntry::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
    fields.Add("rewardIconContainer", rewardIconContainer);
    fields.Add("rewardCountLabel", rewardCountLabel);
    fields.Add("rewardNameLabel", rewardNameLabel);
}

void IapLootEntry::SetLootReward(std::string_view iconTemplate, LootReward& reward) {
    // The reward's own icon is left out only when a named template has to take its container. With
    // both containers and a template, both icons appear; with rewardIconContainer alone, just the
    // template does.
    if (rewardIconContainer && (iconTemplate.empty() || iconContainer)) {
        CreateRewardIcon(reward);
    }
    if (SceneObject* container = iconContainer ? iconContainer : rewardIconContainer;
        container && !iconTemplate.empty()) {
        MenuUtils::SetIcon(container, iconTemplate);
    }
    MenuUtils::SetText(rewardCountLabel, std::to_string(reward.GetCount()));
    MenuUtils::SetText(rewardNameLabel, reward.GetName().value_or(""));
}

void IapLootEntry::CreateRewardIcon(LootReward& reward) {
    // Emptied first, so that filling the entry again does not stack icons.
    MenuUtils::Clear(rewardIconContainer);
    const auto* itemReward = As<LootItemReward>(&reward);
    const auto* item = itemReward ? As<ShopItemDescription>(itemReward->itemDescription) : nullptr;
    // A pet house shows its plain icon, not the walk along its levels.
    const bool isPetHouse = item && FunctionalBuildingUtils::IsPetBuilding(*item);
    // Only an item with functional info gets the animation through its levels. Rewards that are
    // not items, and items without that info, fall through to the plain icon.
    if (const auto functional = item && !isPetHouse ? FunctionalItemInfo::Of(*item) : std::nullopt) {
        auto* levels = rewardIconContainer->GetOrAdd<FunctionalBuildingLevelIconsAnimationEntry>();
        levels->SetAnimation(*functional, rewardIconContainer);
    } else {
        MenuUtils::SetUILayer(reward.CreateIcon(rewardIconContainer));
    }
}
