#pragma once

#include <string>

#include "engine/base/EnumNames.h"
#include "game/gamedata/descriptions/Description.h"

class FacebookOpenGraphDescription;
class CostGroupDescription;
class Lootable;
class ThoughtSlotsItemDescription;

namespace Item {
class GameActorItem;
}

namespace Requirements {
class RequirementContext;
class RequirementGroup;
}  // namespace Requirements

NAMED_ENUM(BoostType, NONE, SOUS_CHEF, ANIMAL_WHISPERER, TREASURE_HUNTER);

/// <playerAvatar>: one of the characters that a player can have for his own.
class PlayerAvatarDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    /// It is there from the start.
    bool IsDefaultPlayerAvatar() const;
    bool AreAppearRequirementsSatisfied(const Requirements::RequirementContext* context = nullptr) const;
    bool AreUnlockRequirementsSatisfied(const Requirements::RequirementContext* context = nullptr) const;
    /// A woman with a random look and first name, whom nobody owns yet.
    Ptr<Item::GameActorItem> CreateDefaultGameActorItem();
    /// Null when the id names none.
    ThoughtSlotsItemDescription* GetThoughtSlotsItemDescription() const;

    /// Each of these may be null.
    Ptr<Requirements::RequirementGroup> appearRequirements;
    Ptr<Requirements::RequirementGroup> unlockRequirements;
    Ptr<CostGroupDescription> unlockCost;
    Ptr<Lootable> unlockLoot;
    Ptr<FacebookOpenGraphDescription> facebookOpenGraphDescription;

    int defaultLevel = 0;
    int actorId = 0;
    /// In UTF-16 units.
    int minFirstNameLength = 0;
    int minLastNameLength = 0;
    int maxNameLength = 0;
    std::string descriptionText;
    int thoughtSlotsId = 0;
    BoostType boostType = BoostType::NONE;
};
