/*
 * Runs the shop menu: it picks the tab to open at, filters the panels by a typed word, and
 * measures each visit for analytics. Requests for an item pass from ShowShopItem through
 * ShowSubcategory to ShowCategory, so that nested tabs are chosen before the category tab appears
 * and scrolling to the entry comes last. OnEnabled and OnDisabled bracket a visit: the first
 * subscribes to events and starts the session, the second unsubscribes and puts the ground back
 * into its default mode. A filter word travels from the input through SetFilter to the panels of
 * all tabs, nested ones included.
 */
#include "game/market/shop/ShopMenu.h"

#include <cmath>

#include "engine/audio/Sound.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/audio/BgMusicPlayer.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/market/shop/SideSlideMenu.h"
#include "game/market/shop/info/FunctionalItemInfoPanel.h"
#include "game/market/shop/panels/BuildingShopPanels.h"
#include "game/quests/GameEventManager.h"
#include "game/quests/scripts/ScriptManager.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/TabbedPanelMenu.h"
#include "game/ui/notifications/ShopIndicators.h"
#include "game/world/catalogue/ShopItemDescription.h"
#include "game/world/editing/EditingMode.h"
#include "game/world/ground/GameGround.h"
#include "game/world/layouts/LayoutItemDescription.h"
#include "game/world/layouts/LayoutManager.h"
#include "game/world/rooms/construction/ConstructionMode.h"

namespace {

namespace Localization = Utils::LocalizationUtils;

// Null for a null tab, and also for a tab whose panel object carries no ShopPanel itself. Callers
// take the second case as the sign to look for a nested menu.
ShopPanel* OwnPanelOf(const TabbedPanelMenuTab* tab) {
    return tab ? tab->TabPanel()->Get<ShopPanel>() : nullptr;
}

// Inactive objects are searched too, because the nested menu of a tab that isn't showing can be
// inactive.
TabbedPanelMenu* NestedMenuOf(const TabbedPanelMenuTab& tab) {
    return tab.TabPanel()->GetInChildren<TabbedPanelMenu>(Inactive::Include);
}

ShopPanel* ShownPanelOf(const TabbedPanelMenuTab* tab) {
    // A null tab has to leave here, since the nested lookup below dereferences it.
    if (ShopPanel* own = OwnPanelOf(tab); own || !tab) {
        return own;
    }
    const TabbedPanelMenu* nested = NestedMenuOf(*tab);
    return nested ? OwnPanelOf(nested->SelectedTab()) : nullptr;
}

// Calls itself for the tabs of a nested menu and adds up their matches. Subtabs with 2, 0 and 3
// matches give 5, so the parent tab is marked along with the first and the third subtab.
int FilterTab(const TabbedPanelMenuTab& tab, const std::string& word) {
    int count = 0;
    if (ShopPanel* panel = OwnPanelOf(&tab)) {
        panel->SetFilter(word, false);
        panel->ResetScrollPosition();
        count = panel->MarkFilterMatches();
    } else if (const TabbedPanelMenu* nested = NestedMenuOf(tab)) {
        for (const TabbedPanelMenuTab* subTab : nested->Tabs()) {
            count += FilterTab(*subTab, word);
        }
    }
    // The mark needs a word as well as a match, so an empty word takes it away whatever the count
    // is.
    MenuUtils::SetActive(tab.FilteredDataIndicator(), count > 0 && !word.empty());
    return count;
}

}  // namespace

void ShopMenu::DeclareFields(Fields& fields) {
    fields.Add("minCharactersToFilter", minCharactersToFilter);
    fields.Add("sideSlideMenu", sideSlideMenu);
    fields.Add("exitButton", exitButton);
    fields.Add("indoorDecorBuildingShopPanel", indoorDecorBuildingShopPanel);
    fields.Add("tabsColliders", tabsColliders);
    fields.Add("layoutButton", layoutButton);
    fields.Add("music", music);
    fields.Add("shopFilterPanel", shopFilterPanel);
    fields.Add("currentFilter", currentFilter);
    fields.Add("openFilterButton", openFilterButton);
    fields.Add("currentFilterLabel", currentFilterLabel);
    fields.Add("filterInput", filterInput);
    fields.Add("enabledFilterBackground", enabledFilterBackground);
    fields.Add("disabledFilterBackground", disabledFilterBackground);
    fields.Add("filterResultsLabel", filterResultsLabel);
    fields.Operation("OnExitButtonClick", &ShopMenu::OnExitButtonClick);
    fields.Operation("SetFilter", &ShopMenu::SetFilter);
    fields.Operation("OpenFilterPanel", &ShopMenu::OpenFilterPanel);
    fields.Operation("ClearAndCloseFilter", &ShopMenu::ClearAndCloseFilter);
}

