#pragma once

#include "engine/scene/Component.h"

class Label;

/// Enters the editing mode from the HUD, or leaves whichever one is running.
class EditModeButton : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnLateFrame() override;

private:
    void OnClick();
    void RefreshLabel();

    Ref<Label> textLabel;
    /// If set, this is shown only while editing, and not when a menu or the mode has a way out of its own.
    Ref<SceneObject> exitOnlyButton;
};
