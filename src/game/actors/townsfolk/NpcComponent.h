#pragma once

#include <vector>

#include "game/items/ItemComponentDescription.h"

class DefaultCustomizationDescription;

/// <npcBehaviour>: one of the game's own characters, and the looks that it may have.
class NpcComponentDescription : public ItemComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    std::vector<Ptr<DefaultCustomizationDescription>> defaultCustomizationDescriptions;
};
