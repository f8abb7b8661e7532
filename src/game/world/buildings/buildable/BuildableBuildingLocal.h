#pragma once

#include "game/world/buildings/buildable/BuildableBuilding.h"

class MultiLevelBuildableBuildingComponent;

/// The player's own construction: waits out the works, and starts, skips or unpacks them on a tap.
class BuildableBuildingLocal : public BuildableBuilding {
public:
    void OnStarted() override;
    void OnDestroyed() override;
    bool ProcessClick() override;

    /// True for works that are free and allowed.
    bool ShouldStartBuildingAutomatically() const;
    void ShowBuildSkipMenu();
    void OnSkipBuild();

    bool IsUnpacking() const;
    bool CanUnpack() const;
    bool TryUnpack(bool enableEffect);

protected:
    /// Shows the site, and waits for works of this length to end.
    void BeginWorks(float buildTime);

private:
    void OnAddedToMap();
    void OnBuildingStarted();
    bool ExplainWhyLocked();
    void AddInfoPanel();
    Task WaitForBuildingComplete();
    Task WaitForUnpackFinish(bool enableEffect);

    Ref<SceneObject> infoPanel;
    TaskHandle unpacking;
};

/// Also follows the works of every later level.
class MultiLevelBuildableBuildingLocal : public BuildableBuildingLocal {
public:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    MultiLevelBuildableBuildingComponent* MultiLevelComponent() const;
    void OnBuildingRestarted();
};
