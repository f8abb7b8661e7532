/*
 * Builds and runs the carousel of active quests and startable offers. The first start fills the
 * grid with cards and matching dots, and SelectQuestToCenter picks the card that the next OnFrame
 * brings to the middle. Hide keeps the cards, so Show only has to refresh them, while Close clears
 * them and destroys the menu. An empty entries list is the signal for OnEnabled to build again, so
 * it must stay in step with the grid.
 */
#include "game/quests/menus/QuestNavigationMenu.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/templates/Fields.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/quests/menus/QuestNavigationEntry.h"
#include "game/quests/model/Quest.h"
#include "game/quests/model/QuestItem.h"
#include "game/quests/model/QuestManager.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/widgets/GridScroller.h"

namespace {

/// Long enough for the carousel to come to rest.
constexpr float kInputBlockSeconds = 0.5f;

/// Those that can expire come first.
std::vector<Ptr<Quest>> SortedActiveQuests() {
    std::vector<Ptr<Quest>> quests = QuestManager::GetQuestItem()->GetActiveQuests();
    // The pair orders by "cannot expire" first, and false sorts before true; the id settles ties.
    // Quest 9 with a time limit gives (false, 9) and comes before quest 5 without one, which gives
    // (true, 5).
    std::ranges::sort(quests, {}, [](const Quest* quest) { return std::pair(!quest->CanExpire(), quest->Id()); });
    return quests;
}

}  // namespace

MenuBase* QuestNavigationMenu::Create(QuestDescription* questDescription) {
    auto* menu = UIController::Instance()->CreateMenu<QuestNavigationMenu>(MENU_PREFAB);
    // Must be set before the entries are built, since ChooseEntry reads it then.
    menu->selectedQuestDescription = questDescription;
    menu->GetMenuBase()->Activate();
    return menu->GetMenuBase();
}

void QuestNavigationMenu::CreateIfScreenIsFree(QuestDescription* questDescription) {
    if (!UIController::Instance()->GetActiveMenu()) {
        Create(questDescription);
    }
}

void QuestNavigationMenu::DeclareFields(Fields& fields) {
    fields.Add("storyQuestEntryPrefab", storyQuestEntryPrefab);
    fields.Add("seasonalQuestEntryPrefab", seasonalQuestEntryPrefab);
    fields.Add("opportunityQuestEntryPrefab", opportunityQuestEntryPrefab);
    fields.Add("inactiveOpportunityEntryPrefab", inactiveOpportunityEntryPrefab);
    fields.Add("entryDotPrefab", entryDotPrefab);
    fields.Add("grid", grid);
    fields.Add("dotsGrid", dotsGrid);
    fields.Add("draggablePanel", draggablePanel);
    fields.Add("centerOnChild", centerOnChild);
    fields.Add("noQuestsMessage", noQuestsMessage);
}

void QuestNavigationMenu::OnCreated() {
    gridScroller = Object()->Add<GridScroller>();
    gridScroller->SetDraggablePanel(draggablePanel);
    gridScroller->SetGrid(grid);
}

void QuestNavigationMenu::OnStarted() {
    isStarted = true;
    // An enable that came before the start was ignored, so it is made up for here.
    OnEnabled();
}

void QuestNavigationMenu::OnEnabled() {
    if (!isStarted || !entries.empty()) {
        return;
    }
    // A block that is already active belongs to someone else. It is left alone, since lifting it
    // after the delay would cut it short.
    if (!GetUIController()->IsInputBlockActive()) {
        StartTask(BlockInputBriefly());
    }
    RefreshEntries();
}

void QuestNavigationMenu::OnFrame() {
    // Taken out as it is read, so the carousel is centred once per request and the player can then
    // drag it freely.
    const Ref<QuestNavigationEntry> entry = std::exchange(entryToCenter, nullptr);
    if (entry && centerOnChild) {
        centerOnChild->CenterOn(*entry->Object());
    }
}

Task QuestNavigationMenu::BlockInputBriefly() {
    isBlockingInput = true;
    GetUIController()->SetInputBlock(true);
    co_await Seconds(kInputBlockSeconds);
    LiftInputBlock();
}

void QuestNavigationMenu::LiftInputBlock() {
    // The exchange lets this menu lift only a block that it set itself, and makes a second call
    // harmless.
    if (std::exchange(isBlockingInput, false) && UIController::Instance()) {
        UIController::Instance()->SetInputBlock(false);
    }
}

void QuestNavigationMenu::Show(QuestDescription* questDescription) {
    selectedQuestDescription = questDescription;
    // Activation comes before the dots are refreshed, because a dot deselects itself when enabled.
    // The card's own centred state may not have changed meanwhile, in which case its OnFrame
    // wouldn't select the dot again.
    GetMenuBase()->Activate();
    for (ActiveQuestNavigationEntry* entry : ActiveEntries()) {
        entry->Refresh();
    }
    for (QuestNavigationEntry* entry : entries) {
        entry->RefreshDot();
    }
}

void QuestNavigationMenu::Hide() {
    GetUIController()->DeactivateMenu(GetMenuBase());
}

void QuestNavigationMenu::Close() {
    ClearEntries();
    GetUIController()->DestroyMenu(GetMenuBase());
}

void QuestNavigationMenu::ClearEntries() {
    MenuUtils::Clear(grid->Object());
    MenuUtils::Clear(dotsGrid->Object());
    // The list must be emptied with the grid, or it would still refer to cleared cards and
    // OnEnabled would skip the rebuild.
    entries.clear();
}

