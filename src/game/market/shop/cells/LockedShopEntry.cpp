/*
 * Supplies the texts that locked cells share. Setting the item only stores it; the derived cells
 * then call the Try methods, which write their label and return whether they found a reason, and
 * decide from the results what else to show or hide. The item must be set before either is called.
 */
#include "game/market/shop/cells/LockedShopEntry.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/gamedata/requirements/kinds/OwnItemRequirement.h"
#include "game/world/catalogue/ShopItemDescription.h"

void LockedShopEntry::DeclareFields(Fields& fields) {
    fields.Add("lockIcon", lockIcon);
    fields.Add("levelRequirementLabel", levelRequirementLabel);
    fields.Add("specificItemsRequirementLabel", specificItemsRequirementLabel);
}

void LockedShopEntry::SetShopItemDescription(ShopItemDescription* item) {
    shopItemDescription = item;
}

void LockedShopEntry::SetLevelText(std::string_view textId, int level) {
    Utils::LocalizationUtils::SetTempReplacementText("level", level);
    levelRequirementLabel->SetText(Utils::LocalizationUtils::Get(textId));
}

bool LockedShopEntry::TrySetPlayerLevelRequirement() {
    int level = 0;
    // The call fills in the level that is needed. When the requirement is met the label is left
    // untouched, so callers have to clear or hide it themselves.
    if (shopItemDescription->IsLevelRequirementSatisfied(level)) {
        return false;
    }
    SetLevelText("Reach Level level", level);
    return true;
}

bool LockedShopEntry::TrySetSpecificItemsRequirement() {
    std::string missing;
    if (const Requirements::RequirementGroup* requirements = shopItemDescription->GetRequirements()) {
        for (const auto& needed : requirements->FindRequirements<Requirements::OwnSpecificItemRequirement>()) {
            // Requirements without an item description cannot be named, so they neither appear in
            // the list nor count towards the result.
            if (!needed->IsSatisfied() && needed->GetItemDescription()) {
                missing += "\n- " + Utils::LocalizationUtils::Get(needed->GetItemDescription()->Name());
            }
        }
    }
    // The label is optional, but the result does not depend on it. Two missing items give the
    // heading followed by two lines, each starting with a dash.
    if (specificItemsRequirementLabel) {
        specificItemsRequirementLabel->SetActive(!missing.empty());
        specificItemsRequirementLabel->SetText(Utils::LocalizationUtils::Get("RequiresSpecificItems") + missing);
    }
    return !missing.empty();
}
