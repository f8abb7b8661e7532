/*
 * Keeps the state that the dressing screens share: the actor, the item on preview and the cache of
 * viewed badges. Show hands the actor to the puppet, and the tabs decide which category and outfit
 * are meant. A selection goes first to the puppet as a preview and then to a hook that subclasses
 * override. Questions about equipping are answered by the actor for the outfit tab selected at
 * that moment, so Show must have set the actor before they are asked.
 */
#include "game/avatars/menus/AvatarAppearanceMenu.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "game/actors/GameActorItem.h"
#include "game/analytics/AnalyticsEvent.h"
#include "game/avatars/AvatarItemDescription.h"
#include "game/avatars/menus/AvatarCustomizePuppet.h"
#include "game/avatars/menus/AvatarInfoPanel.h"
#include "game/avatars/menus/AvatarItemsPanel.h"
#include "game/avatars/menus/AvatarMenuControls.h"
#include "game/avatars/menus/AvatarMenuTabs.h"
#include "game/foundation/shell/MainController.h"
#include "game/market/shop/badges/ViewedBadgedItemCache.h"
#include "game/ui/menus/MenuUtils.h"

void AvatarAppearanceMenu::DeclareFields(Fields& fields) {
    fields.Add("avatarItemsPanel", avatarItemsPanel);
    fields.Add("avatarInfoPanel", avatarInfoPanel);
    fields.Add("avatarPersonalityPanel", avatarPersonalityPanel);
    fields.Add("headCustomizePanel", headCustomizePanel);
    fields.Add("puppet", puppet);
    fields.Add("outfitTabs", outfitTabs);
    fields.Add("categoryTabs", categoryTabs);
}

// Everything starts hidden until a tab or a caller opens it. The info and personality panels are
// optional.
void AvatarAppearanceMenu::OnCreated() {
    viewedBadgedItemCache = Make<ViewedBadgedItemCache>();
    HideAvatarItemsPanel();
    MenuUtils::SetActive(headCustomizePanel, false);
    if (avatarInfoPanel) {
        avatarInfoPanel->SetActive(false);
    }
    if (avatarPersonalityPanel) {
        avatarPersonalityPanel->SetActive(false);
    }
    // Inactive tabs are included, or their panels would stay as they were.
    for (AvatarOutfitTab* tab : outfitTabs->Object()->GetAllInChildren<AvatarOutfitTab>(Inactive::Include)) {
        MenuUtils::SetActive(tab->TabPanel(), false);
    }
}

void AvatarAppearanceMenu::OnDisabled() {
    if (MainController::IsPlaying()) {
        // Viewed ids are applied when the menu goes off, and only while the game is playing.
        viewedBadgedItemCache->ApplyViewedItemIds();
    }
}

void AvatarAppearanceMenu::Show(Item::GameActorItem* actor, OutfitType displayOutfit,
                                AvatarItemDescription* preselectedItem) {
    gameActorItem = actor;
    puppet->Show(actor, displayOutfit);
    if (preselectedItem) {
        StartTask(Preselect(preselectedItem));
    }
}

// The item is taken by value, so the coroutine has its own copy to use after the waits.
Task AvatarAppearanceMenu::Preselect(Ptr<AvatarItemDescription> item) {
    SelectTabForCategory(item->category);
    // A bar that starts later would open the panel again, without the item.
    co_await Until([this] { return categoryTabs->IsStarted(); });
    co_await EndOfFrame();
    avatarItemsPanel->Show(gameActorItem, SelectedOutfit(), item);
}

OutfitType AvatarAppearanceMenu::SelectedOutfit() const {
    // The cast gives null when no outfit tab is selected, and Casual then stands in.
    const auto* tab = As<AvatarOutfitTab>(outfitTabs->SelectedTab());
    return tab ? tab->Outfit() : OutfitType::Casual;
}

void AvatarAppearanceMenu::SetSelectedAvatarItem(AvatarItemDescription* item) {
    // The flag tells "nothing selected yet" from "null selected". A first call with null goes
    // through, though the field is already null; a second one returns here.
    if (hasSelected && selectedAvatarItem == item) {
        return;
    }
    // The puppet needs the old item to undo its preview, so this precedes the assignment. The hook
    // comes last, so that SelectedAvatarItem already returns the new item there.
    puppet->ReplaceAvatarItem(selectedAvatarItem, item);
    selectedAvatarItem = item;
    hasSelected = true;
    OnSelectedAvatarItem();
}

bool AvatarAppearanceMenu::IsItemEquipped(const AvatarItemDescription* item) const {
    return gameActorItem->IsAvatarItemEquipped(item, SelectedOutfit());
}

bool AvatarAppearanceMenu::CanEquipItem(AvatarItemDescription* item) const {
    return gameActorItem->CanEquipItem(item, SelectedOutfit());
}

void AvatarAppearanceMenu::SetBodySize(int size) {
    // When the actor reports false, neither the puppet nor the hook hears of the size.
    if (gameActorItem->SetBodySize(size)) {
        puppet->RefreshPuppetBodySize(size);
        OnSetBodySize();
    }
}

// Selects the first tab of the category, active or not. If none matches, the current tab stays.
void AvatarAppearanceMenu::SelectTabForCategory(ItemCategory category) {
    for (AvatarCategoryTab* tab : categoryTabs->Object()->GetAllInChildren<AvatarCategoryTab>(Inactive::Include)) {
        if (tab->Category() == category) {
            categoryTabs->SelectTab(tab);
            return;
        }
    }
}

void AvatarAppearanceMenu::ShowAvatarItemsPanel(ItemCategory category, std::optional<OutfitType> outfit) {
    // An outfit given by the caller wins over the one on the selected tab.
    avatarItemsPanel->Show(gameActorItem, category, outfit.value_or(SelectedOutfit()));
}

void AvatarAppearanceMenu::HideAvatarItemsPanel() {
    if (avatarItemsPanel) {
        avatarItemsPanel->SetActive(false);
    }
}

// The gender is the wearer's, not the item's, so an actor must have been shown first.
void AvatarAppearanceMenu::AddItemParams(AnalyticsEvent& event, const AvatarItemDescription& item) const {
    event.AddParam(AnalyticsEventParameter::avatarItemName, item.Name());
    event.AddParam(AnalyticsEventParameter::avatarCategory, EnumName(item.category));
    event.AddParam(AnalyticsEventParameter::avatarSubCategory, EnumName(item.subcategory));
    event.AddParam(AnalyticsEventParameter::itemID, item.id);
    event.AddParam(AnalyticsEventParameter::characterGender, EnumName(gameActorItem->gender));
    event.AddParam(AnalyticsEventParameter::avatarItemColor, item.color.ToHex());
}
