/*
 * Creates one component on demand, on an object kept across scenes, and starts tasks on it.
 */
#include "game/foundation/utils/FrameTaskManager.h"

#include "engine/base/PerRun.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

namespace {

struct FrameTaskState {
    Ref<FrameTaskManager> instance;
    // Keeps a late call to Instance from making a second manager after the first is destroyed.
    bool destroyed = false;
};

}  // namespace

FrameTaskManager* FrameTaskManager::Instance() {
    FrameTaskState& state = PerRun<FrameTaskState>();
    if (!state.instance && !state.destroyed && !FrameLoop::IsQuitting()) {
        SceneObject* object = SceneObject::Create("FrameTaskManager");
        Scenes::KeepAcrossScenes(object);
        state.instance = object->Add<FrameTaskManager>();
    }
    return state.instance;
}

TaskHandle FrameTaskManager::StartTask(Task task) {
    // The base type selects the member StartTask of Component; through FrameTaskManager the name
    // would find this static function and recurse.
    Component* manager = Instance();
    return manager ? manager->StartTask(std::move(task)) : TaskHandle();
}

void FrameTaskManager::StopTask(TaskHandle handle) {
    handle.Stop();
}

void FrameTaskManager::OnDestroyed() {
    PerRun<FrameTaskState>().destroyed = true;
}
