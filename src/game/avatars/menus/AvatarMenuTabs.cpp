/*
 * Drives the tab bar of the appearance menu. A clicked tab hands itself to the AvatarMenuTabs
 * above it, which deselects the old tab and selects the new one; the OnSelected overrides then
 * switch panels, and some also move the puppet to the tab's pose. Until OnStarted has gathered the
 * tabs, a selection is only recorded, and OnEnabled carries it out. Each later showing tests the
 * tabs again and replaces a selection that is no longer shown.
 */
#include "game/avatars/menus/AvatarMenuTabs.h"

#include <algorithm>

#include "engine/templates/Fields.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "game/avatars/BodyPartItemDatabase.h"
#include "game/avatars/menus/AvatarAppearanceMenu.h"
#include "game/avatars/menus/AvatarInfoPanel.h"
#include "game/avatars/menus/AvatarItemColorPanel.h"
#include "game/avatars/menus/AvatarItemsPanel.h"
#include "game/avatars/menus/AvatarMenuControls.h"
#include "game/ui/menus/MenuUtils.h"

void AvatarMenuTab::DeclareFields(Fields& fields) {
    MenuTab::DeclareFields(fields);
    fields.Add("targetPuppetPosition", targetPuppetPose.position);
    fields.Add("targetPuppetRotation", targetPuppetPose.eulerAngles);
    fields.Add("targetPuppetScale", targetPuppetPose.scale);
    fields.Add("targetPuppetDuration", targetPuppetDuration);
    fields.Operation("OnClick", &AvatarMenuTab::OnClick);
}

void AvatarMenuTab::OnClick() {
    if (!IsClickLocked()) {
        Object()->GetInParents<AvatarMenuTabs>()->SelectTab(this);
        LockClick();
    }
}

AvatarAppearanceMenu& AvatarMenuTab::Menu() const {
    // A tab must sit somewhere below an AvatarAppearanceMenu, since the result is dereferenced.
    return *Ref<AvatarAppearanceMenu>(Object()->GetInParents<AvatarAppearanceMenu>());
}

void AvatarMenuTab::MovePuppet() const {
    Menu().GetPuppet()->MovePuppetToTarget(targetPuppetDuration, targetPuppetPose);
}

void AvatarMenuTabs::DeclareFields(Fields& fields) {
    fields.Add("selectedTab", selectedTab);
    fields.Add("scrollView", scrollView);
    fields.Add("grid", grid);
}

void AvatarMenuTabs::SelectTab(AvatarMenuTab* tab) {
    // Choosing the selected tab again changes nothing, so its panel is not filled a second time.
    if (selectedTab == tab) {
        return;
    }
    if (isStarted && selectedTab) {
        selectedTab->SetSelected(false);
    }
    // Recorded before the tab is told, so that anything its OnSelected sets off already finds it
    // in SelectedTab().
    selectedTab = tab;
    if (isStarted) {
        tab->SetSelected(true);
    }
}

void AvatarMenuTabs::OnStarted() {
    // Inactive tabs are gathered too, because OnEnabled has to switch them back on once they have
    // something to offer.
    const std::vector<AvatarMenuTab*> found = Object()->GetAllInChildren<AvatarMenuTab>(Inactive::Include);
    tabs.assign(found.begin(), found.end());
    // Must come before the call, as OnEnabled returns at once while this is false.
    isStarted = true;
    OnEnabled();
}

