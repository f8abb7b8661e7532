#include "game/avatars/AvatarItemDescription.h"

#include <algorithm>

#include "game/gamedata/descriptions/XmlFields.h"

void AvatarItemOutfitDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("type", type);
    fields.Attribute("randomizeWeight", randomizeWeight);
}

AvatarItemOutfitDescription* AvatarItemDescription::GetOutfitDescription(OutfitType outfit) const {
    const auto found = std::ranges::find(outfits, outfit, [](const auto& entry) { return entry->type; });
    return found == outfits.end() ? nullptr : found->Get();
}

int AvatarItemDescription::GetRandomizationWeightForOutfit(OutfitType outfit) const {
    const AvatarItemOutfitDescription* entry = GetOutfitDescription(outfit);
    return entry ? entry->randomizeWeight : 0;
}

std::vector<ItemCategory> AvatarItemDescription::GetOccupyingCategories() const {
    std::vector<ItemCategory> categories = occupyCategories;
    categories.insert(categories.begin(), category);
    return categories;
}

bool AvatarItemDescription::IsOccupyingAnyCategory(const std::vector<ItemCategory>& categories) const {
    return std::ranges::find_first_of(categories, GetOccupyingCategories()) != categories.end();
}
