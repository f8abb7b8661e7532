#pragma once

#include "engine/scene/Component.h"

class BuildableBuilding;
class Label;

/// The countdown over a construction site. It removes itself when the time is up.
class BuildableBuildingInfoPanel : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override { Refresh(); }
    void OnFrame() override { Refresh(); }

    Ref<BuildableBuilding> buildableBuilding;

private:
    void Refresh();

    Ref<Label> timeLabel;
};
