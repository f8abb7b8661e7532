/*
 * Describes a sticker from the game data and lets its owned stack shrink. The weight and the
 * requirements read here steer the draw of the sticker boxes.
 */
#include "game/social/chat/stickers/ChatStickerItem.h"

#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/LocalPlayer.h"

void ChatStickerItemDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("prefab", prefab);
    fields.Child("requirements", requirements);
    // A sticker that names no weight gets 1, a third of the chance of one with weight 3.
    fields.Attribute("weight", weight, 1);
    fields.Attribute("isPermanent", isPermanent);
}

Ptr<Item::BaseItem> ChatStickerItemDescription::CreateItem() {
    return Make<Item::ChatStickerItem>(this);
}

SceneObject* ChatStickerItemDescription::CreateIcon(SceneObject* parent) {
    return Utils::SceneObjectUtils::InstantiateSceneObject(prefab, parent);
}

bool ChatStickerItemDescription::AreRequirementsSatisfied() const {
    // The requirements are an optional child, hence the check that allows for null.
    return Requirements::IsSatisfiedNullChecked(requirements);
}

namespace Item {

void ChatStickerItem::RemoveStickers(int count) {
    // A stack that nobody owns is left alone.
    if (LocalPlayer* player = Owner()) {
        player->RemoveItem(this, count);
    }
}

}  // namespace Item
