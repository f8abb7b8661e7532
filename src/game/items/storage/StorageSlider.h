#pragma once

#include <optional>

#include "engine/animation/Tween.h"
#include "game/ui/flying/FlyTargets.h"

class Label;
class LoadingBar;
class StorageInterface;

/// Slides in from the screen's edge while rewards fly to it, and shows how full their store is. Those that show at the
/// same time take the free rows of the grid around them.
class StorageSlider : public FlyIconTarget {
public:
    void SetStorage(Ref<StorageInterface> storage) { storageInterface = storage; }
    void RefreshCount();

    void OnRewardletStart() override;
    void OnFlyIconComplete() override;

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

private:
    void TakeRow();
    /// Both count seconds from the start of the slide in.
    void PlayFrom(float seconds);
    void ShowMoment(float seconds);

    Ref<SceneObject> content;
    Ref<Label> countLabel;
    Ref<LoadingBar> loadingBar;
    Ref<SceneObject> icon;
    float targetOffsetX = 230;
    float animateTime = 0.5f;
    float intervalTime = 2;

    Ref<StorageInterface> storageInterface;
    std::optional<int> gridIndex;
    Tween tweenSequence;
    float elapsed = 0;
    bool started = false;
};
