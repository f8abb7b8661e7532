#pragma once

#include <optional>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "game/items/BaseItem.h"
#include "game/server/saves/Savable.h"

class CommunityEventDescription;
class CommunityEventLevelDescription;
class CommunityEventOrderIngredientDescription;
class CommunityEventOrderIngredientNode;
class LootReward;

using LootRewards = std::vector<Ptr<LootReward>>;

/// One open order: so many units of one ingredient, for one of the event's orders.
class CommunityEventOrderIngredient : public Managed, public JsonSavable {
public:
    CommunityEventOrderIngredient(CommunityEventOrderIngredientDescription* ingredientDescription, int count,
                                  int orderId)
        : ingredientDescription(ingredientDescription), count(count), orderId(orderId) {}

    Ptr<Utils::JsonNode> WriteSaveData() override;
    /// Takes the count and the order; the caller has chosen the ingredient.
    void ReadSaveData(const Utils::JsonNode& record) override;
    Ptr<CommunityEventOrderIngredientNode> GetOrderIngredientNode();

    Ptr<CommunityEventOrderIngredientDescription> ingredientDescription;
    int count = 0;
    int orderId = 0;
};

/// The player's part in the running community event: the open orders, the points not yet spent on a level, the
/// personal level and the start of the event's window. Every action changes the state at once, credits its rewards
/// as pending and journals one command.
class CommunityEventItem : public Item::BaseItem {
public:
    explicit CommunityEventItem(ItemDescription* description) : BaseItem(description) {}

    CommunityEventDescription* communityEventDescription() const;
    int Points() const { return points; }
    void SetPoints(int value);
    /// Level 1 until the player climbs.
    CommunityEventLevelDescription* LevelDescription() const;
    int Level() const;
    DateTime StartTime() const { return startTime; }

    int GetCumulativePoints() const;
    bool HasReachedBadgePoints() const;
    bool IsMaxLevel() const;
    bool CanLevelUp() const;
    std::optional<DateTime> GetExpireTime() const;
    std::optional<double> GetExpireTimeLeftInSeconds(DateTime now) const;
    std::optional<double> GetExpireTimeLeftInHours(DateTime now) const;
    bool IsExpired(DateTime now) const;
    int GetCurrentGlobalLevelForAnalytics() const;
    std::vector<Ptr<CommunityEventOrderIngredientNode>> GetOrderIngredientNodes() const;

    void StartCommunityEvent(LocalPlayer& player, DateTime now);
    /// False, changing nothing, when the player lacks the units.
    bool TryContribute(CommunityEventOrderIngredient* orderIngredient, DateTime now,
                       std::optional<LootRewards>& lootRewards);
    /// Pays the loot of the level left behind, pending until its box is collected.
    bool TryLevelUp(std::optional<LootRewards>& lootRewards);
    void StopCommunityEvent(long long globalScore, std::optional<LootRewards>& lootRewards);
    void SendBadgeUnlockedAnalyticsEvent();

    Event<CommunityEventOrderIngredient*> OrderIngredientChangedEvent;
    Event<> PointsUpdatedEvent;
    Event<> LevelUpEvent;

    std::vector<Ptr<CommunityEventOrderIngredient>> orderIngredients;

protected:
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    std::optional<long long> CachedGlobalScore() const;

    DateTime startTime = DateTime::UnixEpoch();
    int points = 0;
    mutable Ptr<CommunityEventLevelDescription> levelDescription;
};