TabbedPanelMenu& ShopMenu::TabbedMenu() const {
    return *sideSlideMenu->TabbedMenu();
}

std::vector<ShopPanel*> ShopMenu::CategoryPanels() const {
    std::vector<ShopPanel*> panels;
    for (const TabbedPanelMenuTab* tab : TabbedMenu().Tabs()) {
        if (ShopPanel* panel = OwnPanelOf(tab)) {
            panels.push_back(panel);
        }
    }
    return panels;
}

ShopPanel* ShopMenu::GetCurrentShopPanel() const {
    return ShownPanelOf(TabbedMenu().SelectedTab());
}

// Showing.

ShopItemDescription* ShopMenu::FindDefaultItem() const {
    // A key item is only remembered while the search goes on, because an unviewed item in a later
    // panel still beats it. With a key item in the first panel and an unviewed one in the third,
    // the third panel's item is returned.
    ShopItemDescription* keyItem = nullptr;
    for (ShopPanel* panel : CategoryPanels()) {
        for (ShopItemDescription* item : panel->FilteredShopItemDescriptions()) {
            if (MainController::GetLocalPlayer()->IsBadgedItemUnviewed(item->id)) {
                return item;
            }
            if (!keyItem && KeyItemIndicator::IsValidShopItemDescription(item)) {
                keyItem = item;
            }
        }
    }
    return keyItem;
}

void ShopMenu::Show() {
    if (ShopItemDescription* item = FindDefaultItem()) {
        ShowShopItem(*item);
    } else if (TabbedPanelMenuTab* previous = sideSlideMenu->GetPrevSelectedTab()) {
        // The tab being returned to keeps its scroll position, while the panels of the other tabs
        // go back to their start.
        ResetScrollPositions(previous);
        TabbedMenu().ShowTab(previous);
    } else {
        TabbedMenu().Show();
    }
}

void ShopMenu::ShowCollapsed() {
    // The side menu remembers the tab that it deselects, which lets a later Show or RestoreMenu
    // return to it.
    sideSlideMenu->DeselectAllTabs();
    TabbedMenu().Show();
}

void ShopMenu::ShowShopItem(int itemId) {
    if (auto* item = DescriptionDatabase::FindDescription<ShopItemDescription>(itemId)) {
        ShowShopItem(*item);
    }
}

void ShopMenu::ShowShopItem(ShopItemDescription& item) {
    // Without this check ShowSubcategory would do nothing for such an item, and the scroll below
    // would act on whichever panel happens to be selected.
    if (!FindCategoryTab(item.category)) {
        return;
    }
    // A pet that can't be bought is looked up under StashedPets. Everything else keeps its own
    // subcategory.
    const bool isOnlyStashed = item.subcategory == ItemSubcategory::Pets && !item.IsPurchasable();
    ShowSubcategory(item.category, isOnlyStashed ? ItemSubcategory::StashedPets : item.subcategory);
    // The panel is asked for only now, since the calls above change which one is current and reset
    // its scroll position.
    if (ShopPanel* panel = GetCurrentShopPanel()) {
        panel->ScrollToEntry(&item);
    }
}

