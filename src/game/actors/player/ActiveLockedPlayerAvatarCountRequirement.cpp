/*
 * Holds while the player has fewer active avatars than the count given in the XML.
 */
#include "game/actors/player/ActiveLockedPlayerAvatarCountRequirement.h"

#include "game/actors/player/PlayerAvatarManager.h"
#include "game/gamedata/descriptions/XmlFields.h"

namespace Requirements {

void ActiveLockedPlayerAvatarCountRequirement::DeclareFields(XmlFields& fields) {
    Requirement::DeclareFields(fields);
    fields.Attribute("count", count, 1);
}

bool ActiveLockedPlayerAvatarCountRequirement::IsSatisfied(const RequirementContext*) const {
    const PlayerAvatarManager* manager = PlayerAvatarManager::Instance();
    // The comparison is strict: with a count of 2, one active avatar passes and two fail.
    return manager && manager->CountActivePlayerAvatar() < count;
}

}  // namespace Requirements
