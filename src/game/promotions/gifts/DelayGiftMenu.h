#pragma once

#include "engine/tasks/Task.h"
#include "engine/templates/Template.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/ui/flying/FlyTargets.h"
#include "game/ui/menus/MenuElement.h"

class DelayGiftItem;
class Label;

/// A delayed gift: who hands it over, what it may hold, and how long it still waits. Its first showing starts the
/// wait. Closing it does the work: a ready gift is collected, and a waiting one flies to its button on the HUD.
class DelayGiftMenu : public MenuElement {
public:
    static constexpr const char* MENU_TEMPLATE = "UI/DelayGift/DelayGiftMenu";
    static constexpr const char* TEXT_READY = "DelayGiftMenuReadyText";

    static DelayGiftMenu* Create(DelayGiftItem* item);

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

    void Show(DelayGiftItem* item);
    DelayGiftItem* Gift() const { return delayGiftItem; }

private:
    void CreateCharacter();
    void CreateRewardEntries();
    void Refresh(bool canClaim);
    Task CountDown();
    void Collect();
    void FlyToButton();

    Template rewardEntryTemplate;
    Template characterTemplate;
    Ref<SceneObject> iconContainer;
    Ref<SceneObject> characterContainer;
    Ref<Label> nameLabel;
    Ref<Label> descriptionLabel;
    Ref<Label> timeLabel;
    Ref<SceneObject> timePanel;
    Ref<SceneObject> rewardGrid;
    Ref<SceneObject> okButton;
    Ref<SceneObject> collectButton;
    Ptr<DelayGiftItem> delayGiftItem;
};

/// The HUD's button of a started delayed gift: it counts down, then offers to collect.
class DelayGiftButton : public Utils::SingletonBehaviour<DelayGiftButton> {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDestroyed() override;

    void Refresh();
    void Show(DelayGiftItem* item);
    void OnClick();
    /// Where a waiting gift's icon lands.
    SceneObject* IconContainer() const { return iconContainer; }
    DelayGiftItem* Gift() const { return delayGiftItem; }

private:
    void Hide();
    void ShowState();
    Task CountDown();
    void OnClaimed(DelayGiftItem* item);
    void Unsubscribe();

    Ref<SceneObject> content;
    Ref<Label> timeLabel;
    Ref<SceneObject> timeLabelPanel;
    Ref<SceneObject> collectNowPanel;
    Ref<SceneObject> iconContainer;
    Ptr<DelayGiftItem> delayGiftItem;
    bool isStarted = false;
};

/// Tells the HUD's delayed gift button that the gift's icon has landed on it.
class DelayGiftFlyIconTarget : public FlyIconTarget {
public:
    void DeclareFields(Fields& fields) override;
    void OnFlyIconComplete() override;

private:
    Ref<DelayGiftButton> delayGiftButton;
};
