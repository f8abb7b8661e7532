#pragma once

#include <functional>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/tasks/Task.h"

/// The way to where something can be had or done. Each kind lives with the feature it leads to.
///
/// The game action queue waits for OpenEvent, so Open must lead to it exactly once, also when there is nothing to open.
class ToolTipLink : public Managed {
public:
    virtual void Open() = 0;

    Event<> OpenEvent;

protected:
    void FireOpenEvent() { OpenEvent.Fire(); }
    /// Takes the camera to that place with input off. Then it calls `arrived`, and raises OpenEvent itself.
    void FocusCamera(Vec3 target, float zoomDistance, std::function<void()> arrived);

private:
    Task WaitForCamera(std::function<void()> arrived);
};