void AvatarMenuTabs::OnEnabled() {
    if (!isStarted) {
        return;
    }
    // All deselecting is done before the one SetSelected(true) further down. Category and head
    // tabs share the items panel, so a late deselection would hide what the selected tab had just
    // opened.
    for (AvatarMenuTab* tab : tabs) {
        tab->SetActive(tab->IsVisible());
        if (tab->Object()->IsActiveSelf() && selectedTab != tab) {
            tab->SetSelected(false);
        }
    }
    const auto isShown = [](const AvatarMenuTab* tab) { return tab && tab->Object()->IsActiveSelf(); };
    if (!isShown(selectedTab)) {
        // Another outfit or gender has nothing in that category.
        const auto first = std::ranges::find_if(tabs, isShown);
        // With no tab left to show, the selection becomes null and nothing is selected below.
        selectedTab = first == tabs.end() ? nullptr : first->Get();
    }
    if (selectedTab) {
        // Runs even if the selection did not change, so the panel is filled anew for the present
        // outfit.
        selectedTab->SetSelected(true);
    }
    if (grid) {
        grid->Reposition();
    }
    if (scrollView) {
        scrollView->ResetPosition();
    }
}

void AvatarOutfitTab::DeclareFields(Fields& fields) {
    AvatarMenuTab::DeclareFields(fields);
    fields.Add("tabPanel", tabPanel);
    fields.Add("outfit", outfit);
}

void AvatarOutfitTab::OnSelected(bool selected) {
    if (selected) {
        // The puppet is changed before the menu hears of the new outfit.
        Menu().GetPuppet()->ChangeOutfit(outfit);
        Menu().OnOutfitChanged(outfit);
    }
    MenuUtils::SetActive(tabPanel, selected);
}

void AvatarCategoryTab::DeclareFields(Fields& fields) {
    AvatarMenuTab::DeclareFields(fields);
    fields.Add("category", category);
}

bool AvatarCategoryTab::IsVisible() const {
    const AvatarAppearanceMenu& menu = Menu();
    const OutfitType outfit = menu.SelectedOutfit();
    // One matching item is enough. Entries with removeEntry do not count, so a category that holds
    // nothing else stays hidden.
    return std::ranges::any_of(
        BodyPartItemDatabase::Instance().BodyPartItemDescriptions(), [&](const AvatarItemDescription* item) {
            return !item->removeEntry &&
                   menu.ItemsPanel()->IsItemVisible(*item, *menu.GetGameActorItem(), category, outfit);
        });
}

void AvatarCategoryTab::OnSelected(bool selected) {
    if (!selected) {
        Menu().HideAvatarItemsPanel();
        return;
    }
    Menu().ShowAvatarItemsPanel(category);
    MovePuppet();
}

void AvatarHeadTab::DeclareFields(Fields& fields) {
    AvatarMenuTab::DeclareFields(fields);
    fields.Add("skinPanel", skinPanel);
    fields.Add("eyePanel", eyePanel);
}

void AvatarHeadTab::OnSelected(bool selected) {
    // Follows the selection both ways, hence its place before the early return.
    MenuUtils::SetActive(Menu().HeadCustomizePanel(), selected);
    if (!selected) {
        Menu().HideAvatarItemsPanel();
        return;
    }
    // Faces are asked for under the Shared outfit, whichever outfit is selected.
    Menu().ShowAvatarItemsPanel(ItemCategory::Face, OutfitType::Shared);
    const BodyPartItemDatabase& database = BodyPartItemDatabase::Instance();
    skinPanel->ShowItemDescriptions(database.FindAvatarItemDescriptionsInCategory(ItemCategory::Skin));
    eyePanel->ShowItemDescriptions(database.FindAvatarItemDescriptionsInCategory(ItemCategory::Eye));
    MovePuppet();
}

void AvatarInfoTab::OnSelected(bool selected) {
    AvatarInfoPanel* panel = Menu().InfoPanel();
    if (selected) {
        // No items are listed here, so a preview from another tab would never be taken off.
        Menu().SetSelectedAvatarItem(nullptr);
        panel->Show(Menu().GetGameActorItem());
        MovePuppet();
    } else if (panel) {
        panel->SetActive(false);
    }
}

// Does not move the puppet, which keeps the pose of the tab before.
void AvatarPersonalityTab::OnSelected(bool selected) {
    if (AvatarPersonalityPanel* panel = Menu().PersonalityPanel()) {
        panel->SetActive(selected);
    }
}
