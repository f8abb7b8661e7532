/*
 * Draws single mastery levels, as a star on a product's card or as an entry in a level menu. Both
 * switch between prepared objects, so that one state shows at a time. A tapped entry passes itself
 * to the info menu above it, which shows the text for its level.
 */
#include "game/production/products/menus/ProductMasteryStar.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/production/products/ProductItem.h"
#include "game/production/products/menus/ProductMasteryInfoMenu.h"

void ProductMasteryStar::DeclareFields(Fields& fields) {
    fields.Add("ownedStar", ownedStar);
    fields.Add("unlockedStar", unlockedStar);
    fields.Add("lockedStar", lockedStar);
}

// Star n stands for level index n + 1. At level index 2, stars 0 and 1 are owned, and star 2 is
// unlocked or locked by its requirements. A star without a level is hidden.
void ProductMasteryStar::Refresh(const ProductItem& productItem, int starIndex) {
    const ProductLevelDescription* level = productItem.GetLevelDescription(starIndex + 1);
    SetActive(level != nullptr);
    if (!level) {
        return;
    }
    const bool isOwned = starIndex < productItem.LevelIndex();
    const bool isOpen = Requirements::IsSatisfiedNullChecked(level->requirements);
    ownedStar->SetActive(isOwned);
    unlockedStar->SetActive(!isOwned && isOpen);
    lockedStar->SetActive(!isOwned && !isOpen);
}

void ProductLevelInfoEntry::DeclareFields(Fields& fields) {
    fields.Add("completeStar", completeStar);
    fields.Add("uncompleteStar", uncompleteStar);
    fields.Add("selectedFeedback", selectedFeedback);
    fields.Operation("OnClick", &ProductLevelInfoEntry::OnClick);
}

void ProductLevelInfoEntry::SetupEntry(int index, bool isReached) {
    levelIndex = index;
    completeStar->SetActive(isReached);
    uncompleteStar->SetActive(!isReached);
    SetSelected(false);
}

void ProductLevelInfoEntry::SetSelected(bool isSelected) {
    selectedFeedback->SetActive(isSelected);
}

// In menus other than the info menu no such parent is found, and the tap does nothing.
void ProductLevelInfoEntry::OnClick() {
    if (auto* menu = Object()->GetInParents<ProductMasteryInfoMenu>()) {
        menu->OnProductLevelInfoEntryCliked(this);
        // This must follow the menu's call, which deselects the previous entry, possibly this very
        // one.
        SetSelected(true);
    }
}