void QuestNavigationMenu::RefreshEntries() {
    ClearEntries();
    for (Quest* quest : SortedActiveQuests()) {
        auto* entry = Instantiate(EntryPrefabFor(quest), grid->Object())->Get<ActiveQuestNavigationEntry>();
        entry->SetQuest(*quest);
        RegisterEntry(*entry);
    }
    for (OpportunityQuestDescription* offer : QuestManager::Instance()->OpportunityQuestDescriptions()) {
        if (offer->CanStartBase(*QuestManager::GetQuestItem(), NowUtc())) {
            auto* entry = Instantiate(inactiveOpportunityEntryPrefab, grid->Object())->Get<QuestNavigationEntry>();
            entry->SetQuestDescription(offer);
            RegisterEntry(*entry);
        }
    }
    MenuUtils::SetActive(noQuestsMessage, entries.empty());
    dotsGrid->Reposition();
    // Cards are named by their index in RegisterEntry, so sorting by name keeps the order in which
    // they were added: active quests, then offers.
    grid->SetSortByName(true);
    grid->Reposition();
    draggablePanel->ResetPosition();
    SelectQuestToCenter();
}

const Template& QuestNavigationMenu::EntryPrefabFor(Quest* quest) const {
    // Whatever isn't a story quest uses the opportunity card, whether or not it can expire.
    if (!As<StoryQuest>(quest)) {
        return opportunityQuestEntryPrefab;
    }
    return quest->CanExpire() ? seasonalQuestEntryPrefab : storyQuestEntryPrefab;
}

void QuestNavigationMenu::RegisterEntry(QuestNavigationEntry& entry) {
    // Read before the entry is added, so the first card is "00". The padding puts "02" ahead of
    // "10" in text order, and the dot shares the name of its card.
    const std::string name = fmt::format("{:02}", entries.size());
    SceneObject* dot = Instantiate(entryDotPrefab, dotsGrid->Object());
    dot->SetName(name);
    entry.Object()->SetName(name);
    entry.Register(*dot->Get<QuestNavigationDot>());
    entries.emplace_back(&entry);
}

void QuestNavigationMenu::SelectQuestToCenter() {
    entryToCenter = ChooseEntry();
    // Covers both no choice and a chosen quest that has no card: the first card is used. With no
    // cards at all, the event below still fires, with null.
    if (!entryToCenter && !entries.empty()) {
        entryToCenter = entries.front();
    }
    onSelectedQuestToCenter.Fire(entryToCenter);
}

QuestNavigationEntry* QuestNavigationMenu::ChooseEntry() {
    // A requested quest wins over the other candidates and is used up here, so a later rebuild
    // chooses afresh. If it has no card, the result is null and the candidates below aren't tried.
    if (selectedQuestDescription) {
        return FindEntry(std::exchange(selectedQuestDescription, nullptr));
    }
    if (const QuestDescription* latest = QuestManager::Instance()->TakeLastCompletedUnseenTaskQuestDescription()) {
        return FindEntry(latest);
    }
    // A quest ready to complete goes before one not yet viewed. Offers are not considered, as both
    // searches cover active entries alone.
    ActiveQuestNavigationEntry* completable = GetCompletableQuest();
    return completable ? completable : GetNewQuestEntry();
}

QuestNavigationEntry* QuestNavigationMenu::FindEntry(const QuestDescription* questDescription) const {
    // Compares pointers, so the caller must pass the same description object that the card was
    // given.
    const auto found = std::ranges::find_if(
        entries, [&](const QuestNavigationEntry* entry) { return entry->GetQuestDescription() == questDescription; });
    return found == entries.end() ? nullptr : found->Get();
}

std::vector<ActiveQuestNavigationEntry*> QuestNavigationMenu::ActiveEntries() const {
    // Inactive cards are included, so they are found while the carousel is hidden as well.
    return grid->Object()->GetAllInChildren<ActiveQuestNavigationEntry>(Inactive::Include);
}

ActiveQuestNavigationEntry* QuestNavigationMenu::GetActiveCenteredQuest() const {
    const auto found =
        std::ranges::find_if(entries, [](const QuestNavigationEntry* entry) { return entry->IsCentered(); });
    // Null also when the centred card is an offer, since the cast accepts active entries only.
    return found == entries.end() ? nullptr : As<ActiveQuestNavigationEntry>(*found);
}

ActiveQuestNavigationEntry* QuestNavigationMenu::GetCompletableQuest() const {
    for (ActiveQuestNavigationEntry* entry : ActiveEntries()) {
        if (entry->GetQuest().CanComplete()) {
            return entry;
        }
    }
    return nullptr;
}

ActiveQuestNavigationEntry* QuestNavigationMenu::GetNewQuestEntry() const {
    for (ActiveQuestNavigationEntry* entry : ActiveEntries()) {
        if (!entry->IsViewed()) {
            return entry;
        }
    }
    return nullptr;
}

void QuestNavigationMenuCloseButton::DeclareFields(Fields& fields) {
    fields.Add("questNavigationMenu", questNavigationMenu);
    fields.Operation("OnClick", &QuestNavigationMenuCloseButton::OnClick);
}

void QuestNavigationMenuCloseButton::OnClick() {
    MenuBase* menu = GetMenuBase();
    questNavigationMenu->Close();
    menu->BackToPreviousMenu();
}
