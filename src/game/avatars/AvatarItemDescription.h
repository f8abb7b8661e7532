#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "game/avatars/Gender.h"
#include "game/avatars/OutfitType.h"
#include "game/world/catalogue/ShopItemDescription.h"

class AvatarPartDescription;
class AvatarPartModifierDescription;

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
    void DeclareFields(XmlFields& fields) override;
    void Compare(const Description& baseDescription, const Description* otherDescription,
                 DiffToolResults& results) const override;
    Ptr<Item::BaseItem> CreateItem() override;
    /// The mannequin, wearing only this. Null without one.
    SceneObject* CreateIcon(SceneObject* parent) override;

    bool IsAvailableForGender(Gender wearer) const { return gender == wearer || gender == Gender::ANY; }

    /// Shared is no wildcard here.
    AvatarItemOutfitDescription* GetOutfitDescription(OutfitType outfit) const;
    bool IsAvailableForOutfit(OutfitType outfit) const { return GetOutfitDescription(outfit) != nullptr; }
    int GetRandomizationWeightForOutfit(OutfitType outfit) const;

    /// Its own first.
    std::vector<ItemCategory> GetOccupyingCategories() const;
    bool IsOccupyingAnyCategory(const std::vector<ItemCategory>& categories) const;

    /// Those of its parts that any of these modifiers alters.
    std::vector<Ptr<AvatarPartDescription>> GetModifiedParts(
        const std::vector<Ptr<AvatarPartModifierDescription>>& wornModifiers) const;
    bool ContainsSkinPart() const;

    std::string mannequin;
    Gender gender = Gender::ANY;
    Color color;
    /// It stands for wearing nothing.
    bool removeEntry = false;
    /// It fills its category when that is left empty.
    bool defaultEntry = false;
    /// What else it takes the place of, as a dress does of trousers.
    std::vector<ItemCategory> occupyCategories;
    std::vector<Ptr<AvatarItemOutfitDescription>> outfits;
    std::vector<Ptr<AvatarPartDescription>> parts;
    std::vector<Ptr<AvatarPartModifierDescription>> modifiers;

private:
    void DeclareColor(XmlFields& fields);
    void DeclareOccupyCategories(XmlFields& fields);
};
