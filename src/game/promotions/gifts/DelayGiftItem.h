#pragma once

#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "game/items/BaseItem.h"
#include "game/items/rewards/LootReward.h"

class Lootable;

namespace Item {
class Appointment;
}

/// <delayGift>: a present that opens some time after it is first shown.
class DelayGiftItemDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;
    SceneObject* CreateIcon(SceneObject* parent) override;

    /// Seconds from the first showing until it can be collected; 0 when the data give none or a bad one.
    float duration = 0;
    Ptr<Lootable> loot;
    std::string iconPrefab;
    /// The text id of what the menu says while it waits.
    std::string description;
    /// Who hands it over.
    int actorId = 0;
};

/// A delayed gift that the player holds. Its timer starts the first time its menu shows; once it has run out the gift
/// can be collected, which credits its loot and takes the gift away. Both steps are journalled, once each.
class DelayGiftItem : public Item::BaseItem {
public:
    explicit DelayGiftItem(DelayGiftItemDescription* description);

    bool HasStarted() const;
    bool CanClaim(DateTime now) const;
    /// Seconds; 0 once it has run out, and before it has started.
    float GetTimeLeft(DateTime now) const;
    /// When it can be collected; none before it has started.
    std::optional<DateTime> GetClaimTime() const;

    bool TryStart(DateTime now);
    /// The rewards are credited and pending.
    bool TryClaim(DateTime now, LootRewards& rewards);

    const Ptr<DelayGiftItemDescription> delayGiftItemDescription;

    Event<DelayGiftItem*> ClaimedEvent;

protected:
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    Ptr<Item::Appointment> appointment;
};
