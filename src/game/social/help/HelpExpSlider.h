#pragma once

#include "game/foundation/utils/SingletonBehaviour.h"

class Label;
class StorageSlider;

/// Where help points fly: makes the StorageSlider on its object the help bar's.
class HelpExpSliderTarget : public Utils::SingletonBehaviour<HelpExpSliderTarget> {
public:
    void OnCreated() override;
};

/// The help bar's two looks: earning, or waiting out the cooldown of the last claim with the time that is left.
class HelpExpSlider : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    Ref<StorageSlider> storageSlider;
    Ref<Label> timeLeftLabel;
    Ref<SceneObject> activeIcon;
    Ref<SceneObject> inactiveIcon;
    Ref<SceneObject> activeContent;
    Ref<SceneObject> inactiveContent;
    bool active = true;
};
