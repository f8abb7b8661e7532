#pragma once

#include <string>

#include "game/gamedata/descriptions/DescriptionLoader.h"
#include "game/items/ItemComponentDescription.h"

class LocalPlayer;

/// Names the item that a product alone gives, and its icon. It makes no component, and no element of the game data
/// names it yet.
class ExclusiveItemComponentDescription : public ItemComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override { return nullptr; }

    int ExclusiveItemId() const { return itemDescriptionLoader.DescriptionId(); }
    /// Null when the id names no item.
    ItemDescription* ExclusiveItemDescription() const { return itemDescriptionLoader.Get(); }
    /// The player owns one already.
    bool IsClaimed(const LocalPlayer& player) const;

    std::string iconPrefab;

private:
    DescriptionLink<ItemDescription> itemDescriptionLoader;
};
