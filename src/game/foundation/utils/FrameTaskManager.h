#pragma once

#include "engine/scene/Component.h"

/// Runs tasks for code that is no component. They survive scene changes and end with the application.
class FrameTaskManager : public Component {
public:
    /// Made on first use; null once the application is shutting down.
    static FrameTaskManager* Instance();

    /// Gives an empty handle, and starts nothing, when there is no instance.
    static TaskHandle StartTask(Task task);
    static void StopTask(TaskHandle handle);

    void OnDestroyed() override;
};
