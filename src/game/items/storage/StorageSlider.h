#pragma once

#include <optional>

#include "engine/animation/Tween.h"
#include "engine/base/Math.h"
#include "game/ui/flying/FlyTargets.h"

class Label;
class LoadingBar;
class MenuBase;
class StorageInterface;

/// Slides in from the screen's edge while rewards fly to it, and shows how full their store is. Those that show at the
/// same time take the free rows of the grid around them. It stays in front of the menu that the rewards came from, but
/// leaves early for one that opens later over its place.
class StorageSlider : public FlyIconTarget {
public:
    void SetStorage(Ref<StorageInterface> storage) { storageInterface = storage; }
    void RefreshCount();

    void OnRewardletStart() override;
    void OnFlyIconComplete() override;

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    void TakeRow();
    /// Both count seconds from the start of the slide in.
    void PlayFrom(float seconds);
    void ShowMoment(float seconds);
    bool IsCoveredByLaterMenu() const;
    /// Where the card rests once it has slid in, in the screen's pixels.
    Rect RestingPixels() const;

    Ref<SceneObject> content;
    Ref<Label> countLabel;
    Ref<LoadingBar> loadingBar;
    Ref<SceneObject> icon;
    float targetOffsetX = 230;
    float animateTime = 0.5f;
    float intervalTime = 2;

    Ref<StorageInterface> storageInterface;
    /// The top menu when the last reward came, which the slider may cover.
    Ref<MenuBase> menuBelow;
    std::optional<int> gridIndex;
    Tween tweenSequence;
    float elapsed = 0;
    bool started = false;
};
