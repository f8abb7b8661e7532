#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/StateAnimator.h"

enum class GameActorAnimationTrigger;

/// Remembers every name that was hashed through it.
namespace AnimatorHashDatabase {

int GetHashFromName(std::string_view name);
std::optional<std::string> GetNameFromHash(int hash);

}  // namespace AnimatorHashDatabase

/// The states of an actor's controller put their trigger's number into "ActiveTrigger" while they play, and None when
/// they are through.
namespace AnimatorTriggerUtils {

inline constexpr std::string_view ACTIVE_TRIGGER_PARAMETER = "ActiveTrigger";
inline constexpr std::string_view ANIMATION_VARIATION_PARAMETER = "AnimationVariation";
inline constexpr std::string_view ANIMATION_SPEED_PARAMETER = "Speed";

int ActiveTriggerHash();
int AnimationVariationHash();
int AnimationSpeedHash();

bool IsAnimationTriggerPlaying(const StateAnimator& animator, GameActorAnimationTrigger trigger);
/// It counts as playing only once the state has been entered.
void PlayAnimationTrigger(StateAnimator& animator, GameActorAnimationTrigger trigger);
/// It counts as playing at once.
void ForceAnimationTrigger(StateAnimator& animator, GameActorAnimationTrigger trigger, float transitionSeconds,
                           float normalizedTime);
/// Waits for it to start, and then to stop. Only the animator's destruction ends the wait otherwise.
Task WaitForAnimationTriggerToStop(Ref<StateAnimator> animator, GameActorAnimationTrigger trigger);

}  // namespace AnimatorTriggerUtils

/// States by name. An animator has one layer, and a null one plays nothing.
namespace AnimatorUtils {

/// In a transition, the state that is being entered.
StateInfo GetPlayingAnimatorStateInfo(const StateAnimator* animator);
bool IsAnimationLooping(const StateAnimator* animator);
/// False in a transition, and after the end of a state that does not loop.
bool IsAnimationPlaying(const StateAnimator* animator, std::string_view stateName);
bool IsAnimationPlaying(const StateAnimator* animator, int nameHash);
bool IsLastFrameBeforeNextLoop(const StateInfo& state);

bool SetParameter(StateAnimator& animator, std::string_view name, bool value);
bool SetParameter(StateAnimator& animator, std::string_view name, int value);
bool SetParameter(StateAnimator& animator, std::string_view name, float value);

/// False, and nothing is fired, when it already plays.
bool PlayAnimation(StateAnimator* animator, std::string_view triggerName);
bool PlayAnimation(StateAnimator* animator, int nameHash);
/// Fires only from that state.
bool PlayAnimationNonInterrupting(StateAnimator* animator, std::string_view triggerName,
                                  std::string_view interruptibleState);
void ForceState(StateAnimator* animator, std::string_view stateName, float transitionSeconds, float normalizedTime);
void ForceState(StateAnimator* animator, int nameHash, float transitionSeconds, float normalizedTime);

/// Both first wait for the state to play. `length` is in passes, from the start of the present one.
Task WaitForAnimationToStop(Ref<StateAnimator> animator, std::string stateName);
Task WaitAnimationToPlayLength(Ref<StateAnimator> animator, std::string stateName, float length);

}  // namespace AnimatorUtils
