/*
 * Lets callers name states and parameters by text or by enum, while the animator takes hashes.
 * Names hashed through GetHashFromName are remembered, because states are tested by name and a
 * hash must first be turned back into one. The trigger functions judge what plays by the
 * ActiveTrigger parameter, the state functions by the animator's current state. The waits look
 * once a frame and hold the animator by Ref, so that its destruction ends them.
 */
#include "game/actors/animation/AnimatorUtils.h"

#include <cmath>
#include <unordered_map>

#include "engine/base/Math.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Frame.h"
#include "game/actors/animation/GameActorAnimationTrigger.h"

namespace AnimatorHashDatabase {
namespace {

struct Names {
    std::unordered_map<int, std::string> byHash;
};

}  // namespace

int GetHashFromName(std::string_view name) {
    const int hash = StateAnimator::Hash(name);
    // If two names share a hash, the first one stays.
    PerRun<Names>().byHash.try_emplace(hash, name);
    return hash;
}

std::optional<std::string> GetNameFromHash(int hash) {
    const auto& names = PerRun<Names>().byHash;
    const auto found = names.find(hash);
    return found == names.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace AnimatorHashDatabase

using AnimatorHashDatabase::GetHashFromName;

namespace AnimatorTriggerUtils {

int ActiveTriggerHash() {
    // Hashed once and then kept. This bypasses GetHashFromName, so the parameter's name is not
    // remembered by this call.
    static const int hash = StateAnimator::Hash(ACTIVE_TRIGGER_PARAMETER);
    return hash;
}

int AnimationVariationHash() {
    static const int hash = StateAnimator::Hash(ANIMATION_VARIATION_PARAMETER);
    return hash;
}

int AnimationSpeedHash() {
    static const int hash = StateAnimator::Hash(ANIMATION_SPEED_PARAMETER);
    return hash;
}

bool IsAnimationTriggerPlaying(const StateAnimator& animator, GameActorAnimationTrigger trigger) {
    return animator.GetInt(ActiveTriggerHash()) == static_cast<int>(trigger);
}

void PlayAnimationTrigger(StateAnimator& animator, GameActorAnimationTrigger trigger) {
    animator.Trigger(GetHashFromName(EnumName(trigger)));
}

void ForceAnimationTrigger(StateAnimator& animator, GameActorAnimationTrigger trigger, float transitionSeconds,
                           float normalizedTime) {
    // Written here rather than left to the state, so that a wait begun right afterwards gets past
    // its first loop at once.
    animator.SetInt(ActiveTriggerHash(), static_cast<int>(trigger));
    AnimatorUtils::ForceState(&animator, EnumName(trigger), transitionSeconds, normalizedTime);
}

Task WaitForAnimationTriggerToStop(Ref<StateAnimator> animator, GameActorAnimationTrigger trigger) {
    // A trigger that was just fired has not entered its state yet. Without this loop the wait
    // would be over before the animation began.
    while (animator && !IsAnimationTriggerPlaying(*animator, trigger)) {
        co_await NextFrame();
    }
    while (animator && IsAnimationTriggerPlaying(*animator, trigger)) {
        co_await NextFrame();
    }
}

}  // namespace AnimatorTriggerUtils

namespace AnimatorUtils {

StateInfo GetPlayingAnimatorStateInfo(const StateAnimator* animator) {
    return animator ? animator->CurrentState() : StateInfo();
}

bool IsAnimationLooping(const StateAnimator* animator) {
    return GetPlayingAnimatorStateInfo(animator).loops;
}

bool IsAnimationPlaying(const StateAnimator* animator, std::string_view stateName) {
    if (!animator || animator->IsInTransition()) {
        return false;
    }
    const StateInfo state = animator->CurrentState();
    // A looping state counts at 2.3 passes, while one that does not loop is through at 1.
    return state.IsNamed(stateName) && (state.loops || state.normalizedTime < 1);
}

bool IsAnimationPlaying(const StateAnimator* animator, int nameHash) {
    // A hash that never went through GetHashFromName has no name here and counts as not playing.
    const std::optional<std::string> name = AnimatorHashDatabase::GetNameFromHash(nameHash);
    return name && IsAnimationPlaying(animator, *name);
}

bool IsLastFrameBeforeNextLoop(const StateInfo& state) {
    // The time left in this pass: for a state of 2 seconds at 3.995 passes it is 0.01 seconds,
    // which is within a fixed step of 0.02. At 3.9 it is 0.2 seconds, which is not.
    return state.length * (1 - Repeat(state.normalizedTime, 1)) <= Frame::FixedStep();
}

bool SetParameter(StateAnimator& animator, std::string_view name, bool value) {
    animator.SetBool(GetHashFromName(name), value);
    return true;
}

bool SetParameter(StateAnimator& animator, std::string_view name, int value) {
    animator.SetInt(GetHashFromName(name), value);
    return true;
}

bool SetParameter(StateAnimator& animator, std::string_view name, float value) {
    animator.SetFloat(GetHashFromName(name), value);
    return true;
}

bool PlayAnimation(StateAnimator* animator, std::string_view triggerName) {
    // Hashing the name here also records it, which the overload below needs to find out whether
    // the state plays.
    return PlayAnimation(animator, GetHashFromName(triggerName));
}

bool PlayAnimation(StateAnimator* animator, int nameHash) {
    // Nothing counts as playing during a transition, so the trigger is fired then even if its
    // state is just being entered.
    if (!animator || IsAnimationPlaying(animator, nameHash)) {
        return false;
    }
    animator->Trigger(nameHash);
    return true;
}

bool PlayAnimationNonInterrupting(StateAnimator* animator, std::string_view triggerName,
                                  std::string_view interruptibleState) {
    return animator && animator->CurrentState().IsNamed(interruptibleState) && PlayAnimation(animator, triggerName);
}

void ForceState(StateAnimator* animator, std::string_view stateName, float transitionSeconds, float normalizedTime) {
    ForceState(animator, GetHashFromName(stateName), transitionSeconds, normalizedTime);
}

void ForceState(StateAnimator* animator, int nameHash, float transitionSeconds, float normalizedTime) {
    if (animator) {
        // Force takes the start time before the transition, the other way round from this
        // function.
        animator->Force(nameHash, normalizedTime, transitionSeconds);
    }
}

Task WaitForAnimationToStop(Ref<StateAnimator> animator, std::string stateName) {
    while (animator && !IsAnimationPlaying(animator, stateName)) {
        co_await NextFrame();
    }
    // A transition ends this wait as well, because the state does not count as playing during one.
    while (IsAnimationPlaying(animator, stateName)) {
        co_await NextFrame();
    }
}

Task WaitAnimationToPlayLength(Ref<StateAnimator> animator, std::string stateName, float length) {
    if (IsAnimationPlaying(animator, stateName)) {
        // The animator counts passes from the state's start, so those already completed are added:
        // at 2.3 passes a length of 1.5 becomes 3.5, leaving 1.2 to play. A state that is yet to
        // start needs no such shift.
        length += std::floor(animator->CurrentState().normalizedTime);
    }
    while (animator && !IsAnimationPlaying(animator, stateName)) {
        co_await NextFrame();
    }
    // A state that does not loop ends the wait at the end of its one pass, even if length asks for
    // more.
    while (IsAnimationPlaying(animator, stateName) && animator->CurrentState().normalizedTime < length) {
        co_await NextFrame();
    }
}

}  // namespace AnimatorUtils
