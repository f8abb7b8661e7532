#include "game/ui/menus/MenuUtils.h"

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Panel.h"

namespace MenuUtils {

Task SyncRenderQueueFromUIPanel(Ref<SceneObject> object, int offset) {
    co_await NextFrame();
    co_await EndOfFrame();
    const Panel* panel = object ? object->GetInParents<Panel>() : nullptr;
    if (!panel) {
        co_return;
    }
    for (Renderer* renderer : object->GetAllInChildren<Renderer>(Inactive::Include)) {
        for (Material* material : renderer->OwnMaterials()) {
            const bool isTransparent = material->GetShader().renderQueue >= Panel::kFirstRenderQueue;
            material->SetRenderQueue(panel->StartingRenderQueue() + offset + (isTransparent ? 1 : 0));
        }
    }
}

}  // namespace MenuUtils
