/*
 * Reads the terms on which one avatar can be had, along with its name limits and thought slots,
 * and builds an actor item for it. That item's PlayerAvatarComponent points back here, so the name
 * checks and the behaviour's search for thought slots work from these values.
 */
#include "game/actors/player/PlayerAvatarDescription.h"

#include "game/accounts/socialnetwork/FacebookOpenGraph.h"
#include "game/actors/ActorDescription.h"
#include "game/actors/GameActorItem.h"
#include "game/actors/player/PlayerAvatarComponent.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/loot/Lootable.h"
#include "game/production/thoughts/ThoughtSlotsItemDescription.h"

namespace {

// A missing group and one without requirements mean the same: nothing to fulfil.
bool IsEmpty(const Requirements::RequirementGroup* group) {
    return !group || group->requirements.empty();
}

}  // namespace

void PlayerAvatarDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Child("appearRequirements", appearRequirements);
    fields.Child("unlockRequirements", unlockRequirements);
    fields.Child("unlockCost", unlockCost);
    fields.Attribute("defaultLevel", defaultLevel);
    fields.Attribute("actorId", actorId);
    fields.Attribute("minFirstNameLength", minFirstNameLength);
    fields.Attribute("minLastNameLength", minLastNameLength);
    fields.Attribute("maxNameLength", maxNameLength);
    fields.Attribute("description", descriptionText);
    fields.Attribute("thoughtSlotsId", thoughtSlotsId);
    fields.Child("facebookOpenGraph", facebookOpenGraphDescription);
    Lootable::DeclareField(fields, unlockLoot, "unlockLoot");
    // The type is an attribute of a nested boost element, not of the avatar's own.
    fields.Within("boost", [&](XmlFields& boost) { boost.Attribute("type", boostType); });
}

bool PlayerAvatarDescription::IsDefaultPlayerAvatar() const {
    // Both groups must be empty: an avatar that appears freely but has one unlock requirement is
    // not a default one. The unlock cost plays no part.
    return IsEmpty(appearRequirements) && IsEmpty(unlockRequirements);
}

bool PlayerAvatarDescription::AreAppearRequirementsSatisfied(const Requirements::RequirementContext* context) const {
    return Requirements::IsSatisfiedNullChecked(appearRequirements, context);
}

bool PlayerAvatarDescription::AreUnlockRequirementsSatisfied(const Requirements::RequirementContext* context) const {
    return Requirements::IsSatisfiedNullChecked(unlockRequirements, context);
}

// The actorId must name an actor whose item has a PlayerAvatarComponent, as both are used straight
// away.
Ptr<Item::GameActorItem> PlayerAvatarDescription::CreateDefaultGameActorItem() {
    const Ptr<ActorDescription> actor = DescriptionDatabase::FindDescription<ActorDescription>(actorId);
    const Ptr<Item::GameActorItem> item = actor->CreateGameActorItem();
    // Must come before RandomizeFirstName, which chooses the name group by gender.
    item->SetGender(Gender::FEMALE);
    const Ptr<PlayerAvatarComponent> component = item->FindComponent<PlayerAvatarComponent>();
    component->playerAvatarDescription = this;
    // Changes the name in memory only; nothing is reported or sent until SaveFirstName. The last
    // name keeps its initial empty text.
    component->RandomizeFirstName();
    return item;
}

ThoughtSlotsItemDescription* PlayerAvatarDescription::GetThoughtSlotsItemDescription() const {
    return DescriptionDatabase::FindDescription<ThoughtSlotsItemDescription>(thoughtSlotsId);
}
