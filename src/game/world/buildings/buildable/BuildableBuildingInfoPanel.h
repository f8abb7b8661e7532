#pragma once

#include "engine/scene/Component.h"

class BuildableBuilding;
class Label;
class Widget;

/// The countdown over a construction site. Its bubble, and the badge that takes its taps, are as wide as the time that
/// it shows, so that the hammer stays beside the figures, and it removes itself when the time is up.
class BuildableBuildingInfoPanel : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override { Refresh(); }
    void OnFrame() override { Refresh(); }

    Ref<BuildableBuilding> buildableBuilding;

private:
    void Refresh();

    Ref<Label> timeLabel;
    Ref<Widget> bubble;
    /// What the bubble holds besides the time: the hammer and its rim.
    float room = 0;
};
