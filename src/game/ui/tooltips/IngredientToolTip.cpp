#include "game/ui/tooltips/IngredientToolTip.h"

#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/production/ingredients/IngredientItemDescription.h"

namespace Texts = Utils::LocalizationUtils;

namespace {

constexpr const char* kDescriptionTemplate = "UI/ToolTips/IngredientDescriptionToolTip";

}  // namespace

void IngredientToolTip::SetItemDescription(IngredientItemDescription* ingredient) {
    itemDescription = ingredient;
    const Description* producer =
        ingredient->IsCollectible() ? nullptr : DescriptionDatabase::FindDescription(ingredient->producerId);
    const std::string name = Texts::Get(ingredient->Name());
    if (ingredient->tooltipKey.empty()) {
        SetText(name);
        return;
    }
    Texts::SetTempReplacementText("producer", producer ? Texts::Get(producer->Name()) : "");
    Texts::SetTempReplacementText("ingredient", name);
    SetText(Texts::Get(ingredient->tooltipKey));
}

void IngredientToolTipHook::SetItem(SceneObject* target, IngredientItemDescription* ingredient) {
    if (auto* hook = FindHook<IngredientToolTipHook>(target)) {
        hook->itemDescription = ingredient;
    }
}

void IngredientToolTipHook::SetItem(SceneObject* target, int ingredientId) {
    SetItem(target, DescriptionDatabase::FindDescription<IngredientItemDescription>(ingredientId));
}

void IngredientToolTipHook::OnClick() {
    if (itemDescription) {
        beforeClickEvent.Fire();
        ToolTipHook::OnClick();
    }
}

ToolTipBase* IngredientToolTipHook::CreateToolTip() {
    // TODO(production): on the player's own world, and unless it is a collectible, an IngredientLinkableToolTip (from
    // UI/ToolTips/LinkFrame), whose OpenProducer queues a ToolTipOpenIngredientProducer and closes all menus.
    IngredientToolTip* toolTip =
        itemDescription ? CreateFromTemplate<IngredientToolTip>(kDescriptionTemplate) : nullptr;
    if (toolTip) {
        toolTip->SetItemDescription(itemDescription);
    }
    return toolTip;
}
