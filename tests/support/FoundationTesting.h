/*
 * Builds scene objects from inline markup and advances the frame loop in fixed steps.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/FrameLoop.h"
#include "engine/templates/Template.h"

namespace FoundationTesting {

inline void RunFor(float seconds) {
    constexpr float kStep = 0.05f;
    // Rounding keeps 0.15 seconds at three steps even if the float division falls just short of 3.
    for (int left = RoundToInt(seconds / kStep); left > 0; --left) {
        FrameLoop::Step(kStep);
    }
}

/// An object with these components and children.
inline SceneObject* Build(const std::string& content) {
    Templates::Define("Test/Built", "<object name='Built'>" + content + "</object>");
    return Instantiate("Test/Built");
}

}  // namespace FoundationTesting
