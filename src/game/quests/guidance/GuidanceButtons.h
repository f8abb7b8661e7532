#pragma once

#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/ui/settings/SettingSwitches.h"

class GameGuideDescription;
class Label;
class NudgeButton;

/// The HUD's way into the game guide. It shares its place with the nudges, and gives way while one is offered.
class GameGuideButton : public Utils::SingletonBehaviour<GameGuideButton> {
public:
    /// Shows the button when no nudge is offered and the guide is on and open to the player.
    void Refresh();
    void OnClick();
    /// Whether the guide is open to the player, whether or not he has switched it off.
    bool AreRequirementsSatisfied();

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool IsAvailable();
    bool CanStartTutorial();
    void ListenForUnlock(bool listen);
    void OnUnlockMaybe();
    GameGuideDescription* Guide();

    Ref<SceneObject> button;
    Ref<SceneObject> newIndicator;
    Ref<NudgeButton> nudgeButton;
    Ptr<GameGuideDescription> gameGuideDescription;
    bool started = false;
};

/// Offers the nudge of the moment in a bubble, with yes and no.
class NudgeButton : public Component {
public:
    static constexpr float CONTENT_REFRESH_DELAY_SECONDS = 3.0f;

    bool IsVisible() const;
    void OnYes();
    void OnNo();

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void Refresh();
    /// The bubble asks only while no menu lies over the HUD, whose edge would cut it; the bulb stays on offer.
    void ShowBubble(bool isOffered);
    void Listen(bool listen);
    void OnNudgeActive();
    void OnNudgeUpdate();
    void OnNudgeInactive(bool success);
    Task ShowTick();

    Ref<GameGuideButton> gameGuideButton;
    Ref<SceneObject> content;
    Ref<SceneObject> speechBubbleContent;
    Ref<SceneObject> completeIcon;
    Ref<Label> text;
    bool started = false;
    bool isFirstTime = true;
    bool isBubbleOffered = false;
};

/// Hides its content while a script group plays, so that a nudge never talks over the tutorial.
class NudgeVisibility : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Refresh();

    Ref<SceneObject> content;
    bool isStarted = false;
};

/// The settings' switch of the nudges: on looks for one, off withdraws the one on offer.
class ShowNudgesToggleSwitch : public PrefToggleSwitch {
protected:
    void OnPrefToggled(bool isOn) override;
};
