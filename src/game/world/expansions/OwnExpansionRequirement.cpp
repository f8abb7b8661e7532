/*
 * Matches an item by its type alone, whichever piece of land it stands for, and takes the name to
 * show from the localised text "expansion".
 */
#include "game/world/expansions/OwnExpansionRequirement.h"

#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/world/expansions/ExpansionItem.h"

namespace Requirements {

bool OwnExpansionRequirement::ItemMatch(const Item::BaseItem& item) const {
    return As<ExpansionItem>(&item) != nullptr;
}

std::string OwnExpansionRequirement::GetItemName() const {
    return Utils::LocalizationUtils::Get("expansion");
}

}  // namespace Requirements
