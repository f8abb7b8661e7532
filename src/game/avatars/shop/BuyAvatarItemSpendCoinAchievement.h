/*
 * Declares an achievement driven by the avatar purchase event, together with the description type
 * that creates it from game data.
 */
#pragma once

#include "game/quests/achievements/AchievementKinds.h"

namespace Item {
class AvatarItem;
}

namespace Achievements {

/// Adds up the coins paid for clothes of its category.
class BuyAvatarItemSpendCoinAchievement : public BusAchievement {
public:
    using BusAchievement::BusAchievement;

    void RegisterListeners() override;
    void RemoveListeners() override;

private:
    void OnAvatarItemPurchased(Item::AvatarItem* item);
};

}  // namespace Achievements

// The second argument makes this a category description, which the listener's static_cast depends
// on.
class BuyAvatarItemSpendCoinAchievementDescription
    : public AchievementKindDescription<Achievements::BuyAvatarItemSpendCoinAchievement,
                                        CategoryAchievementDescription> {};
