/*
 * Holds the list of avatar items behind one shared instance, with lookups that are const and leave
 * the list as the constructor filled it.
 */
#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/avatars/AvatarItemDescription.h"
#include "game/gamedata/descriptions/Database.h"

/// All avatar items, in the order of the game data.
class BodyPartItemDatabase : public Database {
public:
    using Items = std::vector<Ptr<AvatarItemDescription>>;

    BodyPartItemDatabase();

    static BodyPartItemDatabase& Instance() { return GetInstance<BodyPartItemDatabase>(); }

    // Returns a reference to the member, so take a copy before filtering or sorting.
    const std::vector<Ptr<AvatarItemDescription>>& BodyPartItemDescriptions() const { return bodyPartItemDescriptions; }
    // Static, so it groups whatever list it is given, such as a filtered one.
    static OrderedMap<ItemCategory, Items> GroupIntoCategories(const Items& items);
    Items FindAvatarItemDescriptionsInCategory(ItemCategory category) const;
    /// Null when there is none.
    AvatarItemDescription* FindDefaulAvatarItemDescription(OutfitType outfit, ItemCategory category,
                                                           Gender gender) const;

private:
    // The pointers returned by the default item lookup come from this list.
    std::vector<Ptr<AvatarItemDescription>> bodyPartItemDescriptions;
};
