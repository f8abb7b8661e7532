/*
 * Holds the steps that are done the moment they are started. CreateComponent calls Perform and
 * returns null, so CreateAction makes no ActorAction, and there is nothing to cancel or wait for.
 * Each step only has to supply its own Perform.
 */
#include "game/actors/actions/InstantActions.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/GameActor.h"
#include "game/actors/behaviours/AvatarBehaviour.h"
#include "game/quests/speech/ActorSpeech.h"

ActorAction* InstantActionDescription::CreateComponent(GameActor& gameActor) {
    Perform(gameActor);
    return nullptr;
}

void EnableAvatarBehaviourDescription::Perform(GameActor& gameActor) {
    // An actor without an AvatarBehaviour is left as it is, and the step still counts as done.
    if (auto* avatar = gameActor.Object()->Get<AvatarBehaviour>()) {
        avatar->SetEnabled(true);
    }
}

void DisableAvatarBehaviourDescription::Perform(GameActor& gameActor) {
    if (auto* avatar = gameActor.Object()->Get<AvatarBehaviour>()) {
        avatar->SetEnabled(false);
    }
}

void RemoveGameActorActionDescription::Perform(GameActor& gameActor) {
    // CreateAction does not touch the actor again after the null result, so it may be destroyed in
    // here.
    gameActor.DestroyGameActor();
}

void RemoveCurrentActivityActorActionDescription::Perform(GameActor& gameActor) {
    gameActor.RemoveCurrentActivity();
}

ConditionalActorActionDescription::ConditionalActorActionDescription(std::function<bool()> predicate,
                                                                     Callback trueBranch, Callback falseBranch,
                                                                     std::vector<Callback> furtherCallbacks)
    : predicate(std::move(predicate)),
      trueBranch(std::move(trueBranch)),
      falseBranch(std::move(falseBranch)),
      furtherCallbacks(std::move(furtherCallbacks)) {}

void ConditionalActorActionDescription::Perform(GameActor&) {
    // The predicate is asked once, when the step is performed and not when it is queued. An empty
    // branch is skipped, so either one can be left out.
    if (const Callback& branch = predicate() ? trueBranch : falseBranch) {
        branch();
    }
    // These run after the branch whatever the predicate said. They are called without a check, so
    // none may be empty.
    for (const Callback& callback : furtherCallbacks) {
        callback();
    }
}

LegacyAnimationActionDescription::LegacyAnimationActionDescription(ClipPlayer* player, std::string clipName, bool queue)
    : player(player), clipName(std::move(clipName)), queue(queue) {}

void LegacyAnimationActionDescription::Perform(GameActor&) {
    if (!player) {
        return;
    }
    if (queue) {
        player->Queue(clipName);
    } else {
        player->Play(clipName);
    }
}

ActorActionSpeechDescription::ActorActionSpeechDescription(std::string textId, float duration, float delay)
    : textId(std::move(textId)), duration(duration), delay(delay) {}

void ActorActionSpeechDescription::Perform(GameActor& gameActor) {
    // The task runs on the actor and does not hold up the step: with a delay of 2, the speech
    // comes about two seconds after the step is done.
    gameActor.StartTask(Speak(&gameActor));
}

Task ActorActionSpeechDescription::Speak(Ref<GameActor> speaker) {
    co_await Seconds(delay);
    ActorSpeech::Create(speaker, textId, duration, /*blocking=*/false, DEFAULT_X_RATIO);
}
