#pragma once

#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "game/items/BaseItem.h"
#include "game/items/ItemDescription.h"
#include "game/items/rewards/LootReward.h"

class LootSubEntryDescription;
namespace Item {
class Appointment;
}

/// <helpExp> in the game data: how many points fill the help bar, the rewards that a full bar may pay, and how long
/// after a claim no points are earned.
class HelpExpItemDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;

    int points = 0;
    int reviveTreePoints = 0;
    int helpFoodTruckOrderPoints = 0;
    int cooldownDurationSeconds = 0;
    std::vector<Ptr<LootSubEntryDescription>> lootSubEntries;
};

/// The points that the player has earned by helping since his last claim, and the cooldown that each claim starts.
class HelpExpItem : public Item::BaseItem {
public:
    explicit HelpExpItem(ItemDescription* description);

    HelpExpItemDescription* GetHelpExpItemDescription() const;

    bool CanAddPoints(DateTime now) const;
    bool CanClaimReward() const;
    /// Rolls one reward, credits it as pending, starts the cooldown and journals "ClaimHelpReward". False, with no
    /// rewards, while the bar is not full.
    bool TryClaimReward(DateTime now, LootRewards& rewards);

    int points = 0;
    Ptr<Item::Appointment> cooldown;
    Event<> HelpRewardClaimedEvent;

protected:
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    Ptr<LootReward> RollReward() const;
};
