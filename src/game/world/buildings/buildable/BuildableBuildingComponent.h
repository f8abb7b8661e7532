#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "game/items/Appointment.h"
#include "game/world/buildings/BuildingItemComponent.h"
#include "game/world/buildings/BuildingLookInterface.h"
#include "game/world/buildings/buildable/BuildableBuildingDescription.h"

class GemSpendAnalyticsEvent;
class LootReward;

namespace Item {

/// A building's construction: not started, building, finished but wrapped, and unpacked.
class BuildableBuildingComponent : public BuildingItemComponent, public BuildingLookInterface {
public:
    explicit BuildableBuildingComponent(BuildableBuildingDescription* description);

    BuildableBuildingDescription* GetBuildableBuildingDescription() const;
    /// The description, or the current level's data. Null for a levelled building that has no levels.
    virtual BuildableBuildingDataInterface* GetBuildableBuildingData() const;
    Appointment* BuildAppointment() const { return buildAppointment; }

    bool CanStartBuilding() const;
    bool IsBuilding(DateTime now) const;
    /// The time is up, whether or not the building has been unpacked.
    bool IsBuildingCompleted(DateTime now) const;
    bool CanBeUnpacked(DateTime now) const;
    bool IsBuildingUnpacked() const { return buildingUnpacked; }
    /// The works are over, and the building waits in its wrapping to be unpacked.
    bool IsWrapped(DateTime now) const;
    /// The look of the stage of the works; none once the building is unpacked, which keeps the look it has.
    std::string ChooseLook() const override;

    bool CanAffordToStartBuilding() const;
    /// Checks the requirements, pays and journals.
    bool TryStartBuilding(DateTime now);
    /// Only starts the timer.
    void StartBuilding(DateTime now);

    /// In seconds.
    float GetBuildingTimeLeft(DateTime now) const;
    DateTime GetBuildingCompleteTime() const;
    CostDescription* GetBuildSkipCost(DateTime now) const;
    /// Pays and journals.
    bool BuySkipBuild(DateTime now);

    /// Journals, and gives what the completion loot and the quests have granted as pending.
    std::vector<Ptr<LootReward>> UnpackBuilding(DateTime now);
    /// Straight to unpacked, with no journal, loot or event.
    void SetBuilt();

    Component* CreateGameObjectComponent(SceneObject* object) override;

    void WriteSaveData(BinaryWriter& writer) override;
    void ReadSaveData(BinaryReader& reader) override;
    Ptr<Utils::JsonNode> WriteSaveData() override;
    void ReadSaveData(const Utils::JsonNode& record) override;

    Event<> BuildingStartedEvent;
    Event<BuildableBuildingComponent*> BuildingUnpackedEvent;

protected:
    const Ptr<Appointment> buildAppointment = Make<Appointment>();
    bool buildingUnpacked = false;

private:
    GemSpendAnalyticsEvent CreateSkipBuildGemSpendEvent() const;
};

}  // namespace Item

/// A construction that starts again whenever the building gains a level.
class MultiLevelBuildableBuildingComponent : public Item::BuildableBuildingComponent {
public:
    using BuildableBuildingComponent::BuildableBuildingComponent;

    BuildableBuildingDataInterface* GetBuildableBuildingData() const override;
    /// The caller journals its own action.
    void Restart(DateTime now, float durationSeconds);

    Component* CreateGameObjectComponent(SceneObject* object) override;

    Event<> BuildingRestartedEvent;
};
