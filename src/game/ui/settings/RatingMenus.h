#pragma once

#include "engine/base/Event.h"
#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"

enum class SpeechAnimationTrigger;

/// One question of the prompt to rate the game, put by a character. Its templates are UI/Menu/RateApp*Menu.
class RateOurAppMenu : public MenuElement {
public:
    void Show(SpeechAnimationTrigger trigger);

    void OnPositiveButtonClicked() { Answer(true); }
    void OnNegativeButtonClicked() { Answer(false); }
    void OnNeverAskAgainButtonClicked();

    void DeclareFields(Fields& fields) override;

    /// With whether the answer was positive, just before the menu closes.
    Event<RateOurAppMenu*, bool> ButtonClickedEvent;

private:
    void Answer(bool positive);

    Template portraitPrefab;
    Ref<SceneObject> portraitContainer;
};

/// A menu that gives way to the store's review page.
class RatingMenu : public MenuElement {
public:
    void OpenRatingPage();
};

/// The yes of the RatingMenu around it.
class RatingButton : public MenuElement {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;
};
