#pragma once

#include "game/items/BaseItem.h"

class AvatarItemDescription;

namespace Item {

/// A piece of clothing that is owned, but not being worn.
class AvatarItem : public BaseItem {
public:
    using BaseItem::BaseItem;

    AvatarItemDescription* GetAvatarItemDescription() const;

protected:
    using BaseItem::ReadSaveDataImpl;
    using BaseItem::WriteSaveDataImpl;
    void WriteSaveDataImpl(BinaryWriter& writer) override;
    void ReadSaveDataImpl(BinaryReader& reader) override;
};

}  // namespace Item
