/*
 * Registers the components of this module under the names by which templates refer to them, one
 * call for each class.
 */
#include "engine/animation/RegisterAnimation.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/StateAnimator.h"
#include "engine/animation/TweenPlayer.h"
#include "engine/templates/ComponentRegistry.h"

void RegisterAnimation() {
    RegisterComponent<ClipPlayer>("ClipPlayer");
    RegisterComponent<StateAnimator>("StateAnimator");
    RegisterComponent<TweenPlayer>("TweenPlayer");
}
