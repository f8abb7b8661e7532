/*
 * Creates vouchers and their icons from game data: CreateItem goes through CreateVoucherItem,
 * which callers can use to get the exact type, and the icon is instantiated from the template in
 * the "prefab" attribute.
 */
#include "game/items/kinds/VoucherItem.h"

#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"

void VoucherItemDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("prefab", prefabName);
}

Ptr<Item::BaseItem> VoucherItemDescription::CreateItem() {
    return CreateVoucherItem();
}

Ptr<Item::VoucherItem> VoucherItemDescription::CreateVoucherItem() {
    return Make<Item::VoucherItem>(this);
}

SceneObject* VoucherItemDescription::CreateIcon(SceneObject* parent) {
    return Utils::SceneObjectUtils::InstantiateSceneObject(prefabName, parent);
}
