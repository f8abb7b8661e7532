/*
 * Reads a gender from game data and compares it with that of the tested player's avatar.
 */
#include "game/actors/GenderRequirement.h"

#include "game/actors/GameActorItem.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementContext.h"
#include "game/items/LocalPlayer.h"

namespace Requirements {

void GenderRequirement::DeclareFields(XmlFields& fields) {
    Requirement::DeclareFields(fields);
    fields.AnyCaseAttribute("gender", gender).Compared("genderRequirement");
}

bool GenderRequirement::IsSatisfied(const RequirementContext* context) const {
    LocalPlayer* player = TestedPlayer(context);
    const Item::GameActorItem* avatar = player ? player->GetGameActorItem() : nullptr;
    // Without a player, or with one who has no actor item, the requirement fails, even when the
    // wanted gender is ANY.
    return avatar && avatar->gender == gender;
}

}  // namespace Requirements
