/*
 * Stands in for a shop cell and asks the panel for the real one when its widget nears the view.
 * Once made, the cell is only switched on and off until a new description drops it.
 */
#include "game/market/shop/panels/VirtualShopEntry.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "game/market/shop/panels/ShopPanel.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/WidgetUtils.h"
#include "game/world/catalogue/ShopItemDescription.h"

namespace {

/// A cell is ready this far ahead of the view.
constexpr float kViewMargin = 36;

}  // namespace

void VirtualShopEntry::OnCreated() {
    visibilityWidget = Object()->Get<Widget>();
}

void VirtualShopEntry::SetShopItemDescription(ShopItemDescription* item) {
    shopItemDescription = item;
    if (entry) {
        DestroyNow(entry.Get());
    }
}

void VirtualShopEntry::UpdateVisibility(ShopPanel& panel) {
    const Panel& view = panel.DraggablePanel()->GetPanel();
    const bool isInView = Utils::WidgetUtilsInc::IsWidgetVisibleInPanel(visibilityWidget, &view, false, kViewMargin);
    if (isInView && !entry) {
        // The description must be set by now, which CreateVirtualEntry does right after making the
        // placeholder.
        entry = panel.CreateEntry(*shopItemDescription, Object());
    }
    MenuUtils::SetActive(entry, isInView);
}
