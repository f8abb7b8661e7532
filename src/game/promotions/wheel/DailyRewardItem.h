#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "game/items/BaseItem.h"
#include "game/items/rewards/LootReward.h"

class AmountCostDescription;
class DailyRewardItemDescription;
class LocalPlayer;
class LootMultiplierReward;

/// The player's daily wheel: one free spin each UTC day, more bought at a price that rises with each spin since the
/// free one, and the ten rewards that the wheel shows today. Landing on the multiplier grants another spin whose prize
/// is multiplied. Each operation journals what it changes; a refusal changes nothing.
class DailyRewardItem : public Item::BaseItem {
public:
    explicit DailyRewardItem(DailyRewardItemDescription* description);

    /// The player's item of the first wheel description, added when he has none. Null without a player or a wheel.
    static DailyRewardItem* FindOrAdd(LocalPlayer* player);

    /// Whether the last free spin was taken on an earlier UTC day.
    bool HasFreeSpin() const;
    bool CanSpin() const { return hasSpin || HasFreeSpin(); }
    bool CanBuySpin() const { return !hasSpin; }
    bool HasMultiplier() const { return multiplier > 1; }
    bool HasHeldSpin() const { return hasSpin; }
    int SpinCount() const { return spinCount; }
    int Multiplier() const { return multiplier; }
    DateTime FreeSpinTime() const { return freeSpinTime; }
    /// The start of the next UTC day.
    DateTime GetMidnight() const;
    /// The price of the next bought spin; null when the game data give none.
    AmountCostDescription* GetCostToSpin() const;

    bool PurchaseSpin();
    /// The wheel's rewards, slot 1 first. They are drawn anew once a UTC day and whenever the level changes.
    const LootRewards& GetRewardsForLevel();
    void AddMultiplierReward(LootMultiplierReward& reward);
    /// `prizeReward` is what was granted, `otherRewards` the heat and quest rewards that came with it; all are pending.
    void AddPrizeToPlayer(const LootReward& prize, DateTime now, Ptr<LootReward>& prizeReward,
                          LootRewards& otherRewards);

    const Ptr<DailyRewardItemDescription> dailyRewardItemDescription;

    Event<> SpinPurchaseEvent;
    Event<> SpinEvent;

protected:
    void WriteSaveDataImpl(BinaryWriter& writer) override;
    void ReadSaveDataImpl(BinaryReader& reader) override;
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    void CreateRewardsForLevel(int level);
    Ptr<LootReward> GetRandomRewardInSlot(int slot, int level) const;
    void RegisterSpin();
    static Ptr<LootReward> MultipliedPrize(const LootReward& prize, int factor);

    LootRewards rewards;
    int lastLevel = 0;
    int spinCount = 0;
    DateTime freeSpinTime = DateTime::UnixEpoch();
    DateTime lastRewardRefresh = DateTime::UnixEpoch();
    int multiplier = 1;
    bool hasSpin = false;
};
