/*
 * Fills the tooltip that explains an ingredient and picks the template it is made from. A setter
 * leaves the ingredient in a hook. A tap then runs OnClick, the base class calls CreateToolTip,
 * and that passes the ingredient to the new tooltip, which looks up its texts at that moment.
 */
#include "game/ui/tooltips/IngredientToolTip.h"

#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/production/ingredients/IngredientItemDescription.h"

namespace Texts = Utils::LocalizationUtils;

namespace {

constexpr const char* kDescriptionTemplate = "UI/ToolTips/IngredientDescriptionToolTip";
constexpr const char* kLinkableTemplate = "UI/ToolTips/IngredientLinkableToolTip";

}  // namespace

// The ingredient must not be null: it is read at once. Without a tooltipKey the name alone is the
// text.
void IngredientToolTip::SetItemDescription(IngredientItemDescription* ingredient) {
    itemDescription = ingredient;
    const Description* producer =
        ingredient->IsCollectible() ? nullptr : DescriptionDatabase::FindDescription(ingredient->producerId);
    const std::string name = Texts::Get(ingredient->Name());
    if (ingredient->tooltipKey.empty()) {
        SetText(name);
        return;
    }
    // Both replacements must be in place before the text behind tooltipKey is fetched. A
    // collectible, or a producer that is not found, puts in an empty string.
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
        // Listeners run before the base class removes the old tooltip and makes the new one.
        beforeClickEvent.Fire();
        ToolTipHook::OnClick();
    }
}

ToolTipBase* IngredientToolTipHook::CreateToolTip() {
    if (!itemDescription) {
        return nullptr;
    }
    // A collectible has no producer to lead to, and during a visit to a friend the link is left
    // out too.
    const bool hasLink = !itemDescription->IsCollectible() && !MainController::IsVisitingFriend();
    auto* toolTip = CreateFromTemplate<IngredientToolTip>(hasLink ? kLinkableTemplate : kDescriptionTemplate);
    if (toolTip) {
        toolTip->SetItemDescription(itemDescription);
    }
    return toolTip;
}
