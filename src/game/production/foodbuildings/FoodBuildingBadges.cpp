/*
 * Fills the small displays of a food building with icons. The panel is rebuilt from the list of
 * completed products on each refresh, and the badge replaces its icon when it is given an event
 * item. Both empty their container first, so that repeated calls do not pile up icons. The panel
 * refreshes as soon as it starts, so its component must be set by then.
 */
#include "game/production/foodbuildings/FoodBuildingBadges.h"

#include <ranges>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Widget.h"
#include "game/items/ItemDescription.h"
#include "game/items/rewards/Loots.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/widgets/UIFollow.h"

void FoodBuildingCompletedProductPanel::DeclareFields(Fields& fields) {
    fields.Add("spacing", spacing);
    fields.Add("plateTemplate", plateTemplate);
}

void FoodBuildingCompletedProductPanel::Refresh() {
    MenuUtils::Clear(Object());
    const auto& completed = foodBuildingComponent->GetCompletedProducts();
    const float width = spacing * static_cast<float>(completed.size());
    // Centres the row on 0: with a spacing of 40 and 3 dishes the width is 120, and the plates lie
    // at -40, 0 and 40.
    float x = (spacing - width) / 2;
    for (const FoodBuildingCompletedProduct* product : completed | std::views::reverse) {
        SceneObject* plate = Instantiate(plateTemplate, Object());
        plate->SetLocalPosition({x, 0, 0});
        x += spacing;
        // Only the first reward is shown, and a product without rewards keeps a bare plate.
        if (const LootRewards& rewards = product->loots->rewards; !rewards.empty()) {
            rewards.front()->CreateIcon(plate->FindChild("Icon"));
        }
    }
    // The collider follows the widget, so an empty panel takes no taps.
    Object()->Get<Widget>()->SetWidth(width);
    if (UIFollow* follow = Object()->Get<UIFollow>()) {
        follow->ForceRefresh();
    }
}

void FoodBuildingGuildEventBadge::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
}

void FoodBuildingGuildEventBadge::SetEventItemDescription(ItemDescription* eventDescription) {
    MenuUtils::Clear(iconContainer);
    eventDescription->CreateIcon(iconContainer);
}
