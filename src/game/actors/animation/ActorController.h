#pragma once

#include <string_view>

class MotionController;

/// The one controller that all figures share. It has a state for every GameActorAnimationTrigger, which shows the
/// nearest of the figure's motions and reports itself in "ActiveTrigger" for a few passes.
namespace ActorController {

/// As templates and other controllers name it.
inline constexpr std::string_view kPath = "ActorController";

void Build(MotionController& controller);
/// Gives another controller the states of the one at kPath, made once for all, as the avatars' controllers have them.
void Share(MotionController& controller);

}  // namespace ActorController
