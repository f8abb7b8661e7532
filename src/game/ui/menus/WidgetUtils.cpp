#include "game/ui/menus/WidgetUtils.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Panel.h"

namespace Utils::WidgetUtils {

void SetUIPanelClippingWidthToSafeScreenWidth(Panel* panel) {
    Vec4 region = panel->ClipRegion();
    region.z = InterfaceRoot::SafeRect().width / panel->Object()->WorldScale().x;
    panel->SetClipRegion(region);
}

}  // namespace Utils::WidgetUtils
