#pragma once

#include "engine/base/DateTime.h"
#include "engine/tasks/Task.h"
#include "game/world/buildings/BuildingComponentBehaviour.h"
#include "game/world/buildings/BuildingItemComponent.h"

class CommunityEventBuildingDescription;

namespace Item {

/// The community board's part of its building item. It keeps no state: its byte save is the empty header.
class CommunityEventBuildingComponent : public BuildingItemComponent {
public:
    explicit CommunityEventBuildingComponent(CommunityEventBuildingDescription* description);

    CommunityEventBuildingDescription* communityEventBuildingDescription() const;
    /// Its own on the player's world, a visitor's on a friend's.
    Component* CreateGameObjectComponent(SceneObject* object) override;
};

}  // namespace Item

/// The community board in the town. Its look follows the calendar: locked, active, preparing in the 48 hours before
/// the next event, or its plain look when nothing is ahead; it refreshes itself when that changes.
class CommunityEventBuilding : public BuildingComponentBehaviour {
public:
    CommunityEventBuildingDescription* communityEventBuildingDescription() const;
    /// The requirements of its description, for the player being viewed; none counts as met.
    bool IsUnlocked() const;
    void RefreshBuilding();

    Ref<Item::CommunityEventBuildingComponent> communityEventBuildingComponent;

private:
    void ShowLook(const std::string& prefab);
    Task RefreshAt(DateTime time);
};

/// The player's own board: a tap opens whatever fits the moment, and a level that unlocks it may start the event.
class CommunityEventBuildingLocal : public CommunityEventBuilding {
public:
    void OnStarted() override;
    void OnDestroyed() override;
    bool ProcessClick() override;
    /// The script group that introduces the event and opens its menu. False when it cannot start: it plays once.
    bool StartCommunityEventStartTutorial();

private:
    void OnLevelUpdated();
};

/// A friend's board, which only shows its look.
class CommunityEventBuildingVisit : public CommunityEventBuilding {
public:
    void OnStarted() override;
};

/// Shows the active event's icon wherever a template places it.
class CommunityEventBuildingActiveIcon : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;

private:
    Ref<SceneObject> iconContainer;
};
