#pragma once

#include <vector>

#include "game/items/ItemComponent.h"

class Lootable;
class LootReward;
class Loots;

/// <sticker>: the item is a collectible whose spare copies can be traded in.
class StickerDescription : public ItemComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    Ptr<Lootable> discardLoot;
};

namespace Item {

/// Trades spare stickers in for their discard loot.
class StickerComponent : public ItemComponent {
public:
    explicit StickerComponent(StickerDescription* description);

    /// One roll, multiplied by the count. Null when the sticker has no discard loot.
    Ptr<Loots> CreateDiscardLoots(int count) const;
    /// Journals the discard. `rewards` receives what was granted, which is pending.
    bool TryDiscard(int count, std::vector<Ptr<LootReward>>& rewards);

    const Ptr<StickerDescription> stickerDescription;
};

}  // namespace Item
