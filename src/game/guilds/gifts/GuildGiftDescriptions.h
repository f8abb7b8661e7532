#pragma once

#include "game/items/ItemComponent.h"
#include "game/items/ItemComponentDescription.h"
#include "game/items/ItemDescription.h"

class GuildGiftItem;

/// <guildGift>: the one description of the player's club gift request, with how long a request stays open and how
/// long after it the next may be made.
class GuildGiftItemDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;

    /// Seconds.
    float activeDuration = 0;
    /// Seconds.
    float cooldownDuration = 0;
};

/// <guildGiftable>, on an ingredient: members of a club may ask one another for it.
class GuildGiftableDescription : public ItemComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    /// The most that one member may give to one request.
    int maxDonationPerPlayer = 1;
    /// Help experience for each unit given.
    int helpPoints = 0;
    /// The units that one request asks for.
    int requestQuantity = 0;
};

/// Holds nothing: the ingredient's description says it all.
class GuildGiftableComponent : public Item::ItemComponent {
public:
    explicit GuildGiftableComponent(GuildGiftableDescription* description) : ItemComponent(description) {}
};
