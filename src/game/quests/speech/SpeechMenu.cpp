/*
 * Shows one speech at a time by switching between the style contents below the menu. Show picks
 * the content of the wanted style, fills in text and portrait, pops it up and restarts the
 * countdown. A tap and the countdown both end in Remove. A content keeps its portrait from one
 * speech to the next and drops it when it is disabled.
 */
#include "game/quests/speech/SpeechMenu.h"

#include "engine/animation/StateAnimator.h"
#include "engine/animation/Tween.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/actors/animation/AnimatorUtils.h"
#include "game/avatars/PuppetUtils.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/ui/menus/MenuUtils.h"

void SpeechMenuContent::DeclareFields(Fields& fields) {
    fields.Add("style", style);
    fields.Add("textLabel", textLabel);
    fields.Add("portraitContainer", portraitContainer);
    fields.Add("continueIndicator", continueIndicator);
    fields.Add("speakerRoom", speakerRoom);
}

// Remembers the template's portrait position before SetPortrait can mirror it.
void SpeechMenuContent::OnCreated() {
    if (portraitContainer) {
        defaultPortraitX = portraitContainer->LocalPosition().x;
        MenuUtils::Clear(portraitContainer);
    }
}

void SpeechMenuContent::SetText(const std::string& text, bool invitesTap) {
    textLabel->SetText(text);
    MenuUtils::SetActive(continueIndicator, invitesTap);
}

void SpeechMenuContent::SetPortrait(const std::string& portraitName, SpeechAnimationTrigger animation, bool flip,
                                    int actorId) {
    if (!portraitContainer) {
        return;
    }
    // An empty name also drops the old portrait. None is made below then, and the card goes back
    // to its place.
    if (portrait && portrait->Name() != portraitName) {
        RemovePortrait();
    }
    if (!portrait && !portraitName.empty()) {
        portrait = MenuUtils::CreateFromTemplate(PORTRAIT_PREFAB_PREFIX + portraitName, portraitContainer);
    }
    if (!portrait) {
        LeanAwayFromSpeaker(0);
        return;
    }
    // The next call compares this name to decide whether the portrait can stay.
    portrait->SetName(portraitName);
    if (actorId > 0) {
        PuppetUtils::ApplyActor(portrait, actorId);
    }
    MenuUtils::SetUILayer(portrait);
    AnimatorUtils::PlayAnimation(portrait->GetInChildren<StateAnimator>(), EnumName(animation));

    Vec3 position = portraitContainer->LocalPosition();
    // Worked out from the default, since negating the current value would change sides on every
    // flipped speech. A default of -200 gives 200 when flipped.
    position.x = flip ? -defaultPortraitX : defaultPortraitX;
    portraitContainer->SetLocalPosition(position);
    LeanAwayFromSpeaker(flip ? -1 : 1);
}

// Applies only the difference from the last shift, so that calls don't add up. With a speakerRoom
// of 40, side 1 moves the card by 40, side -1 then by -40 - 40 = -80, and side 0 by 0 + 40, back
// to where it began.
void SpeechMenuContent::LeanAwayFromSpeaker(float side) {
    const float shift = side * speakerRoom;
    Vec3 position = Object()->LocalPosition();
    position.x += shift - leaning;
    Object()->SetLocalPosition(position);
    leaning = shift;
}

void SpeechMenuContent::RemovePortrait() {
    if (portraitContainer) {
        Utils::SceneObjectUtils::DeactivateAndDestroyAllChildren(portraitContainer);
    }
    portrait = nullptr;
}

void SpeechMenu::DeclareFields(Fields& fields) {
    fields.Add("bgCollider", bgCollider);
    fields.Add("fadeInDuration", fadeInDuration);
    fields.Add("fadeInScale", fadeInScale);
    fields.Operation("OnClick", &SpeechMenu::Remove);
}

void SpeechMenu::Show(const std::string& text, const std::string& portraitName, SpeechAnimationTrigger animation,
                      bool flip, bool disableCollider, SpeechMenuStyle style, float duration, int actorId,
                      bool hideContinueIndicator) {
    if (!GetMenuBase()->IsShown()) {
        GetMenuBase()->Activate();
    }
    bgCollider->SetActive(!disableCollider);
    if (SpeechMenuContent* content = ShowContent(style)) {
        content->SetText(text, !disableCollider && !hideContinueIndicator);
        content->SetPortrait(portraitName, animation, flip, actorId);
        if (fadeInDuration > 0) {
            Tweens::Scale(content->Object(), fadeInScale, Vec3(1), fadeInDuration).With(Ease::OutBack).InRealTime();
        }
    }
    // Ends the countdown of the speech before, which would otherwise remove this one early. It has
    // to come before StartTask, or the new countdown would be stopped too.
    StopAllTasks();
    if (duration > 0) {
        StartTask(RemoveAfter(duration));
    }
}

SpeechMenuContent* SpeechMenu::ShowContent(SpeechMenuStyle style) {
    SpeechMenuContent* shown = nullptr;
    // Inactive contents are included because the styles not shown last are switched off and must
    // still be found.
    for (SpeechMenuContent* content : Object()->GetAllInChildren<SpeechMenuContent>(Inactive::Include)) {
        content->SetActive(content->Style() == style);
        shown = content->Style() == style ? content : shown;
    }
    return shown;
}

Task SpeechMenu::RemoveAfter(float seconds) {
    co_await Seconds(seconds);
    Remove();
}

void SpeechMenu::Remove() {
    // Comes before the event, so that a listener that shows the next speech at once does not have
    // it hidden again.
    GetMenuBase()->Deactivate();
    DeactivateEvent.Fire();
}
