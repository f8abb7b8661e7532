#include "game/ui/menus/Menus.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/templates/Fields.h"
#include "engine/widgets/Panel.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/widgets/UIFollow.h"

namespace Menus {

void Registry::DeclareFields(Fields& fields) {
    fields.Add("ingameUIPanel", ingameUIPanel);
    fields.Add("ingameUIPanelForeground", ingameUIPanelForeground);
    fields.Add("ingameUIPanelFullyScaled", ingameUIPanelFullyScaled);
}

SceneObject* FindResident(std::string_view name) {
    UIController* controller = UIController::Instance();
    const MenuBase* menu = controller ? controller->GetMenu(name) : nullptr;
    return menu ? menu->Object() : nullptr;
}

void ThrowMissingResident(std::string_view name) {
    throw std::logic_error("this scene has no resident menu " + std::string(name));
}

SceneObject* IngameUIPanel() {
    return Registry::Instance() ? Registry::Instance()->ingameUIPanel.Get() : nullptr;
}

SceneObject* IngameUIPanelFullyScaled() {
    return Registry::Instance() ? Registry::Instance()->ingameUIPanelFullyScaled.Get() : nullptr;
}

SceneObject* IngameUIPanelForeground() {
    return Registry::Instance() ? Registry::Instance()->ingameUIPanelForeground.Get() : nullptr;
}

bool IsOverTheTown(const SceneObject& object) {
    const Registry* registry = Registry::Instance();
    if (!registry) {
        return false;
    }
    // One way up for the three panels: each badge asks in every frame, for itself and for what the interface shows.
    const SceneObject* panels[] = {registry->ingameUIPanel.Get(), registry->ingameUIPanelFullyScaled.Get(),
                                   registry->ingameUIPanelForeground.Get()};
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        if (std::ranges::find(panels, above) != std::end(panels)) {
            return true;
        }
    }
    return false;
}

SceneObject* CreateIngameUI(const Template& uiTemplate, SceneObject* followTarget, std::string_view anchorPointName,
                            bool destroyWithTarget, Vec3 offset) {
    SceneObject* made = IngameUIPanel() ? MenuUtils::CreateFromTemplate(uiTemplate, IngameUIPanel()) : nullptr;
    if (!made) {
        return nullptr;
    }
    made->GetOrAdd<Panel>();
    if (followTarget) {
        UIFollow* follow = made->GetOrAdd<UIFollow>();
        follow->SetOffset(offset);
        follow->SetDestroyWithTarget(destroyWithTarget);
        follow->SetAnchorPointName(anchorPointName);
        follow->SetTarget(followTarget);
    }
    return made;
}

}  // namespace Menus