void ShopMenu::ShowSubcategory(ItemCategory category, ItemSubcategory subcategory) {
    const TabbedPanelMenuTab* tab = FindCategoryTab(category);
    if (!tab) {
        return;
    }
    // The panel learns its subcategory before ShowCategory brings it up.
    if (auto* decor = tab->TabPanel()->GetInChildren<DecorBuildingShopPanel>(Inactive::Include)) {
        decor->Preselect(subcategory);
    }
    TabbedPanelMenu* nested = NestedMenuOf(*tab);
    // Subtabs are found by the enum's name. If none has that name, the nested menu keeps its
    // selection and the category is shown all the same.
    if (TabbedPanelMenuTab* subTab = nested ? nested->FindTab(EnumName(subcategory)) : nullptr) {
        // A nested menu that is already active switches its tab at once. An inactive one only has
        // the selection stored, ready for when the category tab is shown below.
        if (nested->IsActiveAndEnabled()) {
            nested->ShowTab(subTab);
        } else {
            nested->SetSelectedTab(subTab);
        }
    }
    ShowCategory(category);
}

void ShopMenu::ShowCategory(ItemCategory category) {
    // Resets nested panels too, so scrolling to an entry has to come after this call or its
    // position would be lost.
    ResetScrollPositions();
    TabbedMenu().ShowTab(EnumName(category));
}

// A null argument spares nothing. A spared tab is skipped as a whole, with the panels of its
// nested menu.
void ShopMenu::ResetScrollPositions(const TabbedPanelMenuTab* spared) {
    for (const TabbedPanelMenuTab* tab : TabbedMenu().Tabs()) {
        if (tab == spared) {
            continue;
        }
        for (ShopPanel* panel : tab->TabPanel()->GetAllInChildren<ShopPanel>(Inactive::Include)) {
            panel->ResetScrollPosition();
        }
    }
}

void ShopMenu::RestoreMenu() {
    TabbedPanelMenuTab* previous = sideSlideMenu->GetPrevSelectedTab();
    if (!previous) {
        return;
    }
    // The request must reach the panel before ShowTab, because it concerns the showing that
    // follows.
    if (ShopPanel* panel = ShownPanelOf(previous)) {
        panel->SkipKeyItemScrollOnce();
    }
    TabbedMenu().ShowTab(previous);
}

// Opening and closing.

void ShopMenu::OnEnabled() {
    RefreshFilterButton();
    RefreshLayoutButton();
    if (GameGround* ground = GameGround::Instance()) {
        ground->GameModeStartedEvent.Subscribe(this, &ShopMenu::OnGameModeStarted);
        // An editing mode that is already running won't announce its start again, so its finish
        // event is subscribed to here. The last tab then comes back when a new building has been
        // dealt with. In other modes it comes back at once.
        if (auto* editing = ground->GetGameMode<EditingMode>()) {
            ListenToEditingMode(editing);
        } else {
            RestoreMenu();
        }
    }
    RestartSession();
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->BuildingItemPurchasedEvent.Subscribe(this, &ShopMenu::OnBuildingItemPurchased);
    }
    if (BgMusicPlayer* musicPlayer = BgMusicPlayer::Instance(); musicPlayer && music) {
        musicPlayer->FadeInMusic(music);
    }
    // A script that is already playing isn't interrupted by the tutorial.
    if (ScriptManager* scripts = ScriptManager::Instance(); scripts && !scripts->IsPlayingScript()) {
        scripts->TryStartPersistedScriptGroup(ZarvoConstants::SCRIPT_TUTORIAL_DECOR);
    }
}

void ShopMenu::OnDisabled() {
    if (!MainController::IsPlaying()) {
        return;
    }
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->BuildingItemPurchasedEvent.UnsubscribeAll(this);
    }
    if (GameGround* ground = GameGround::Instance(); ground && ground->IsActiveAndEnabled()) {
        // Unsubscribing comes first, so that starting the default mode doesn't call back into a
        // menu that is closing.
        ground->GameModeStartedEvent.UnsubscribeAll(this);
        ground->StartDefaultPlayingMode();
    }
    for (ShopPanel* panel : CategoryPanels()) {
        panel->OnShopMenuClosed();
    }
    shopFilterPanel->SetActive(false);
    if (BgMusicPlayer* musicPlayer = BgMusicPlayer::Instance(); musicPlayer && musicPlayer->IsActiveAndEnabled()) {
        musicPlayer->FadeInDefaultMusic();
    }
    sessionStopwatch = {};
}

