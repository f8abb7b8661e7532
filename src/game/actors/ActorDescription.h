#pragma once

#include <string>

#include "game/avatars/Gender.h"
#include "game/items/ItemDescription.h"

class FacebookOpenGraphDescription;

namespace Item {
class GameActorItem;
}

NAMED_ENUM(ActorFaction, Customer, Staff, Pets, Car, Friend);

/// <actor>: a kind of character. Its components make its behaviours.
class ActorDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;
    Ptr<Item::GameActorItem> CreateGameActorItem();

    std::string prefabName;
    ActorFaction faction = ActorFaction::Customer;
    /// Takes the place of the model's own, unless empty.
    std::string animatorController;
    Ptr<FacebookOpenGraphDescription> facebookOpenGraphDescription;
};

class ActorLevelDescription : public Description {
public:
    int Level() const { return id; }
};

/// A top and a bottom that go together.
class OutfitDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    Gender gender = Gender::ANY;
    int topItemId = 0;
    int bottomItemId = 0;
};

NAMED_ENUM(ActorGender, Male, Female, Any);

namespace ActorGenderCompare {

inline constexpr std::string_view ANY = "any";

/// By its name in any letter case.
std::optional<ActorGender> Parse(std::string_view name);
/// Any matches both.
bool Equals(ActorGender a, ActorGender b);

}  // namespace ActorGenderCompare
