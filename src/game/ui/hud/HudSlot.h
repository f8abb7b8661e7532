#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class ButtonBase;

/// A place on the HUD that holds a copy of every template in a folder, in the order of their file names. So a feature
/// adds a button by adding a file.
class HudSlot : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnCreated() override;

private:
    std::string folder;
};

/// Shows one, by chance, of several buttons that share a place, and picks again whenever one of them has refreshed.
class RandomButtonGroupActivation : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;

private:
    void Select();

    /// Without any, all those under this object.
    std::vector<Ref<ButtonBase>> buttons;
};
