#pragma once

#include <string>

#include "game/foundation/utils/RandomUtils.h"
#include "game/items/BaseItem.h"

namespace Requirements {
class RequirementGroup;
}

/// <chatSticker>: a picture that a club member posts in the chat. A permanent one is always there; any other is owned
/// in a count, and posting one uses one up.
class ChatStickerItemDescription : public ItemDescription, public Utils::Weightable {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;
    SceneObject* CreateIcon(SceneObject* parent) override;
    int GetWeight() const override { return weight; }

    /// Whether the sticker menu and the boxes offer it.
    bool AreRequirementsSatisfied() const;

    std::string prefab;
    Ptr<Requirements::RequirementGroup> requirements;
    int weight = 1;
    bool isPermanent = false;
};

namespace Item {

/// The player's stack of one sticker.
class ChatStickerItem : public BaseItem {
public:
    using BaseItem::BaseItem;

    void RemoveStickers(int count);
};

}  // namespace Item
