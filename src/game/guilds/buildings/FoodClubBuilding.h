#pragma once

#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "game/world/buildings/BuildingComponentBehaviour.h"
#include "game/world/buildings/BuildingItemComponent.h"
#include "game/world/buildings/BuildingLookInterface.h"

class PlacedBuildingDescription;
struct OnClickResult;

namespace Item {
class BuildableBuildingComponent;
}

namespace Requirements {
class RequirementGroup;
}

/// <foodClubBuilding>: the club hut of a town, and the buildings that stand around it once it is built.
class FoodClubBuildingDescription : public ItemComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    int tutorialScriptId = 0;
    int previewScriptId = 0;
    int guildEventStartScriptId = 0;
    std::string unbuiltPrefab;
    std::string buildingPrefab;
    /// Null when the hut may always be built.
    Ptr<Requirements::RequirementGroup> buildingRequirements;
    std::vector<Ptr<PlacedBuildingDescription>> defaultBuildings;
};

namespace Item {

class FoodClubBuildingComponent : public BuildingItemComponent, public BuildingLookInterface {
public:
    explicit FoodClubBuildingComponent(FoodClubBuildingDescription* description) : BuildingItemComponent(description) {}

    FoodClubBuildingDescription* foodClubBuildingDescription() const;
    /// Until its works begin, the hut itself once it may be built, else its lot; from then on the works choose.
    std::string ChooseLook() const override;
    Component* CreateGameObjectComponent(SceneObject* object) override;
};

}  // namespace Item

/// The hut in a town. Once it is built and unpacked, its own buildings stand around it, and its club guy shows
/// whether a club event is coming, waits to start or runs.
class FoodClubBuilding : public BuildingComponentBehaviour {
public:
    static constexpr const char* GUILD_GUY_GAME_OBJECT = "special_guildhut";
    static constexpr const char* GUILD_EVENT_COMING_SOON_GAME_OBJECT = "special_guild_eventcomingsoon";
    static constexpr const char* GUILD_EVENT_NO_EVENT_GAME_OBJECT = "special_guild_noevent";
    static constexpr const char* ANIMATION_GUILD_GUY_IDLE_LOOP = "SGInsideKiosk";
    static constexpr const char* ANIMATION_GUILD_GUY_GUILD_EVENT_START_LOOP = "SGPresentLoop";
    static constexpr const char* ANIMATION_GUILD_GUY_GUILD_EVENT_ACTIVE_LOOP = "SGOutsideKiosk";

    NAMED_ENUM(GUILD_GUY_STATE, IDLE = 0, START = 1, ACTIVE = 2);
    /// Empty for a state without a loop.
    static std::string StateToAnimation(GUILD_GUY_STATE state);

    FoodClubBuildingDescription* foodClubBuildingDescription() const;
    /// The hut has been built and opened.
    bool IsUnpacked() const;

    void OnStarted() override;
    /// Whether the tap on the hut's event board was taken.
    virtual bool OnEventBoardClicked() { return false; }
    /// From the club events of the town.
    void RefreshGuildEventAnimation();
    /// The club guy's loop of that state, and the two signs as given.
    void RefreshGuildEventAnimation(GUILD_GUY_STATE state, bool noEventVisible, bool comingSoonVisible);
    /// Once: the hut's own buildings stand around it on the map.
    void CreateDefaultBuildings();

    Ptr<Item::FoodClubBuildingComponent> foodClubBuildingComponent;

protected:
    void RefreshHutPrefab();

private:
    bool hasDefaultBuildings = false;
};

/// The hut of the player's own town.
class FoodClubBuildingLocal : public FoodClubBuilding {
public:
    static constexpr const char* LOCKED_MENU_PREFAB = "UI/Menu/BuildableFoodClubLockedMenu";

    /// Null while the town has none.
    static FoodClubBuildingLocal* instance();

    void OnStarted() override;
    void OnDestroyed() override;
    bool ProcessClick() override;
    bool OnEventBoardClicked() override;
    /// Starts the next club event's start script at once.
    void StartGuildEventStartTutorial();

private:
    void OnUnpacked(Item::BuildableBuildingComponent* construction);
    void OnProgress();
    void OnConstructionStarted();
    void OnLevelForConstruction();
    void TryQueueTutorialScript(int scriptId);
    void OnNextActiveGuildEventCreated();
    void QueueGuildEventStart();
    void OnActiveGuildEventExpired();
    Task WaitForGuildEventComingSoon();

    Ref<Item::BuildableBuildingComponent> buildableBuilding;
    TaskHandle comingSoonWait;
};

/// The board in front of the hut: a tap on it goes to its hut.
class FoodClubEventBoard : public Component {
public:
    static FoodClubEventBoard* instance();

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnDestroyed() override;
    void OnClickThrough(OnClickResult* result);
};

/// The hut of a visited town.
class FoodClubBuildingVisit : public FoodClubBuilding {};
