#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Counts the touches and clicks that have begun since `count` was last reset.
class TouchCounter : public Component {
public:
    void OnFrame() override;

    int count = 0;
};

namespace TutorialStepAnalyticsUtils {

/// Reports a step, with the time since the last one and, while they are counted, the taps.
void SendTutorialStepAnalyticsEvent(const std::string& name);
void StartTouchCounter();
void StopTouchCounter();

}  // namespace TutorialStepAnalyticsUtils
