/*
 * Stores an actor's looks as plain values and its clothes as item ids, which are resolved against
 * the game data each time the items are asked for. Reading keeps the ids as they come, while
 * writing goes through the same lookup as items(). The avatar items must therefore be in the
 * database before an actor is written.
 */
#include "game/debug/staging/MovieActorDescription.h"

#include "game/avatars/AvatarItemDescription.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"

namespace MovieStudio {

namespace {

constexpr std::string_view kNewActorName = "-- New Actor --";

}  // namespace

MovieActorDescription::MovieActorDescription() = default;

std::string MovieActorDescription::Name() const {
    return HasName() ? Description::Name() : std::string(kNewActorName);
}

void MovieActorDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("gender", gender, Gender::FEMALE).Compared();
    fields.Attribute("bodySize", bodySize, 0).Compared();
    fields.Attribute("outfit", outfit, OutfitType::Casual).Compared();
    if (fields.IsWriting()) {
        // Only the items that the game data has are written.
        std::vector<int> known;
        for (const AvatarItemDescription* item : items()) {
            known.push_back(item->id);
        }
        fields.ListAttribute("items", known);
    } else {
        fields.ListAttribute("items", itemIds);
    }
}

std::vector<AvatarItemDescription*> MovieActorDescription::items() const {
    std::vector<AvatarItemDescription*> found;
    // Keeps order and duplicates: ids 3, 9, 3 with 9 unknown give the item 3 twice.
    for (const int itemId : itemIds) {
        if (auto* item = DescriptionDatabase::FindDescription<AvatarItemDescription>(itemId)) {
            found.push_back(item);
        }
    }
    return found;
}

void MovieActorDescription::setItems(const std::vector<AvatarItemDescription*>& value) {
    itemIds.clear();
    // Each pointer is dereferenced, so the list must hold no null.
    for (const AvatarItemDescription* item : value) {
        itemIds.push_back(item->id);
    }
}

}  // namespace MovieStudio
