#include "game/avatars/BodyPartItemDatabase.h"

#include "game/gamedata/descriptions/DescriptionDatabase.h"

BodyPartItemDatabase::BodyPartItemDatabase()
    : bodyPartItemDescriptions(DescriptionDatabase::FindDescriptions<AvatarItemDescription>()) {}

AvatarItemDescription* BodyPartItemDatabase::FindDefaulAvatarItemDescription(OutfitType outfit, ItemCategory category,
                                                                             Gender gender) const {
    for (AvatarItemDescription* item : bodyPartItemDescriptions) {
        if (item->defaultEntry && item->category == category && item->IsAvailableForGender(gender) &&
            item->IsAvailableForOutfit(outfit)) {
            return item;
        }
    }
    return nullptr;
}
