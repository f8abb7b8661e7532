#pragma once

#include "game/world/buildings/BuildingItemComponent.h"

class CommunityEventBuildingDescription;

namespace Item {

/// The community board's part of its building item.
class CommunityEventBuildingComponent : public BuildingItemComponent {
public:
    explicit CommunityEventBuildingComponent(CommunityEventBuildingDescription* description);

    CommunityEventBuildingDescription* communityEventBuildingDescription() const;
    Component* CreateGameObjectComponent(SceneObject* object) override;
};

}  // namespace Item
