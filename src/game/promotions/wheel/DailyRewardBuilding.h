#pragma once

#include "engine/tasks/Task.h"
#include "game/items/ItemComponentDescription.h"
#include "game/world/buildings/BuildingComponentBehaviour.h"
#include "game/world/buildings/BuildingItemComponent.h"

class DailyRewardItem;

/// <DailyRewardBuilding>: the building is the daily wheel.
class DailyRewardComponentDescription : public ItemComponentDescription {
public:
    Ptr<Item::ItemComponent> CreateComponent() override;
};

namespace Item {

/// Has no state: the wheel's is the player's daily reward item.
class DailyRewardComponent : public BuildingItemComponent {
public:
    explicit DailyRewardComponent(DailyRewardComponentDescription* description) : BuildingItemComponent(description) {}

    /// Nothing on a friend's wheel.
    Component* CreateGameObjectComponent(SceneObject* object) override;
};

}  // namespace Item

/// The player's own wheel: a tap opens it, it turns while a spin waits, and a badge hangs over it while today's free
/// spin does. Once the day's spins are used up it waits for the next UTC midnight.
class DailyRewardBuilding : public BuildingComponentBehaviour {
public:
    static constexpr const char* INDICATOR_TEMPLATE = "UI/DailyReward/DailyRewardBuildingIndicator";
    static constexpr const char* ANIMATION_FREE_SPIN = "Dailyrewardwheelfreespin";
    static constexpr const char* ANIMATION_SPENT = "Dailyrewardwheelspent";

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    bool ProcessClick() override;

    void UpdateBuilding();
    /// Null until it is first needed.
    SceneObject* Indicator() const { return indicatorGameobject ? indicatorGameobject.Get() : nullptr; }

private:
    void ShowBadge();
    Task WaitForMidnight();

    Ref<SceneObject> indicatorGameobject;
    Ptr<DailyRewardItem> item;
};

/// The badge over the wheel: its content shows while today's free spin waits.
class DailyRewardBuildingIndicator : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void Refresh();

private:
    DailyRewardItem* Item();

    Ref<SceneObject> content;
    bool isStarted = false;
    Ptr<DailyRewardItem> item;
};
