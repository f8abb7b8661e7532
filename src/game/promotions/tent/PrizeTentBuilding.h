#pragma once

#include <string>

#include "game/items/ItemComponentDescription.h"
#include "game/world/buildings/BuildingComponentBehaviour.h"
#include "game/world/buildings/BuildingItemComponent.h"
#include "game/world/buildings/BuildingLookInterface.h"

class Label;
class PrizeTentItem;

namespace Requirements {
class RequirementGroup;
}

/// <prizeTentBuilding>: the building is the prize tent, locked until its requirements hold.
class PrizeTentBuildingDescription : public ItemComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    /// The look while it is locked.
    std::string lockedPrefab;
    /// Null: always unlocked.
    Ptr<Requirements::RequirementGroup> requirements;
};

/// Has no state: the tent's is the player's prize tent item.
class PrizeTentBuildingComponent : public Item::BuildingItemComponent, public BuildingLookInterface {
public:
    explicit PrizeTentBuildingComponent(PrizeTentBuildingDescription* description)
        : BuildingItemComponent(description) {}

    PrizeTentBuildingDescription* GetPrizeTentBuildingDescription() const;
    /// For the player whose world is shown. Met when it has no requirements.
    bool IsUnlocked() const;
    /// The locked look while it is locked.
    std::string ChooseLook() const override;
    /// Its own on the player's world, a visitor's on a friend's.
    Component* CreateGameObjectComponent(SceneObject* object) override;
};

/// The prize tent in the world: its locked or its open look, by the state of the player whose world is shown.
class PrizeTentBuilding : public BuildingComponentBehaviour {
public:
    void OnStarted() override;

    /// Met when it has no requirements.
    bool IsUnlocked() const;
    void RefreshBuilding();
    PrizeTentBuildingDescription* prizeTentBuildingDescription() const;

    Ptr<PrizeTentBuildingComponent> prizeTentBuildingComponent;
};

/// The player's own tent: a tap opens the tent's menu, or says when it unlocks, and a badge counts the new offers.
class PrizeTentBuildingLocal : public PrizeTentBuilding {
public:
    static constexpr const char* INDICATOR_TEMPLATE = "UI/PrizeTent/PrizeTentBuildingIndicator";

    /// The tent of the world that is shown, or null.
    static PrizeTentBuildingLocal* Instance();

    void OnStarted() override;
    void OnDestroyed() override;
    bool ProcessClick() override;

private:
    void AddBadge();
    void OnLevelUpdated();

    Ref<SceneObject> indicatorGameobject;
};

/// A friend's tent, which takes no taps.
class PrizeTentBuildingVisit : public PrizeTentBuilding {};

/// The badge over the tent: how many offers on sale the player has not looked at yet.
class PrizeTentBuildingIndicator : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void Refresh();
    /// The number shown, capped by `maxCount`.
    int Count();

private:
    Ref<Label> countLabel;
    /// 0 or less: no cap.
    int maxCount = 0;
    Ref<SceneObject> content;
    bool isStarted = false;
    Ptr<PrizeTentItem> prizeTentItem;
};