void ShopMenu::RefreshLayoutButton() {
    const LayoutManager* layouts = LayoutManager::Instance();
    const LayoutItemDescription* feature = layouts ? layouts->GetLayoutItemDescription() : nullptr;
    MenuUtils::SetActive(layoutButton, feature && feature->IsUnlocked());
}

void ShopMenu::RefreshFilterButton() {
    const GameGround* ground = GameGround::Instance();
    // The search button is hidden during construction whatever the level. Outside it, a player at
    // level 6 doesn't get the button and one at level 7 does.
    const bool isConstructing = ground && ground->GetGameMode<ConstructionMode>();
    openFilterButton->SetActive(!isConstructing &&
                                MainController::GetLocalPlayer()->LevelNumber() >= SEARCH_UNLOCK_LEVEL);
}

void ShopMenu::OnGameModeStarted(GameMode* mode) {
    ListenToEditingMode(mode);
    // The new mode may have entered or left construction, which decides whether the search button
    // shows.
    RefreshFilterButton();
}

void ShopMenu::ListenToEditingMode(GameMode* mode) {
    if (auto* editing = As<EditingMode>(mode)) {
        // The same mode can arrive both from OnEnabled and from the mode's start event. Removing
        // the old subscription first keeps a single one, so a finished edit is handled once.
        editing->EditBuildingFinishedEvent.UnsubscribeAll(this);
        editing->EditBuildingFinishedEvent.Subscribe(this, &ShopMenu::OnEditBuildingFinished);
    }
}

void ShopMenu::OnEditBuildingFinished(bool isNewBuilding) {
    // OnDisabled doesn't end the subscription to the editing mode, so this can be called while the
    // shop is closed.
    if (isNewBuilding && IsActiveAndEnabled()) {
        RestoreMenu();
    }
}

void ShopMenu::OnExitButtonClick() {
    // Must precede the deactivation, since OnDisabled clears the stopwatch that the event reads.
    SendExitEvent();
    GetMenuBase()->Deactivate();
}

void ShopMenu::OnPauseChanged(bool paused) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    // A pause splits a visit in two. Three minutes of browsing, a pause and two more minutes give
    // one event of 3 and a later one of 2, each with its own purchases, and the paused time counts
    // in neither.
    if (paused) {
        SendExitEvent();
    } else {
        RestartSession();
    }
}

// Time and purchases are reset together, so that both values of an exit event cover the same
// stretch.
void ShopMenu::RestartSession() {
    sessionStopwatch = Stopwatch::StartNew();
    collectiblesBoughtAmount = 0;
}

void ShopMenu::SendExitEvent() const {
    constexpr double kHundredths = 100;
    const double minutes = sessionStopwatch.Seconds() / Utils::TimeUtils::SECONDS_IN_MINUTE;
    ZarvoAnalyticsEvent event(AnalyticsEventName::exitShop, MainController::GetLocalPlayer());
    // Rounds to two decimals: 1.6667 minutes become 166.67, then 167, and are sent as 1.67.
    event.AddParam(AnalyticsEventParameter::minsInShop, std::round(minutes * kHundredths) / kHundredths);
    event.AddParam(AnalyticsEventParameter::itemsShopPurchased, collectiblesBoughtAmount);
    event.Send();
}

// Scripts.

void ShopMenu::SetShopMenuLocked(bool locked) {
    for (SceneObject* cover : tabsColliders) {
        cover->SetActive(locked);
    }
    for (ShopPanel* panel : CategoryPanels()) {
        // Dragging is switched off along with the tabs, and a call with false restores both.
        panel->DraggablePanel()->SetEnabled(!locked);
    }
}

void ShopMenu::SetExclusiveItemEntry(int itemId) {
    if (ShopPanel* panel = GetCurrentShopPanel()) {
        panel->SetExclusiveItemEntry(itemId);
    }
}

SceneObject* ShopMenu::FindShopEntry(int itemId) const {
    // Searches the current panel alone, so a script has to bring up the item's tab before it asks
    // for the entry.
    const ShopPanel* panel = GetCurrentShopPanel();
    const BuildingShopEntry* entry = panel ? panel->FindShopEntry(itemId) : nullptr;
    return entry ? entry->Object() : nullptr;
}

