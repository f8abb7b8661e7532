#pragma once

#include "engine/scene/Component.h"

class Label;
class LoadingBar;

/// The loading screen's bar, which takes the place of its busy icon during a long download.
class AssetDownloadProgressBar : public Component {
public:
    void SetVisible(bool visible);
    /// From 0 to 1. Ignored while the bar is hidden.
    void SetProgress(float progress, bool ease);

    void DeclareFields(Fields& fields) override;
    void OnCreated() override { SetVisible(false); }

private:
    Ref<SceneObject> loadingBarContainer;
    Ref<LoadingBar> loadingBar;
    Ref<Label> loadingLabel;
    Ref<SceneObject> loadingIcon;
};
