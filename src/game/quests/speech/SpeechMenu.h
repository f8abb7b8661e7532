#pragma once

#include <string>

#include "game/quests/speech/SpeechAnimationTrigger.h"
#include "game/quests/speech/SpeechMenuStyle.h"
#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

class Label;

/// One style of the speech menu: a text, and perhaps a portrait and a sign that invites a tap.
class SpeechMenuContent : public MenuElement {
public:
    static constexpr const char* PORTRAIT_PREFAB_PREFIX = "Portraits/";

    SpeechMenuStyle Style() const { return style; }
    void SetText(const std::string& text, bool invitesTap);
    /// A portrait of the same name stays. With an actor's id it is dressed as that actor.
    void SetPortrait(const std::string& portraitName, SpeechAnimationTrigger animation, bool flip, int actorId);

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnDisabled() override { RemovePortrait(); }

private:
    void RemovePortrait();
    /// -1 when the speaker stands on the right, 1 on the left, 0 without one.
    void LeanAwayFromSpeaker(float side);

    SpeechMenuStyle style = SpeechMenuStyle::Normal;
    Ref<Label> textLabel;
    Ref<SceneObject> portraitContainer;
    Ref<SceneObject> continueIndicator;

    /// How far the card moves away from its speaker, so that the two fit a narrow screen side by side.
    float speakerRoom = 0;
    float defaultPortraitX = 0;
    float leaning = 0;
    Ref<SceneObject> portrait;
};

/// The voice of the tutorial and the stories: a card across the screen, with a character beside it.
class SpeechMenu : public MenuElement {
public:
    /// Replaces the speech on screen. It stays until it is tapped, unless `disableCollider` lets taps through, or for
    /// `duration` seconds when that is positive.
    void Show(const std::string& text, const std::string& portraitName,
              SpeechAnimationTrigger animation = SpeechAnimationTrigger::Idle, bool flip = false,
              bool disableCollider = false, SpeechMenuStyle style = SpeechMenuStyle::Normal, float duration = 0,
              int actorId = 0, bool hideContinueIndicator = false);
    void Remove();

    void DeclareFields(Fields& fields) override;

    /// Raised by Remove alone, and not for a speech that is replaced or hidden.
    Event<> DeactivateEvent;

private:
    /// Null when the template has none of that style.
    SpeechMenuContent* ShowContent(SpeechMenuStyle style);
    Task RemoveAfter(float seconds);

    Ref<SceneObject> bgCollider;
    float fadeInDuration = 0.4f;
    Vec3 fadeInScale{0.1f};
};

namespace Menus {
inline constexpr Resident<SpeechMenu> speechMenu{"SpeechMenu"};
}
