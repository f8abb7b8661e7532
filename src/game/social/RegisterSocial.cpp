#include "game/social/RegisterSocial.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/social/chat/RegisterChat.h"
#include "game/social/neighbours/NpcDescription.h"
#include "game/social/neighbours/NpcProfiles.h"
#include "game/social/neighbours/VisitNpcManager.h"
#include "game/social/portraits/AvatarPortraitRenderer.h"
#include "game/social/portraits/UserBadge.h"
#include "game/world/ground/GroundManagers.h"

void RegisterSocial() {
    XmlToTypeMappings::AddMapping<NpcDescription>("npc");
    XmlToTypeMappings::AddMapping<NpcProfilesDescription>("npcProfiles");
    RegisterGroundManager<VisitNpcManager>("VisitNpcManager");
    RegisterComponent<AvatarPortraitRenderer>("AvatarPortraitRenderer");
    RegisterComponent<UserBadge>("UserBadge");
    RegisterChat();
}
