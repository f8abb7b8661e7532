#pragma once

#include "game/items/references/ItemReferenceDescription.h"

/// <prefab>: a piece of scenery at a point of the scene.
class PlacedPrefabDescription : public ItemReferenceDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() const override;

    float x = 0;
    float y = 0;
    float z = 0;
};
