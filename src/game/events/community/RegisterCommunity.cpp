/*
 * Hooks the community event into the game's registries under fixed names: its XML descriptions,
 * its ground manager and the icon component of its building. RegisterCommunity is the one call for
 * all of this and passes on to the functions that register the dimensions, the scripts and the
 * menus.
 */
#include "game/events/community/RegisterCommunity.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/events/community/CommunityEventBuilding.h"
#include "game/events/community/CommunityEventDescriptions.h"
#include "game/events/community/CommunityEventDimensions.h"
#include "game/events/community/CommunityEventManager.h"
#include "game/events/community/CommunityEventScripts.h"
#include "game/events/community/menus/CommunityEventMenus.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/world/ground/GroundManagers.h"

void RegisterCommunity() {
    XmlToTypeMappings::AddMapping<CommunityEventDescription>("communityEvent");
    ItemComponentXmlToTypeMappings::AddMapping<CommunityEventBuildingDescription>("communityEventBuilding");
    RegisterGroundManager<CommunityEventManager>("CommunityEventManager");
    RegisterCommunityEventDimensions();
    RegisterCommunityEventScripts();
    // This call also registers the result menus, so they need no line here.
    RegisterCommunityEventMenus();
    RegisterComponent<CommunityEventBuildingActiveIcon>("CommunityEventBuildingActiveIcon");
}
