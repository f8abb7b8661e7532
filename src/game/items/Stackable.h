#pragma once

#include "game/items/ItemComponent.h"

/// <stackable>: the item is owned once, with a count.
class StackableDescription : public ItemComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    /// Below 1 there is no bound.
    int maxCount = 0;
    /// The stack stays owned when it is empty.
    bool permanent = false;
};

namespace Item {

/// An item's count, which starts at 1 and is silently held between 0 and its bound.
class Stackable : public ItemComponent {
public:
    explicit Stackable(StackableDescription* description);

    int Count() const { return count; }
    void SetCount(int value);
    bool IsAtMaxCount() const;

    void WriteSaveData(BinaryWriter& writer) override;
    void ReadSaveData(BinaryReader& reader) override;
    Ptr<Utils::JsonNode> WriteSaveData() override;
    void ReadSaveData(const Utils::JsonNode& record) override;

    const Ptr<StackableDescription> stackableDescription;

private:
    int count = 1;
};

}  // namespace Item
