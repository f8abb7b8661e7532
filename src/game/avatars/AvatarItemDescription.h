#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "game/avatars/Gender.h"
#include "game/avatars/OutfitType.h"
#include "game/world/catalogue/ShopItemDescription.h"

/// <outfit>: an outfit in which an item may be worn.
class AvatarItemOutfitDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    OutfitType type{};
    /// With 0 it is never picked at random.
    int randomizeWeight = 0;
};

/// <bodyPartItem>: something that an avatar wears or is made of.
class AvatarItemDescription : public ShopItemDescription {
public:
    bool IsAvailableForGender(Gender wearer) const { return gender == wearer || gender == Gender::ANY; }

    /// Shared is no wildcard here.
    AvatarItemOutfitDescription* GetOutfitDescription(OutfitType outfit) const;
    bool IsAvailableForOutfit(OutfitType outfit) const { return GetOutfitDescription(outfit) != nullptr; }
    int GetRandomizationWeightForOutfit(OutfitType outfit) const;

    /// Its own first.
    std::vector<ItemCategory> GetOccupyingCategories() const;
    bool IsOccupyingAnyCategory(const std::vector<ItemCategory>& categories) const;

    // TODO(avatars): its XML and element name, its parts and modifiers, its item and its icon.

    Gender gender = Gender::ANY;
    Color color;
    /// It stands for wearing nothing.
    bool removeEntry = false;
    /// It fills its category when that is left empty.
    bool defaultEntry = false;
    /// What else it takes the place of, as a dress does of trousers.
    std::vector<ItemCategory> occupyCategories;
    std::vector<Ptr<AvatarItemOutfitDescription>> outfits;
};
