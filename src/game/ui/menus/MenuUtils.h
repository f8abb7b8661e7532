#pragma once

#include "engine/tasks/Task.h"

class SceneObject;

namespace MenuUtils {

/// Once the panels have settled, has the object's meshes drawn `offset` places after the panel that it is in.
Task SyncRenderQueueFromUIPanel(Ref<SceneObject> object, int offset);

}  // namespace MenuUtils
