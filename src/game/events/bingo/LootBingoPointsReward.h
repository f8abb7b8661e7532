#pragma once

#include "game/items/rewards/LootValueReward.h"
#include "game/ui/flying/FlyTargets.h"

class BingoEventBoostItemDescription;
class BingoEventItem;

/// Where bingo points fly to. It is only a landing point.
class BingoPointsSliderTarget : public FixedFlyTarget<BingoPointsSliderTarget> {};

/// Points of a bingo event item, valid while the event has not expired. Its icons are always plain points.
class LootBingoPointsReward : public LootValueReward {
public:
    static constexpr int POINTS_PER_REWARDLET = 10;

    explicit LootBingoPointsReward(BingoEventItem* bingoEventItem = nullptr, int amount = 0);

    bool IsValid(LocalPlayer& player) const override;
    void AddToPlayer(LocalPlayer& player) override;
    void SetEarnEventParameters(AnalyticsEvent* /*event*/) const override {}
    void NotifyEarnEvent(LocalPlayer& /*player*/, AnalyticsEvent* /*event*/) const override {}

    OptionalText GetName() const override;
    OptionalText GetNameWithoutCount() const override;
    SceneObject* CreateIcon(SceneObject* container) override;
    SceneObject* GetRewardletTarget() const override { return BingoPointsSliderTarget::Target(); }
    LootRewards CreateRewardletLootRewards() override;

    Ptr<LootReward> CreateLootReward(int newAmount) const override;

    Ref<BingoEventItem> bingoEventItem;

protected:
    virtual const char* NameText() const { return "BingoPointsAmount"; }
};

/// The part of the points that a running boost added.
class LootBingoBoostPointsReward : public LootBingoPointsReward {
public:
    LootBingoBoostPointsReward(BingoEventBoostItemDescription* description, BingoEventItem* bingoEventItem, int amount)
        : LootBingoPointsReward(bingoEventItem, amount), description(description) {}

    SceneObject* CreateRewardletIcon(SceneObject* container) override;
    Ptr<LootReward> CreateLootReward(int newAmount) const override;

    Ptr<BingoEventBoostItemDescription> description;

protected:
    const char* NameText() const override { return "BoostBingoPointsAmount"; }
};

/// The bonus for completing a board before its speedy bingo ran out.
class LootBingoSpeedyPointsReward : public LootBingoPointsReward {
public:
    using LootBingoPointsReward::LootBingoPointsReward;

    Ptr<LootReward> CreateLootReward(int newAmount) const override;

protected:
    const char* NameText() const override { return "SpeedyBingoPointsAmount"; }
};
