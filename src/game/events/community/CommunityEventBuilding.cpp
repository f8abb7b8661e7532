#include "game/events/community/CommunityEventBuilding.h"

#include "game/events/community/CommunityEventDescriptions.h"

Ptr<Item::ItemComponent> CommunityEventBuildingDescription::CreateComponent() {
    return Make<Item::CommunityEventBuildingComponent>(this);
}

namespace Item {

CommunityEventBuildingComponent::CommunityEventBuildingComponent(CommunityEventBuildingDescription* description)
    : BuildingItemComponent(description) {}

CommunityEventBuildingDescription* CommunityEventBuildingComponent::communityEventBuildingDescription() const {
    return As<CommunityEventBuildingDescription>(description);
}

Component* CommunityEventBuildingComponent::CreateGameObjectComponent(SceneObject* /*object*/) {
    // TODO(events): the board's looks and taps, on the player's own world and on a friend's.
    return nullptr;
}

}  // namespace Item
