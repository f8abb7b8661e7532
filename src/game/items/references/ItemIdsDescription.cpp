/*
 * Reads and writes a list of item ids for one body part, and picks one at random.
 */
#include "game/items/references/ItemIdsDescription.h"

#include "game/avatars/BodyPart.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"

void ItemIdsDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("bodyPart", bodyPart, BodyPart::None);
    if (!fields.IsReading()) {
        fields.ListAttribute("ids", itemIds);
        return;
    }
    // A piece that is no number stands for wearing nothing there.
    std::vector<std::string> pieces;
    fields.ListAttribute("ids", pieces);
    // Emptied first, so reading twice does not append. The pieces 12, x and 7 become 12, 0 and 7,
    // which leaves "nothing" one chance in the pick.
    itemIds.clear();
    for (const std::string& piece : pieces) {
        itemIds.push_back(ParseInt(piece).value_or(0));
    }
}

int ItemIdsDescription::PickRandomItemId() const {
    return Utils::RandomUtils::PickRandom(itemIds);
}
