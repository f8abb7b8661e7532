#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/tasks/Task.h"
#include "game/world/buildings/BuildingComponentBehaviour.h"
#include "game/world/buildings/BuildingItemComponent.h"

class Label;
class ThoughtSlotsItem;

/// <guildEventPlanningBuilding>: the club event's planner, where the event's own thoughts grow.
class GuildEventPlanningBuildingDescription : public ItemComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    /// The look while a thought grows; empty keeps the building's own.
    std::string activePrefab;
};

namespace Item {

/// Nothing on a friend's world.
class GuildEventPlanningBuildingComponent : public BuildingItemComponent {
public:
    explicit GuildEventPlanningBuildingComponent(GuildEventPlanningBuildingDescription* description)
        : BuildingItemComponent(description) {}

    GuildEventPlanningBuildingDescription* guildEventPlanningBuildingDescription() const;
    Component* CreateGameObjectComponent(SceneObject* object) override;
};

}  // namespace Item

/// The badge over the planner: how many of the event's thoughts are ready. Hidden while none is.
class GuildEventPlanningBuildingIndicator : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void Refresh();

private:
    Ref<SceneObject> content;
    Ref<Label> countLabel;
};

/// Follows the thought slots of the displayed club event: busy while one of them grows, and its tap opens them.
/// Without a displayed event, or one without thought slots, it keeps its own look and listens to nothing.
class GuildEventPlanningBuilding : public BuildingComponentBehaviour {
public:
    static constexpr const char* INDICATOR_PREFAB = "UI/Guild/PlanningBuildingIndicator";

    void OnStarted() override;
    void OnDestroyed() override;
    bool ProcessClick() override;

    /// Null while no displayed event has thought slots.
    ThoughtSlotsItem* ThoughtSlots() const { return thoughtSlotsItem; }

    Ref<Item::GuildEventPlanningBuildingComponent> guildEventPlanningBuildingComponent;

private:
    void Refresh();
    Task WaitForThought(DateTime finish);

    Ptr<ThoughtSlotsItem> thoughtSlotsItem;
    Ref<GuildEventPlanningBuildingIndicator> guildEventPlanningBuildingIndicator;
    TaskHandle thoughtWait;
};
