/*
 * Fills one cell of the items panel from the variants of an item. SetItems picks the variant that
 * stands for them all, but the icon, price and lock text wait in a task until the cell is in view.
 * After that first refresh, a later SetItems redraws at once. Clicks are passed to the panel,
 * which handles the selection.
 */
#include "game/avatars/menus/AvatarAppearanceContainer.h"

#include <algorithm>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/avatars/AvatarItemDescription.h"
#include "game/avatars/menus/AvatarItemsPanel.h"
#include "game/avatars/shop/AvatarShopCostPanel.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/gamedata/requirements/PlayerLevelRequirement.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/market/shop/cells/ShopItemEntry.h"
#include "game/ui/menus/MenuUtils.h"

void AvatarAppearanceContainer::DeclareFields(Fields& fields) {
    fields.Add("content", content);
    fields.Add("puppetIconContainer", puppetIconContainer);
    fields.Add("colorOptionIcon", colorOptionIcon);
    fields.Add("selectedBg", selectedBg);
    fields.Add("lockLabel", lockLabel);
    fields.Operation("OnClick", &AvatarAppearanceContainer::OnClick);
}

// The list must hold at least one variant, because ChooseDefaultVariant falls back on the first.
void AvatarAppearanceContainer::SetItems(Items variants, AvatarItemsPanel* panel, ViewedBadgedItemCache* cache) {
    avatarItemDescriptions = std::move(variants);
    avatarItemsPanel = panel;
    // Reads the variants and the panel stored just above, so those assignments must come first.
    defaultAvatarItemDescription = ChooseDefaultVariant();
    shopItemEntry = Object()->Get<ShopItemEntry>();
    shopItemEntry->SetShopItemDescription(DescriptionsOf<ShopItemDescription>(avatarItemDescriptions), cache);
    // Before the first refresh nothing is drawn here: the waiting task reads the members when it
    // resumes and so finds the newest items.
    if (isStarted) {
        Refresh();
    }
}

// Prefers an equipped variant, then one that can be equipped, then the first. Of red, blue and
// green, blue wins if it is worn; if none is worn and only green can be, green wins; otherwise
// red.
AvatarItemDescription* AvatarAppearanceContainer::ChooseDefaultVariant() const {
    const Items& variants = avatarItemDescriptions;
    auto found = std::ranges::find_if(variants, [this](auto& item) { return avatarItemsPanel->IsItemEquipped(item); });
    if (found == variants.end()) {
        found = std::ranges::find_if(variants, [this](auto& item) { return avatarItemsPanel->CanEquipItem(item); });
    }
    return found == variants.end() ? variants.front() : *found;
}

bool AvatarAppearanceContainer::Contains(const AvatarItemDescription* item) const {
    return std::ranges::any_of(avatarItemDescriptions, [&](const auto& variant) { return variant == item; });
}

void AvatarAppearanceContainer::SetSelected(bool selected) {
    MenuUtils::SetActive(selectedBg, selected);
}

void AvatarAppearanceContainer::SetVisible(bool visible) {
    content->SetActive(visible);
}

void AvatarAppearanceContainer::OnClick() {
    avatarItemsPanel->OnEntrySelected(this);
}

void AvatarAppearanceContainer::OnStarted() {
    StartTask(RefreshOnceVisible());
}

Task AvatarAppearanceContainer::RefreshOnceVisible() {
    // The entry is null until SetItems has run, so this also waits for the cell to get its items.
    co_await Until([this] { return content->IsActiveSelf() && shopItemEntry && shopItemEntry->IsVisible(); });
    Refresh();
    isStarted = true;
}

void AvatarAppearanceContainer::Refresh() {
    // Refresh can run many times on one cell, and without this the icons would pile up.
    MenuUtils::Clear(puppetIconContainer);
    defaultAvatarItemDescription->CreateIcon(puppetIconContainer);
    // Comes after CreateIcon so that the new figure gets the layer too.
    MenuUtils::SetUILayer(puppetIconContainer);
    StartTask(MenuUtils::SyncRenderQueueFromUIPanel(puppetIconContainer, 0));
    if (auto* costPanel = Object()->GetInChildren<AvatarShopCostPanel>()) {
        costPanel->SetShopItemDescription(*defaultAvatarItemDescription);
    }
    RefreshLockLabel();
    shopItemEntry->Refresh();
    MenuUtils::SetActive(colorOptionIcon, avatarItemDescriptions.size() > 1);
    RefreshEntrySpecific();
}

void AvatarAppearanceContainer::RefreshLockLabel() {
    const Requirements::RequirementGroup* requirements = defaultAvatarItemDescription->GetRequirements();
    if (!lockLabel || !requirements || requirements->IsSatisfied()) {
        return;
    }
    if (const auto* level = requirements->FindRequirement<Requirements::PlayerLevelRequirement>()) {
        // The replacement has to be in place before Get builds the text: for a required level of
        // 12, "level" is set to 12 first.
        Utils::LocalizationUtils::SetTempReplacementText("level", level->level);
        lockLabel->SetText(Utils::LocalizationUtils::Get("Level"));
    }
}
