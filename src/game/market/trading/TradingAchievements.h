#pragma once

#include "game/quests/achievements/AchievementKinds.h"

class MarketNpcSaleDescription;
class SaleNode;

namespace Achievements {

/// Adds up the coins that the player's collected sales brought.
class EarnTradeCoinAchievement : public BusAchievement {
public:
    using BusAchievement::BusAchievement;

    void RegisterListeners() override;
    void RemoveListeners() override;

private:
    void OnSaleCollected(SaleNode* sale);
};

/// Adds up the coins that the player paid for sales, to other players and to the default character.
class SpendTradeCoinAchievement : public BusAchievement {
public:
    using BusAchievement::BusAchievement;

    void RegisterListeners() override;
    void RemoveListeners() override;

private:
    void OnSaleBought(SaleNode* sale);
    void OnSaleBoughtFromDefaultFriend(MarketNpcSaleDescription* sale);
};

/// Counts the sales that the player puts up.
class CreateTradesAchievement : public CountingAchievement<&GameEventManager::MarketCreateSaleEvent> {
public:
    using CountingAchievement::CountingAchievement;
};

}  // namespace Achievements

class EarnTradeCoinAchievementDescription : public AchievementKindDescription<Achievements::EarnTradeCoinAchievement> {
};
class SpendTradeCoinAchievementDescription
    : public AchievementKindDescription<Achievements::SpendTradeCoinAchievement> {};
class CreateTradesAchievementDescription : public AchievementKindDescription<Achievements::CreateTradesAchievement> {};
