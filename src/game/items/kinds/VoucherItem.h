#pragma once

#include "game/items/BaseItem.h"

namespace Item {
class VoucherItem;
}

/// <voucher>: a rare currency that buys what coins cannot.
class VoucherItemDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;
    Ptr<Item::VoucherItem> CreateVoucherItem();
    SceneObject* CreateIcon(SceneObject* parent) override;

    /// The icon's template.
    std::string prefabName;
};

namespace Item {

/// The player's stack of one voucher.
class VoucherItem : public BaseItem {
public:
    using BaseItem::BaseItem;

    VoucherItemDescription* VoucherDescription() const { return As<VoucherItemDescription>(description); }
};

}  // namespace Item