TabbedPanelMenuTab* ShopMenu::FindCategoryTab(ItemCategory category) const {
    // Relies on each tab being named after its enum value. The null for a missing tab is what
    // makes the item and subcategory requests do nothing.
    return TabbedMenu().FindTab(EnumName(category));
}

DecorBuildingShopTab* ShopMenu::FindSubcategoryTab(ItemSubcategory subcategory) const {
    return indoorDecorBuildingShopPanel->FindTab(subcategory);
}

// The filter.

bool ShopMenu::IsFiltered() const {
    // With a minimum of 3, typing "so" leaves the shop unfiltered and "sof" starts the filter.
    return CountCharacters(filterInput->Typed()) >= minCharactersToFilter;
}

void ShopMenu::SetFilter() {
    const std::string word = ToLower(filterInput->Typed());
    currentFilterLabel->SetPlainText(word);
    // The word stands beside the glass once there is one, and a tap on it takes it away; the results under the field
    // wait for a word long enough to look for.
    currentFilter->SetActive(!word.empty());
    const bool isFiltered = IsFiltered();
    filterResultsLabel->Object()->SetActive(isFiltered);
    // Leaves before the panels are touched, so they keep the filter they had: going on from "red"
    // to "red c" shows the message while the matches for "red" remain. No event fires either.
    if (isFiltered && Contains(word, " ")) {
        filterResultsLabel->SetText(Localization::Get("OnlySingleWords"));
        return;
    }

    enabledFilterBackground->SetActive(isFiltered);
    disabledFilterBackground->SetActive(!isFiltered);
    // A word that is too short is passed on as an empty one, which removes the filter and the
    // marks of a longer word typed before.
    const int count = FilterPanels(isFiltered ? word : "");
    if (!isFiltered) {
        filterResultsLabel->SetText("");
    } else if (count == 0) {
        filterResultsLabel->SetText(Localization::Get("NoItemFound"));
    } else {
        // The amount has to be in place before the text that uses it is fetched.
        Localization::SetTempReplacementText("amount", count);
        filterResultsLabel->SetText(Localization::Get("filterResults"));
    }
    (isFiltered ? filterEvent : clearFilterEvent).Fire();
    // Comes after all panels have received the word, and rebuilds just the one on show.
    RebuildCurrentPanel();
}

int ShopMenu::FilterPanels(const std::string& word) {
    int count = 0;
    for (const TabbedPanelMenuTab* tab : TabbedMenu().Tabs()) {
        count += FilterTab(*tab, word);
    }
    return count;
}

void ShopMenu::RebuildCurrentPanel() {
    if (ShopPanel* panel = GetCurrentShopPanel(); panel && panel->IsShown()) {
        // Entries are rebuilt before the position is reset, so that the reset applies to the new
        // content.
        panel->RefreshEntries();
        panel->DraggablePanel()->ResetPosition();
    }
}

void ShopMenu::OpenFilterPanel() {
    // On a narrow screen a building's information card would stand over the box.
    FunctionalItemInfoPanel::CloseShared();
    // The input may still hold a word from the last time, so the word and the results line are
    // brought in step with it before the box appears.
    currentFilter->SetActive(!filterInput->Typed().empty());
    filterResultsLabel->Object()->SetActive(IsFiltered());
    shopFilterPanel->Activate(GetMenuBase());
    filterInput->SetFocused(true);
}

bool ShopMenu::IsFilterPanelShown() const {
    return shopFilterPanel && shopFilterPanel->IsShown();
}

void ShopMenu::CloseFilterPanel() {
    // Keeps a second call from stepping back one menu too far.
    if (!shopFilterPanel->IsShown()) {
        return;
    }
    // Without a word, nothing is left to show beside the tools.
    if (filterInput->Typed().empty()) {
        ClearAndCloseFilter();
    } else {
        shopFilterPanel->BackToPreviousMenu();
    }
}

void ShopMenu::ClearAndCloseFilter() {
    // The input's change notification clears the panels and their marks.
    filterInput->SetValue("");
    shopFilterPanel->BackToPreviousMenu();
    currentFilter->SetActive(false);
}
