#pragma once

#include <string>

#include "game/items/ItemDescription.h"
#include "game/world/buildings/BaseItemBehaviour.h"

namespace Item {
class PrefabItem;
}

/// A kind of scenery that stands off the grid.
class PrefabItemDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;
    Ptr<Item::PrefabItem> CreatePrefabItem();

    std::string prefabName;
};

/// Puts its object where its piece of scenery stands.
class PrefabItemBehaviour : public BaseItemBehaviour {
public:
    Item::PrefabItem* GetPrefabItem() const;
    void UpdatePosition();

    void OnStarted() override { UpdatePosition(); }
};
