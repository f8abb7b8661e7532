/*
 * Shows speech bubbles over actors, one for each, and takes them away after a time, on a tap or
 * all at once. Create searches the in-game UI panel for the actor's bubble, makes one if there is
 * none, and has Show fill, size, place and pop it up. No separate list is kept: the panel's
 * children are the record. Timer, tap and RemoveAll all end in Remove, which destroys the object
 * before it raises RemoveEvent.
 */
#include "game/quests/speech/ActorSpeech.h"

#include <algorithm>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/actors/GameActor.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/speech/SpeechBubble.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/Menus.h"
#include "game/ui/widgets/UIFollow.h"

namespace {

constexpr const char* kAnchorPoint = "UIAnchorPoint";

std::vector<ActorSpeech*> ShownBubbles() {
    const SceneObject* panel = Menus::IngameUIPanel();
    return panel ? panel->GetAllInChildren<ActorSpeech>() : std::vector<ActorSpeech*>();
}

}  // namespace

ActorSpeech* ActorSpeech::Create(GameActor* actor, std::string_view speechKey, float duration, bool blocking,
                                 float xRatio) {
    const std::vector<ActorSpeech*> shown = ShownBubbles();
    // A bubble already over this actor is reused, so new speech replaces its text in place and
    // RemoveEvent is not raised for the old line.
    const auto own = std::ranges::find_if(shown, [&](ActorSpeech* bubble) { return bubble->gameActor == actor; });
    const SceneObject* object =
        own != shown.end() ? (*own)->Object() : Menus::CreateIngameUI(PREFAB_NAME, actor->Object(), kAnchorPoint);
    if (!object) {
        return nullptr;
    }
    if (auto* follow = object->Get<UIFollow>()) {
        follow->SetKeepsClear(false);
    }
    ActorSpeech* bubble = object->Get<ActorSpeech>();
    bubble->gameActor = actor;
    bubble->Show(speechKey, duration, blocking, xRatio);
    return bubble;
}

void ActorSpeech::RemoveAll() {
    for (ActorSpeech* bubble : ShownBubbles()) {
        bubble->Remove();
    }
}

void ActorSpeech::DeclareFields(Fields& fields) {
    fields.Add("speechBubble", speechBubble);
    fields.Add("speechSprite", speechSprite);
    fields.Add("speechLabel", speechLabel);
    fields.Add("continueIndicator", continueIndicator);
    fields.Add("bgCollider", bgCollider);
    fields.Add("fadeInDuration", fadeInDuration);
    fields.Add("horizontalBorder", horizontalBorder);
    fields.Add("verticalBorder", verticalBorder);
    fields.Operation("OnClick", &ActorSpeech::Remove);
}

void ActorSpeech::Show(std::string_view speechKey, float duration, bool blocking, float xRatio) {
    const OptionalText firstName = MainController::GetLocalPlayer()->GetFirstName();
    // The name has to be set before the text is looked up, as the lookup fills it in. A player
    // without a first name gets an empty one.
    Utils::LocalizationUtils::SetTempReplacementText("name", firstName.value_or(""));
    speechLabel->SetText(Utils::LocalizationUtils::Get(speechKey));
    // Measured from the label, so the text must already be set.
    speechSprite->SetSize(speechLabel->Size() + Vec2(horizontalBorder, verticalBorder));

    Vec3 position = speechBubble->LocalPosition();
    // Shifts the bubble so that xRatio of the text lies left of the actor. At width 200 and ratio
    // 0.7 this gives 200 * (0.5 - 0.7) = -40: the text runs from -140 to 60. A ratio of 0.5
    // centres it.
    position.x = speechLabel->Width() * (0.5f - xRatio);
    speechBubble->SetLocalPosition(position);
    bgCollider->SetActive(blocking);
    MenuUtils::SetActive(continueIndicator, blocking);
    PopUpSpeech(Object(), fadeInDuration);

    // A reused bubble may still be counting down for its previous text, which would remove the new
    // one too early. With a duration of zero or less no new countdown starts.
    StopAllTasks();
    if (duration > 0) {
        StartTask(RemoveAfter(duration));
    }
}

Task ActorSpeech::RemoveAfter(float seconds) {
    co_await Seconds(seconds);
    Remove();
}

void ActorSpeech::Remove() {
    DestroyNow(Object());
    RemoveEvent.Fire();
}
